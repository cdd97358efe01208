/*
 * Builds the worksheet and paints it on a paged device. ArbeitsblattVon copies the window's texts
 * into a TArbeitsblatt, and ZeichneArbeitsblatt lays that value out: the head, the left column of
 * inputs and roots, the plot in a square box on the right, then the orbit table, adding pages
 * while rows remain. All placement goes through Blatt, which turns millimetres into device pixels
 * from the device's logical resolution, so the same layout serves the PDF file and any printer.
 */
#include "arbeitsblatt.h"

#include "VelorinU.h"
#include "schriften.h"

#include <QAbstractButton>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Sizes in millimetres.
constexpr qreal PlotSeite = 120;  // the plot's side
constexpr qreal Luecke = 5;  // between the blocks
constexpr qreal Kopfhoehe = 9;  // title and date
constexpr qreal Zeilenhoehe = 4.2;  // a line of the left column
// The tallest an orbit row may be; rows shrink below it when the rest of the first page must hold
// BahnzeilenErsteSeite rows and the column heads.
constexpr qreal HoechsteBahnzeile = 4.2;
// The orbit table's columns: n, z(n), |z(n)|, as shares of the page width.
constexpr qreal SpalteN = 0.07, SpalteZ = 0.58;

// Each decimal digit indexes the table of superscript digits; other characters, such as a minus
// sign, pass through unchanged, so 12 becomes "¹²".
QString Hochgestellt(int zahl)
{
    static const QString ziffern = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text;
    for (const QChar c : QString::number(zahl))
        text += c.isDigit() ? ziffern.at(c.digitValue()) : c;
    return text;
}

QFont Schrift(const char* name, qreal punkte, bool fett = false)
{
    return Schriften::Schrift(QString::fromLatin1(name), punkte, Schriften::TEinheit::Punkt, fett);
}

// The painter on one page, placed in millimetres from the printable area's
// top-left corner.
class Blatt {
public:
    // The width and height in millimetres come from the device's pixels and its horizontal
    // resolution; with the 12 mm margins of ArbeitsblattSeite, an A4 page gives about 186 mm by
    // 273 mm.
    Blatt(QPainter& maler, QPagedPaintDevice& geraet)
        : maler_(maler), proMm_(geraet.logicalDpiX() / 25.4), breite_(geraet.width() / proMm_),
          hoehe_(geraet.height() / proMm_)
    {
    }
    qreal Breite() const { return breite_; }
    qreal Hoehe() const { return hoehe_; }
    // The one horizontal factor serves both axes.
    qreal Px(qreal mm) const { return mm * proMm_; }
    QRectF Feld(qreal x, qreal y, qreal b, qreal h) const
    {
        return QRectF(Px(x), Px(y), Px(b), Px(h));
    }

    // One line of text in the field, the font shrunk until the text fits its
    // width, at most to half its size; no text is cut or wrapped, so that
    // every number stands whole.
    void Zeile(const QRectF& feld,
        const QString& text,
        QFont schrift,
        Qt::Alignment ausrichtung = Qt::AlignLeft) const
    {
        // Measured with the device's metrics, so the width is in device pixels like the field's.
        // The shrink is proportional: a 10 pt text needing 120 px in a 100 px field gets about
        // 8.33 pt; a text over twice too wide stays at half size and overruns the field.
        const qreal noetig = QFontMetricsF(schrift, maler_.device()).horizontalAdvance(text);
        if (noetig > feld.width()) {
            const qreal punkte = schrift.pointSizeF();
            schrift.setPointSizeF(std::max(punkte * feld.width() / noetig, punkte / 2));
        }
        maler_.setFont(schrift);
        // Vertical centring is added to the caller's alignment; TextDontClip lets an overlong text
        // run past the field instead of being cut.
        const int flaggen = static_cast<int>((ausrichtung | Qt::AlignVCenter).toInt()) |
            Qt::TextSingleLine | Qt::TextDontClip;
        maler_.drawText(feld, flaggen, text);
    }

