// Temporary: empty commands of the iteration and the solver, so that the
// window links until they arrive. Removed when they do.
#include "VelorinU.h"

void TForm1::ButtonStarteIterClick() {}
void TForm1::ButtonZgleichNullClick() {}
void TForm1::ButtonIteriereClick() {}
void TForm1::SpeedButtonZoomOutClick() {}
void TForm1::SpeedButtonZoomInClick() {}
void TForm1::ButtonGleichungLoesenClick() {}
void TForm1::CheckBoxVerbindeOPClick() {}
void TForm1::CheckBoxZ2ZeichnenClick() {}
void TForm1::ZeichnePunkt(int, QColor, long double, long double, long double, long double, long double,
                          long double) {}
void TForm1::ZeichneKreis(QColor, long double, long double, long double, long double, long double,
                          long double, long double) {}
