// Text on the exact raster: Latin text is copied from a glyph cache that
// holds each glyph as Qt draws it, so that a text costs no shaping and no
// painter; other text goes to Qt. Each drawn text is noted as a step.
#include "canvas.h"
#include "glyphenschrift.h"
#include "malweise.h"
#include "zeichenliste.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

using Malweise::Einrichten;
using Malweise::PunkteProMeter;

// Fonts are keyed by QFont::key(), so attribute sets that resolve to the same font share one glyph
// cache. The pointer to the current entry is reset by the name, size and bold setters and looked
// up again here on the next use.
TCanvas::TSchriftMitGlyphen& TCanvas::GlyphenSchrift() const
{
    if (!glyphenSchrift_) {
        const QFont schrift = Schrift();
        auto& eintrag = glyphenSchriften_[schrift.key()];
        if (!eintrag)
            eintrag = std::make_unique<TSchriftMitGlyphen>(schrift, &bild_);
        glyphenSchrift_ = eintrag.get();
    }
    return *glyphenSchrift_;
}

// The glyph as Qt draws it alone at a whole position, read back from a
// scratch image. Without antialiasing a glyph has one shape, placed in a text
// at the whole pixel left of its exact pen position.
const TCanvas::TGlyphe* TCanvas::Glyphe(TSchriftMitGlyphen& schrift, QChar zeichen) const
{
    const char16_t z = zeichen.unicode();
    // Control characters, C1 controls, the soft hyphen and anything from GlyphenGrenze up return
    // nullptr without touching the cache, so their text always goes to Qt.
    if (z < 0x20 || z >= GlyphenGrenze || (z >= 0x7f && z < 0xa0) || z == 0xad)
        return nullptr;
    auto& platz = schrift.glyphen[z];
    if (platz)
        return platz->get();
    // The slot is filled with an empty pointer before the checks below. A character that fails
    // them is then remembered as nullptr and is not measured again.
    platz.emplace();
    const QString text(zeichen);
    // The advance is taken in 64ths of a pixel. Only whole 64ths are kept: 6.5 px gives 416 and is
    // cached, while 6.51 px gives 416.64 and falls back to Qt.
    const qreal vorschub = 64 * QFontMetricsF(schrift.schrift, &bild_).horizontalAdvance(text);
    if (!schrift.masse.inFont(zeichen) || vorschub != std::floor(vorschub) || vorschub < 0 ||
        vorschub > 64 * 1024)
        return nullptr;
    auto glyphe = std::make_unique<TGlyphe>();
    glyphe->vorschub = static_cast<std::int64_t>(vorschub);
    // The margin lets ink that overhangs the glyph's box still land on the scratch image. A font
    // 14 px high gives a margin of 30 px on every side.
    const int rand = 2 * schrift.masse.height() + 2;
    QImage probe(static_cast<int>(glyphe->vorschub / 64) + 2 * rand,
        schrift.masse.height() + 2 * rand,
        QImage::Format_RGB32);
    probe.setDotsPerMeterX(PunkteProMeter);
    probe.setDotsPerMeterY(PunkteProMeter);
    probe.fill(Qt::white);
    {
        QPainter maler(&probe);
        Einrichten(maler);
        maler.setFont(schrift.schrift);
        maler.setPen(Qt::black);
        maler.drawText(QPointF(rand, rand + schrift.masse.ascent()), text);
    }
    // With antialiasing off, every non-white pixel counts as ink. Each horizontal run is stored
    // with the margin subtracted, so it is relative to the pen's top-left corner.
    for (int y = 0; y < probe.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            if (zeile[x] == 0xffffffffu)
                continue;
            int ende = x + 1;
            while (ende < probe.width() && zeile[ende] != 0xffffffffu)
                ++ende;
            glyphe->laeufe.push_back({x - rand, y - rand, ende - x});
            glyphe->tinte |= QRect(x - rand, y - rand, ende - x, 1);
            x = ende;
        }
    }
    platz->swap(glyphe);
    return platz->get();
}