    void Linie(qreal x1, qreal y, qreal x2) const
    {
        // The pen's width is given in millimetres, so lines are equally thin at any resolution.
        maler_.setPen(QPen(Qt::black, Px(0.2)));
        maler_.drawLine(QPointF(Px(x1), Px(y)), QPointF(Px(x2), Px(y)));
    }

    QPainter& Maler() const { return maler_; }

private:
    QPainter& maler_;
    qreal proMm_, breite_, hoehe_;
};

void Kopf(const Blatt& blatt, const QString& titel, const QString& datum)
{
    blatt.Maler().setPen(Qt::black);
    // The title takes the left three quarters and the date the right quarter, both 1 mm short of
    // the rule drawn at Kopfhoehe.
    blatt.Zeile(
        blatt.Feld(0, 0, blatt.Breite() * 0.75, Kopfhoehe - 1), titel, Schrift("Arial", 14, true));
    blatt.Zeile(blatt.Feld(blatt.Breite() * 0.75, 0, blatt.Breite() * 0.25, Kopfhoehe - 1),
        datum,
        Schrift("Arial", 10),
        Qt::AlignRight);
    blatt.Linie(0, Kopfhoehe, blatt.Breite());
}

// The left column beside the plot: inputs, the calculation, the equation
// with its roots. Returns nothing; what does not fit runs under the plot's
// left edge, never into it, since every line keeps to the column's width.
void Angaben(const Blatt& blatt, const TArbeitsblatt& a, qreal oben, qreal breite)
{
    const QFont ueberschrift = Schrift("Arial", 10, true);
    const QFont text = Schrift("Arial", 9);
    qreal y = oben;
    // Each line takes the full column width and moves y down one line height; the half-line steps
    // below separate the blocks.
    auto zeile = [&](const QString& inhalt, const QFont& schrift) {
        blatt.Zeile(blatt.Feld(0, y, breite, Zeilenhoehe), inhalt, schrift);
        y += Zeilenhoehe;
    };
    blatt.Maler().setPen(Qt::black);
    zeile(QStringLiteral("Eingaben"), ueberschrift);
    zeile(QStringLiteral("z1 = ") + KomplexText(a.z1Re, a.z1Im), text);
    zeile(QStringLiteral("z2 = ") + KomplexText(a.z2Re, a.z2Im), text);
    zeile(QStringLiteral("Methode: ") + a.methode, text);
    y += Zeilenhoehe / 2;
    zeile(QStringLiteral("Rechnung"), ueberschrift);
    zeile(a.operation + QLatin1Char(' ') + KomplexText(a.ergebnisRe, a.ergebnisIm), text);
    zeile(QStringLiteral("| z | = √") + a.betrag, text);
    for (const QString& polar : a.polarform)
        zeile(polar, text);
    y += Zeilenhoehe / 2;
    zeile(QStringLiteral("Gleichung ") + a.gleichung, ueberschrift);
    if (a.wurzeln.isEmpty()) {
        zeile(QStringLiteral("noch nicht gelöst"), text);
        return;
    }
    // One size for every root line, so that their "=" stay in one column.
    QFont fest = Schrift("Courier New", 8);
    qreal breiteste = 0;
    for (const QString& w : a.wurzeln)
        breiteste =
            std::max(breiteste, QFontMetricsF(fest, blatt.Maler().device()).horizontalAdvance(w));
    if (breiteste > blatt.Px(breite))
        fest.setPointSizeF(std::max(8 * blatt.Px(breite) / breiteste, 4.0));
    // Root lines are 0.8 of a normal line, or less so that all of them end by the plot's bottom
    // edge: with the list starting 52 mm above that edge and 20 roots, each gets 2.6 mm.
    const qreal zeilenhoehe =
        std::min(Zeilenhoehe * 0.8, (oben + PlotSeite - y) / static_cast<qreal>(a.wurzeln.size()));
    for (const QString& w : a.wurzeln) {
        blatt.Zeile(blatt.Feld(0, y, breite, zeilenhoehe), w, fest);
        y += zeilenhoehe;
    }
}

