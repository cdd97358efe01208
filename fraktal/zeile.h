// One row of a job as both kernels take it; inside the library only.
#pragma once

#include "UFraktalK.h"

#include <cstdint>

struct TZeilenAuftrag {
    double x0 = 0.0, dx = 0.0;  // column i at x0 + i·dx
    double y = 0.0;  // the row's imaginary part
    bool Mandelbrot = false;  // c = pixel instead of the fixed c below
    double cRe = 0.0, cIm = 0.0;
    double R2 = 4.0;  // the square of the escape radius
    std::uint32_t Grenze = 0;
    int Breite = 0;
};

TZeilenAuftrag ZeilenAuftrag(const TMengenAuftrag& auftrag, int j);

// Both write Breite counts. They run the same double operations in the same
// order, so they agree in every pixel:
//   x = x0 + i·dx, then per value: x2 = x·x, y2 = y·y; escaped if x2 + y2 > R2;
//   xy = x·y; y = (xy + xy) + cIm; x = (x2 - y2) + cRe.
void ZaehleZeileSkalar(const TZeilenAuftrag& zeile, std::uint32_t* zaehler);
void ZaehleZeileVektor(const TZeilenAuftrag& zeile, std::uint32_t* zaehler);