TCanvas::TGesetzterText TCanvas::SetzeText(const QString& text) const
{
    TSchriftMitGlyphen& schrift = GlyphenSchrift();
    TGesetzterText ergebnis;
    ergebnis.text = text;
    ergebnis.glyphen.reserve(text.size());
    std::int64_t x = 0;
    for (const QChar zeichen : text) {
        const TGlyphe* glyphe = Glyphe(schrift, zeichen);
        // Past 2^36 64ths (2^30 px) the whole text is measured by Qt instead. This keeps x >> 6
        // inside an int.
        if (!glyphe || x > (std::int64_t{1} << 36)) {
            ergebnis.glyphen.clear();
            const int breite = schrift.masse.horizontalAdvance(text);
            ergebnis.masse = {breite, schrift.masse.height()};
            ergebnis.tinte = QRect(QPoint(0, 0), ergebnis.masse);
            return ergebnis;
        }
        // The shift floors the pen position to its pixel column. Advances of 416 and 400 put the
        // second glyph at column 6. The text then ends at 816, so its width is (816 + 32) >> 6 =
        // 13.
        const auto spalte = static_cast<int>(x >> 6);
        ergebnis.glyphen.push_back({spalte, glyphe});
        ergebnis.tinte |= glyphe->tinte.translated(spalte, 0);
        x += glyphe->vorschub;
    }
    // The width is rounded half up, as Qt's metrics round it.
    ergebnis.masse = {static_cast<int>((x + 32) >> 6), schrift.masse.height()};
    return ergebnis;
}

void TCanvas::TextOut(long double x, long double y, const TGesetzterText& gesetzt)
{
    const int breite = gesetzt.masse.width();
    const int hoehe = gesetzt.masse.height();
    // Glyphs may reach a little beyond their box; a text wholly off the
    // image only moves the position.
    const long double rand = hoehe;
    // The position moves to the top-right corner even when the text is culled below.
    position_ = {x + breite, y};
    // A text is skipped only when it lies more than one font height beyond the clip rectangle,
    // because glyphs may overhang their box.
    if (!(x < clip_.left() + clip_.width() + rand && x + breite > clip_.left() - rand &&
            y < clip_.top() + clip_.height() + rand && y + hoehe > clip_.top() - rand))
        return;
    const bool ganz = x == std::floor(x) && y == std::floor(y);
    // The cached runs are copied as solid pixels. That matches Qt only at a whole position and
    // with an opaque colour; every other case is drawn by QPainter.
    if (!gesetzt.glyphen.isEmpty() && ganz && schriftFarbe_.alpha() == 255) {
        const QRgb farbe = schriftFarbe_.rgb();
        // Each run is cut to the clip rectangle and to the image, both in its row and in its
        // columns.
        const QRect flaeche = clip_.intersected(bild_.rect());
        const auto x0 = static_cast<int>(x);
        const auto y0 = static_cast<int>(y);
        uchar* const bits = bild_.bits();
        const qsizetype zeilenLaenge = bild_.bytesPerLine();
        for (const auto& [versatz, glyphe] : gesetzt.glyphen)
            for (const TGlyphe::TLauf& lauf : glyphe->laeufe) {
                const int py = y0 + lauf.y;
                if (py < flaeche.top() || py > flaeche.bottom())
                    continue;
                const int von = std::max(x0 + versatz + lauf.x, flaeche.left());
                const int bis = std::min(x0 + versatz + lauf.x + lauf.laenge, flaeche.right() + 1);
                auto* const zeile = reinterpret_cast<QRgb*>(bits + py * zeilenLaenge);
                if (von < bis)
                    std::fill(zeile + von, zeile + bis, farbe);
            }
    } else {
        const TSchriftMitGlyphen& glyphenSchrift = GlyphenSchrift();
        QPainter maler(&bild_);
        Einrichten(maler);
        maler.setFont(glyphenSchrift.schrift);
        maler.setPen(schriftFarbe_);
        maler.setBackgroundMode(Qt::TransparentMode);
        maler.drawText(
            QPointF(static_cast<double>(x), static_cast<double>(y) + glyphenSchrift.masse.ascent()),
            gesetzt.text);
    }
    // The font colour is noted as opaque in the pen colour. The step's erstes field is the index
    // of the text pushed next into liste_->texte, and the two lists grow together.
    TZeichenschritt text = Schritt(zeug_,
        TZeichenschritt::TArt::Text,
        static_cast<double>(x),
        static_cast<double>(y),
        breite,
        hoehe);
    text.zeug.stift.farbe = QColor(schriftFarbe_.rgb());
    text.erstes = static_cast<std::uint32_t>(liste_->texte.size());
    liste_->schritte.push_back(text);
    liste_->texte.push_back({gesetzt.text, schriftName_, schriftGroesse_, schriftFett_});
    // Any widget showing the image is notified after every text, including one drawn through Qt.
    Geaendert();
}