// The orbit table's column heads and rows [von, bis) from the top edge down.
void Bahntabelle(const Blatt& blatt,
    const std::vector<TBahnzeile>& bahn,
    std::size_t von,
    std::size_t bis,
    qreal oben,
    qreal zeilenhoehe)
{
    const qreal b = blatt.Breite();
    // The z column starts 2 mm right of the n column, which takes 7 % of the width; the modulus
    // column starts 2 mm right of 65 %.
    const qreal xZ = b * SpalteN + 2, xBetrag = b * (SpalteN + SpalteZ) + 2;
    const QFont kopf = Schrift("Arial", 8, true);
    // The row height turned into points (72 per 25.4 mm) times 0.8, at most 8 pt: 3 mm rows get
    // about 6.8 pt.
    const QFont text = Schrift("Arial", std::min(8.0, zeilenhoehe * 72 / 25.4 * 0.8));
    blatt.Maler().setPen(Qt::black);
    blatt.Zeile(
        blatt.Feld(0, oben, b * SpalteN, zeilenhoehe), QStringLiteral("n"), kopf, Qt::AlignRight);
    blatt.Zeile(blatt.Feld(xZ, oben, b * SpalteZ - 4, zeilenhoehe), QStringLiteral("z(n)"), kopf);
    blatt.Zeile(
        blatt.Feld(xBetrag, oben, b - xBetrag, zeilenhoehe), QStringLiteral("|z(n)|"), kopf);
    qreal y = oben + zeilenhoehe;
    blatt.Linie(0, y, b);
    for (std::size_t i = von; i < bis; ++i, y += zeilenhoehe) {
        // Shading counts from von, so the first row of every page stays white.
        if ((i - von) % 2 == 1)
            blatt.Maler().fillRect(blatt.Feld(0, y, b, zeilenhoehe), QColor(238, 238, 238));
        const TBahnzeile& zeile = bahn[i];
        blatt.Zeile(blatt.Feld(0, y, b * SpalteN, zeilenhoehe), zeile.n, text, Qt::AlignRight);
        blatt.Zeile(blatt.Feld(xZ, y, b * SpalteZ - 4, zeilenhoehe), zeile.z, text);
        // The start row has no modulus, so no lone "√" is printed for it.
        if (!zeile.betrag.isEmpty())
            blatt.Zeile(blatt.Feld(xBetrag, y, b - xBetrag, zeilenhoehe),
                QStringLiteral("√") + zeile.betrag,
                text);
    }
}

}  // namespace

QPageLayout ArbeitsblattSeite()
{
    return QPageLayout(QPageSize(QPageSize::A4),
        QPageLayout::Portrait,
        QMarginsF(12, 12, 12, 12),
        QPageLayout::Millimeter);
}

TArbeitsblatt ArbeitsblattVon(const TForm1& form)
{
    TArbeitsblatt a;
    a.datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    a.z1Re = form.Editz1Re->text();
    a.z1Im = form.Editz1Im->text();
    a.z2Re = form.Editz2Re->text();
    a.z2Im = form.Editz2Im->text();
    // With no method button checked the method stays empty.
    if (const QAbstractButton* methode = form.MethodeGruppe->checkedButton())
        a.methode = methode->text();
    a.operation = form.LabelOp->text();
    a.ergebnisRe = form.EditzRe->text();
    a.ergebnisIm = form.EditzIm->text();
    a.betrag = form.EditZBetrag->text();
    // Only polar labels that hold text become lines, so a cleared result prints none.
    for (const QLabel* polar : {form.LabelPolarBetrag, form.LabelPolarWinkel, form.LabelPolarForm})
        if (!polar->text().isEmpty())
            a.polarform << polar->text();
    const QString liste = form.Memo1->toPlainText();
    if (!liste.isEmpty())
        a.wurzeln = liste.split(QLatin1Char('\n'));
    // The exponent of the roots listed; before a solve the one selected.
    const int n = a.wurzeln.isEmpty() ? form.ComboBoxHochN->currentIndex() + 2 : form.Stand().hochN;
    a.gleichung = QStringLiteral("x") + Hochgestellt(n) + QStringLiteral(" = z2");
    a.bahn = form.Bahnzeilen();
    a.bahnurteil = form.LabelBahnurteil->text();
    return a;
}

