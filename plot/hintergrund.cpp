// The picture under the drawing: kept beside the image, laid into its white
// when the image is shown or copied.
#include "canvas.h"

#include <algorithm>

void TCanvas::SetzeHintergrund(std::vector<QImage> bilder)
{
    std::erase_if(bilder, [](const QImage& b) { return b.isNull(); });
    if (bilder.empty() && hintergrund_.empty())
        return;
    hintergrund_ = std::move(bilder);
    ++hintergrundStand_;
    Geaendert();
}

const QImage* TCanvas::Hintergrund(QSize groesse) const
{
    const QImage* groesstes = nullptr;
    for (const QImage& b : hintergrund_) {
        if (b.size() == groesse)
            return &b;
        if (!groesstes || b.width() * b.height() > groesstes->width() * groesstes->height())
            groesstes = &b;
    }
    return groesstes;
}

const QImage& TCanvas::BildMitHintergrund() const
{
    const QImage* unten = Hintergrund(bild_.size());
    if (!unten)
        return bild_;
    if (mitHintergrundAktuell_)
        return mitHintergrund_;
    // A picture of another size is brought to the surface's first.
    const QImage passend = unten->size() == bild_.size()
        ? unten->convertToFormat(QImage::Format_RGB32)
        : unten->scaled(bild_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB32);
    mitHintergrund_ = bild_.copy();
    const QRgb weiss = RGB_MASK;  // white, whatever the alpha byte holds
    for (int j = 0; j < bild_.height(); ++j) {
        auto* ziel = reinterpret_cast<QRgb*>(mitHintergrund_.scanLine(j));
        const auto* quelle = reinterpret_cast<const QRgb*>(passend.constScanLine(j));
        for (int i = 0; i < bild_.width(); ++i)
            if ((ziel[i] & RGB_MASK) == weiss)
                ziel[i] = quelle[i];
    }
    mitHintergrundAktuell_ = true;
    return mitHintergrund_;
}