bool ZeichneArbeitsblatt(QPagedPaintDevice& geraet, const TArbeitsblatt& a)
{
    QPainter maler;
    // A device that cannot be painted on ends the worksheet before anything is drawn.
    if (!maler.begin(&geraet))
        return false;
    maler.setRenderHint(QPainter::Antialiasing);
    const Blatt blatt(maler, geraet);
    const QString titel = QStringLiteral("Rechnen mit komplexen Zahlen – Arbeitsblatt");
    const QString datum = QStringLiteral("Datum: ") + a.datum;
    Kopf(blatt, titel, datum);

    const qreal oben = Kopfhoehe + 3;
    // The plot keeps to the right edge; the left column gets the rest, less the gap.
    const qreal plotLinks = blatt.Breite() - PlotSeite;
    Angaben(blatt, a, oben, plotLinks - Luecke);
    // Saved and restored so the clip and the shift of the origin apply to the plot alone.
    maler.save();
    const QRectF plot = blatt.Feld(plotLinks, oben, PlotSeite, PlotSeite);
    maler.setClipRect(plot);
    maler.translate(plot.topLeft());
    // Scaled so the canvas's width fills the box: at 1200 dpi a 120 mm box is about 5669 px, so a
    // 600 px canvas is drawn about 9.45 times larger.
    ZeichenCanvas->Wiedergeben(maler, plot.width() / CanvasBreite());
    maler.restore();
    // The frame is drawn after the restore, so the plot's clip does not cut it.
    maler.setPen(QPen(Qt::gray, blatt.Px(0.2)));
    maler.drawRect(plot);

    // The orbit: its first rows fill the rest of the page, the others follow
    // on pages of their own in the same row height.
    qreal y = oben + PlotSeite + Luecke;
    maler.setPen(Qt::black);
    blatt.Zeile(blatt.Feld(0, y, blatt.Breite(), Zeilenhoehe),
        QStringLiteral("Bahn  z(n+1) = z(n)² + z2") +
            (a.bahnurteil.isEmpty() ? QString() : QStringLiteral(":  ") + a.bahnurteil),
        Schrift("Arial", 10, true));
    y += Zeilenhoehe + 1;
    // Without an orbit a hint line stands in its place and the worksheet is one page.
    if (a.bahn.empty()) {
        blatt.Zeile(blatt.Feld(0, y, blatt.Breite(), Zeilenhoehe),
            QStringLiteral("noch keine Bahn: „Start“, dann „Iteriere“"),
            Schrift("Arial", 9));
        return maler.end();
    }
    // The rest of the first page holds BahnzeilenErsteSeite rows plus the head row: starting at
    // 142.2 mm on a 273 mm page, rows are about 3.19 mm.
    const qreal zeilenhoehe =
        std::min(HoechsteBahnzeile, (blatt.Hoehe() - y) / (BahnzeilenErsteSeite + 1));
    std::size_t von = 0;
    std::size_t bis = std::min<std::size_t>(a.bahn.size(), BahnzeilenErsteSeite);
    Bahntabelle(blatt, a.bahn, von, bis, y, zeilenhoehe);
    const qreal folgeOben = Kopfhoehe + 3;
    // Rows on a following page, less one for the column heads: (273 − 12) / 3.19 gives 81, so 80
    // rows.
    const auto proSeite = static_cast<std::size_t>((blatt.Hoehe() - folgeOben) / zeilenhoehe) - 1;
    while (bis < a.bahn.size()) {
        // A page the device will not add ends the worksheet with false.
        if (!geraet.newPage())
            return false;
        von = bis;
        bis = std::min(a.bahn.size(), von + proSeite);
        // Each following page repeats the head, marked as a continuation, and the column heads.
        Kopf(blatt, titel + QStringLiteral(" (Fortsetzung)"), datum);
        Bahntabelle(blatt, a.bahn, von, bis, folgeOben, zeilenhoehe);
    }
    return maler.end();
}
