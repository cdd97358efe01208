// The plot as SVG and the worksheet as PDF, saved and printed: the type by
// the name's ending, the SVG's texts, the worksheet's texts read back with
// pdftotext, its pages, and the error box of a failing save or print.
#include "fenstertest.h"
#include "testeinstellungen.h"

#include "ausgabe/arbeitsblatt.h"
#include "ausgabe/druckauftrag.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// The text of a PDF as pdftotext reads it, each line as it stands on the
// page, the pages parted by a form feed; a
// null string when the tool is missing.
QString PdfText(const QString& datei)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return QString();
    QProcess prozess;
    prozess.start(QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"),
            QStringLiteral("-enc"),
            QStringLiteral("UTF-8"),
            datei,
            QStringLiteral("-")});
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0)
        return QStringLiteral("pdftotext gescheitert: ") +
            QString::fromUtf8(prozess.readAllStandardError());
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// The raster images a PDF holds, one line each, from pdfimages.
QStringList PdfBilder(const QString& datei)
{
    QProcess prozess;
    prozess.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), datei});
    if (!prozess.waitForFinished(30000))
        return {QStringLiteral("pdfimages gescheitert")};
    QStringList zeilen =
        QString::fromUtf8(prozess.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return zeilen.mid(2);  // below the two heading lines
}

}  // namespace

class TestExport : public Fenstertest {
    Q_OBJECT

    QString gewaehlteDatei;
    std::function<QString(QWidget*, const QString&)> alterDialog;
    std::function<void(TDruckauftrag&)> alterDruck;
    Testeinstellungen einstellungen;
    std::unique_ptr<QTemporaryDir> ordner;

    QString Pfad(const QString& name) const { return ordner->filePath(name); }

    QStringList Inhalt() const
    {
        return QDir(ordner->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    bool Speichere(const QString& name)
    {
        gewaehlteDatei = Pfad(name);
        form->GrafikSpeichernClick();
        return QFileInfo(gewaehlteDatei).isFile();
    }

    void Tippe(QLineEdit* feld, const QString& text)
    {
        feld->setText(text);
        feld->setFocus();
        form->Editxscl->setFocus();
    }

    // The fields' texts after a step, as the worksheet's table holds them.
    QString Feldtexte() const
    {
        return form->EditzRe->text() + QStringLiteral(" + i·") + form->EditzIm->text();
    }

    // Whitespace runs become one blank, so that a text split by the layout
    // still matches when it was written as one line.
    static QString Glatt(const QString& text) { return text.simplified(); }

private slots:
    void initTestCase()
    {
        QVERIFY(einstellungen.Gueltig());
        alterDialog = Dialoge::Speicherort;
        Dialoge::Speicherort = [this](QWidget*, const QString&) { return gewaehlteDatei; };
        alterDruck = Dialoge::Drucken;
    }

    void cleanupTestCase()
    {
        Dialoge::Speicherort = alterDialog;
        Dialoge::Drucken = alterDruck;
    }

    void init()
    {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        Dialoge::Drucken = alterDruck;
        QVERIFY(Beginne(Zeigen::Aktiv));
    }

    void Dateityp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("kopf");
        const QByteArray png("\x89PNG", 4), bmp("BM"), svg("<?xml"), pdf("%PDF-");
        QTest::newRow("svg") << "grafik.svg" << svg;
        QTest::newRow("SVG groß") << "GRAFIK.SVG" << svg;
        QTest::newRow("pdf") << "blatt.pdf" << pdf;
        QTest::newRow("Pdf gemischt") << "blatt.Pdf" << pdf;
        QTest::newRow("bmp") << "grafik.bmp" << bmp;
        QTest::newRow("png") << "grafik.png" << png;
        QTest::newRow("pdf nur im Namen") << "blatt.pdf.png" << png;
        QTest::newRow("ohne Endung") << "svg" << png;
    }

    // The name's last ending chooses the type; nothing but the file is left.
    void Dateityp()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, kopf);
        QVERIFY(Speichere(name));
        QCOMPARE(Inhalt(), QStringList{name});
        QFile datei(gewaehlteDatei);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.read(kopf.size()), kopf);
    }

    // The SVG is the plot as vector: the axis names and the tick labels are
    // text elements, and no raster picture stands in for the drawing.
    void SvgTexte()
    {
        QVERIFY(Speichere(QStringLiteral("grafik.svg")));
        QFile datei(gewaehlteDatei);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&datei);
        QStringList texte;
        int bilder = 0;
        QString breite;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("svg"))
                breite = xml.attributes().value(QLatin1String("viewBox")).toString();
            else if (xml.name() == QLatin1String("image"))
                ++bilder;
            else if (xml.name() == QLatin1String("text"))
                texte << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(breite, QStringLiteral("0 0 380 380"));
        QCOMPARE(bilder, 0);
        for (const char* erwartet : {"Re", "Im", "-1,5", "-1,0", "-0,5", "0,5", "1,0", "1,5"})
            QVERIFY2(texte.contains(QString::fromUtf8(erwartet)),
                qPrintable(QStringLiteral("fehlt: ") + erwartet + QStringLiteral(" in ") +
                    texte.join(QLatin1Char('|'))));
    }

    // Lines drawn one after another with different pens keep each its own
    // stroke in the SVG: the grid, then an axis; an orbit line, then a ray,
    // then a wider line of the ray's colour. Each line is found by where it
    // lies and must carry its own colour and width.
    void SvgLinienJeStift()
    {
        form->CheckBoxRaster->click();
        form->SpeedButtonGrafikReset->click();
        TCanvas& c = *ZeichenCanvas;
        c.SetzeStiftFarbe(Farbe::Gruen);
        c.MoveTo(20, 30);
        c.LineTo(360, 30);
        c.SetzeStiftFarbe(Farbe::Grau);
        c.MoveTo(20, 60);
        c.LineTo(360, 60);
        c.SetzeStiftBreite(3);
        c.MoveTo(20, 90);
        c.LineTo(360, 90);
        c.SetzeStiftBreite(1);
        QVERIFY(Speichere(QStringLiteral("linien.svg")));
        QFile datei(gewaehlteDatei);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // Each polyline with the stroke and width of the groups around it.
        struct TStrich {
            QList<QPointF> punkte;
            QString stift;  // "#rrggbb breite"
        };
        QList<TStrich> striche;
        QStringList stifte{QStringLiteral("? ?")};
        QXmlStreamReader xml(&datei);
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType art = xml.readNext();
            if (art == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g"))
                stifte.removeLast();
            if (art != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("g")) {
                const QStringList vorher = stifte.constLast().split(QLatin1Char(' '));
                const QString farbe = a.hasAttribute(QLatin1String("stroke"))
                    ? a.value(QLatin1String("stroke")).toString()
                    : vorher.at(0);
                const QString breite = a.hasAttribute(QLatin1String("stroke-width"))
                    ? a.value(QLatin1String("stroke-width")).toString()
                    : vorher.at(1);
                stifte << farbe + QLatin1Char(' ') + breite;
            } else if (xml.name() == QLatin1String("polyline")) {
                TStrich strich{{}, stifte.constLast()};
                const QString punkte = a.value(QLatin1String("points")).toString();
                for (const QString& p : punkte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const QStringList xy = p.split(QLatin1Char(','));
                    strich.punkte << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
                }
                striche << strich;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The stroke of the line from a to b, in either direction.
        auto stift = [&striche](QPointF a, QPointF b) {
            auto gleich = [](QPointF p, QPointF q) {
                return std::abs(p.x() - q.x()) < 0.01 && std::abs(p.y() - q.y()) < 0.01;
            };
            for (const TStrich& s : std::as_const(striche))
                if (s.punkte.size() == 2 &&
                    ((gleich(s.punkte[0], a) && gleich(s.punkte[1], b)) ||
                        (gleich(s.punkte[0], b) && gleich(s.punkte[1], a))))
                    return s.stift;
            return QStringLiteral("fehlt");
        };
        const QString silber = QStringLiteral("#c0c0c0 1");
        for (const int c : {47, 95, 142, 190, 237, 284, 332}) {
            QCOMPARE(stift({c + 0.5, 0}, {c + 0.5, 380}), silber);
            QCOMPARE(stift({0, c + 0.5}, {380, c + 0.5}), silber);
        }
        // The axes' shafts, up to their arrow heads.
        QCOMPARE(stift({0, 190.5}, {367, 190.5}), QStringLiteral("#000000 1"));
        QCOMPARE(stift({190.5, 380}, {190.5, 13}), QStringLiteral("#000000 1"));
        QCOMPARE(stift({20, 30.5}, {360, 30.5}), QStringLiteral("#008000 1"));
        QCOMPARE(stift({20, 60.5}, {360, 60.5}), QStringLiteral("#808080 1"));
        QCOMPARE(stift({20, 90.5}, {360, 90.5}), QStringLiteral("#808080 3"));
    }

    void ArbeitsblattTexte_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<QString>("start");  // z = 0 as a step writes it
        QTest::newRow("dezimal") << 0 << "0 + i·0";
        QTest::newRow("mit Brüchen") << 1 << "0 / 1 + i·0 / 1";
    }

    // Every number text of the worksheet is the window's: z1 and z2 as typed,
    // the result and the modulus line, every step of the orbit as its fields
    // showed it, and the root list line by line.
    void ArbeitsblattTexte()
    {
        QFETCH(int, methode);
        QFETCH(QString, start);
        // Typed, not reduced: the worksheet keeps the text.
        Tippe(form->Editz1Re, QStringLiteral("-6/20"));
        Tippe(form->Editz2Im, QStringLiteral("14/20"));
        form->MethodeGruppe->button(methode)->click();
        form->ButtonStarteIter->click();
        QStringList bahn{QStringLiteral("0 ") + start};
        for (int i = 0; i < 2; ++i) {
            form->ButtonIteriere->click();
            bahn << Feldtexte() << QStringLiteral("√") + form->EditZBetrag->text();
        }
        form->ComboBoxHochN->setCurrentIndex(5);
        form->ButtonGleichungLoesen->click();
        // The calculation comes last: its caption, result and modulus line
        // are what the window shows when it saves.
        form->OpGruppe->button(2)->click();
        form->ButtonBerechneBruch->click();
        const QString operation = form->LabelOp->text() + QLatin1Char(' ') + Feldtexte();
        const QString betrag = QStringLiteral("| z | = √") + form->EditZBetrag->text();
        QVERIFY(Speichere(QStringLiteral("blatt.pdf")));
        const QString text = PdfText(gewaehlteDatei);
        if (text.isNull())
            QSKIP("pdftotext fehlt (Debian-Paket poppler-utils)");
        const QString glatt = Glatt(text);
        const QStringList erwartet =
            QStringList{QStringLiteral("Rechnen mit komplexen Zahlen – Arbeitsblatt"),
                QStringLiteral("Datum: ") +
                    QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                QStringLiteral("z1 = -6/20 + i·7/10"),
                QStringLiteral("z2 = -3/10 + i·14/20"),
                QStringLiteral("Methode: ") + form->MethodeGruppe->button(methode)->text(),
                operation,
                betrag,
                QStringLiteral("Gleichung x⁷ = z2")} +
            form->Memo1->toPlainText().split('\n', Qt::SkipEmptyParts) + bahn;
        for (const QString& teil : erwartet)
            QVERIFY2(glatt.contains(Glatt(teil)),
                qPrintable(QStringLiteral("fehlt: ") + teil + QStringLiteral("\n") + text));
        // The orbit's rows in their order.
        qsizetype ab = 0;
        for (const QString& teil : bahn) {
            const qsizetype stelle = glatt.indexOf(Glatt(teil), ab);
            QVERIFY2(stelle >= ab, qPrintable(QStringLiteral("nicht in der Reihe: ") + teil));
            ab = stelle;
        }
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
    }

    // With the Julia set behind the plot every output carries it: the PNG
    // and the clipboard the picture as shown, the SVG and the worksheet one
    // embedded picture under the drawing, which stays vector.
    void MitJuliaMenge()
    {
        form->CheckBoxJulia->click();
        QVERIFY(
            QTest::qWaitFor([this] { return form->PaintBox1->Canvas().HatHintergrund(); }, 10000));
        const QImage gezeigt = form->PaintBox1->Canvas().BildMitHintergrund();
        QVERIFY(gezeigt != form->PaintBox1->Canvas().Bild());

        QVERIFY(Speichere(QStringLiteral("julia.png")));
        QCOMPARE(QImage(gewaehlteDatei).convertToFormat(QImage::Format_RGB32), gezeigt);
        form->SpeedButton1->click();
        QCOMPARE(protokoll->Nimm(), QStringList{"Meldung: Grafik im Clipboard !"});
        QCOMPARE(
            QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), gezeigt);

        QVERIFY(Speichere(QStringLiteral("julia.svg")));
        QFile datei(gewaehlteDatei);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&datei);
        int bilder = 0, texte = 0, bildVorText = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("image")) {
                ++bilder;
                bildVorText += texte == 0;
            }
            texte += xml.name() == QLatin1String("text");
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(bilder, 1);
        QCOMPARE(bildVorText, 1);
        QVERIFY(texte > 8);

        QVERIFY(Speichere(QStringLiteral("julia.pdf")));
        if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            QSKIP("pdfimages fehlt (Debian-Paket poppler-utils)");
        QCOMPARE(PdfBilder(gewaehlteDatei).size(), 1);
    }

    // The worksheet's plot is vector: no raster picture, the axis names and
    // labels as text, and the x axis's outer labels -1,5 and 1,5 (columns 47
    // and 332 of the 380) so far apart that the plot is at least 12 cm wide.
    void ArbeitsblattPlot()
    {
        QVERIFY(Speichere(QStringLiteral("plot.pdf")));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext fehlt (Debian-Paket poppler-utils)");
        QCOMPARE(PdfBilder(gewaehlteDatei), QStringList{});
        QProcess prozess;
        prozess.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), gewaehlteDatei, QStringLiteral("-")});
        QVERIFY(prozess.waitForFinished(30000));
        QXmlStreamReader xml(prozess.readAllStandardOutput());
        qreal links = 1e9, rechts = -1e9;
        QStringList woerter;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement ||
                xml.name() != QLatin1String("word"))
                continue;
            const qreal mitte = (xml.attributes().value(QLatin1String("xMin")).toDouble() +
                                    xml.attributes().value(QLatin1String("xMax")).toDouble()) /
                2;
            const QString wort = xml.readElementText();
            woerter << wort;
            if (wort == QLatin1String("-1,5"))
                links = std::min(links, mitte);
            if (wort == QLatin1String("1,5"))
                rechts = std::max(rechts, mitte);
        }
        QVERIFY(woerter.contains(QStringLiteral("Re")));
        QVERIFY(woerter.contains(QStringLiteral("Im")));
        const qreal plotbreiteMm = (rechts - links) * 380 / (332 - 47) * 25.4 / 72;
        // The labels' centres stand within a pixel of their ticks: 0,3 mm each.
        QVERIFY2(plotbreiteMm >= 119.4, qPrintable(QString::number(plotbreiteMm)));
    }

    void Seiten_data()
    {
        QTest::addColumn<int>("schritte");
        QTest::addColumn<int>("seiten");
        QTest::newRow("ohne Bahn") << -1 << 1;
        QTest::newRow("40 Zeilen") << 39 << 1;
        QTest::newRow("41 Zeilen") << 40 << 2;
        QTest::newRow("200 Zeilen") << 199 << 3;
    }

    // The first page holds 40 rows of the orbit; the rest continue on
    // further pages, the last row included.
    void Seiten()
    {
        QFETCH(int, schritte);
        QFETCH(int, seiten);
        // z2 = -1/4 + i·1/4 keeps the orbit near its fixed point.
        Tippe(form->Editz2Re, QStringLiteral("-1/4"));
        Tippe(form->Editz2Im, QStringLiteral("1/4"));
        if (schritte >= 0)
            form->ButtonStarteIter->click();
        for (int i = 0; i < schritte; ++i)
            form->ButtonIteriere->click();
        const QString letzte = Feldtexte();
        QVERIFY(Speichere(QStringLiteral("seiten.pdf")));
        const QString text = PdfText(gewaehlteDatei);
        if (text.isNull())
            QSKIP("pdftotext fehlt (Debian-Paket poppler-utils)");
        QCOMPARE(text.count(QLatin1Char('\f')), seiten);
        if (schritte < 0)
            return;
        const QStringList seite = text.split(QLatin1Char('\f'));
        QVERIFY2(Glatt(seite.at(seiten - 1)).contains(Glatt(letzte)), qPrintable(letzte));
        QVERIFY(
            Glatt(seite.at(seiten - 1)).contains(QStringLiteral("Fortsetzung")) == (seiten > 1));
    }

    void FolgeseitenImDruckbereich_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::newRow("41 Zeilen") << 41;
        QTest::newRow("80 Zeilen") << 80;
        QTest::newRow("200 Zeilen") << 200;
    }

    // Every word of every page, each row of the orbit on the continuation
    // pages included, lies inside the printable area: A4 less 12 mm on each
    // side. And every row's counter stands once in the table's first column.
    void FolgeseitenImDruckbereich()
    {
        QFETCH(int, zeilen);
        Tippe(form->Editz2Re, QStringLiteral("-1/4"));
        Tippe(form->Editz2Im, QStringLiteral("1/4"));
        form->ButtonStarteIter->click();
        for (int i = 1; i < zeilen; ++i)
            form->ButtonIteriere->click();
        QVERIFY(Speichere(QStringLiteral("zeilen.pdf")));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext fehlt (Debian-Paket poppler-utils)");
        QProcess prozess;
        prozess.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), gewaehlteDatei, QStringLiteral("-")});
        QVERIFY(prozess.waitForFinished(30000));
        QXmlStreamReader xml(prozess.readAllStandardOutput());
        constexpr qreal rand = 12 * 72 / 25.4;  // in points
        QRectF bereich;
        int seiten = 0;
        QList<int> zaehler;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            auto wert = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
            if (xml.name() == QLatin1String("page")) {
                ++seiten;
                bereich =
                    QRectF(0, 0, wert("width"), wert("height")).adjusted(rand, rand, -rand, -rand);
                continue;
            }
            if (xml.name() != QLatin1String("word"))
                continue;
            const QRectF wort(
                QPointF(wert("xMin"), wert("yMin")), QPointF(wert("xMax"), wert("yMax")));
            const QString text = xml.readElementText();
            // A glyph's box may reach a hair beyond its line.
            QVERIFY2(bereich.adjusted(-0.5, -0.5, 0.5, 0.5).contains(wort),
                qPrintable(QStringLiteral("Seite %1: „%2“ bei %3..%4, %5..%6")
                               .arg(seiten)
                               .arg(text)
                               .arg(wort.left())
                               .arg(wort.right())
                               .arg(wort.top())
                               .arg(wort.bottom())));
            bool zahl = false;
            const int n = text.toInt(&zahl);
            if (zahl && wort.right() < bereich.left() + 0.07 * bereich.width() + 1)
                zaehler << n;
        }
        QVERIFY(seiten >= 2);
        QList<int> alle(zeilen);
        std::iota(alle.begin(), alle.end(), 0);
        QCOMPARE(zaehler, alle);
    }

    // After a solve another choice in the exponent list changes nothing
    // listed: the worksheet's equation keeps the n of its roots.
    void GleichungDerGelistetenWurzeln()
    {
        form->ComboBoxHochN->setCurrentIndex(5);
        QCOMPARE(ArbeitsblattVon(*form).gleichung, QStringLiteral("x⁷ = z2"));
        form->ButtonGleichungLoesen->click();
        form->ComboBoxHochN->setCurrentIndex(2);
        const TArbeitsblatt blatt = ArbeitsblattVon(*form);
        QCOMPARE(blatt.wurzeln.size(), 3 + 7);
        QCOMPARE(blatt.gleichung, QStringLiteral("x⁷ = z2"));
        form->ButtonGleichungLoesen->click();
        QCOMPARE(ArbeitsblattVon(*form).gleichung, QStringLiteral("x⁴ = z2"));
    }

    void BahnNachGescheitertemStart_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("schritte");  // before the failing start; -1: none
        QTest::addColumn<bool>("nennerNull");  // else the spacing field fails
        for (int methode : {0, 1}) {
            const QByteArray m = methode == 0 ? "dezimal, " : "Brüche, ";
            QTest::newRow(m + "Nenner 0, ohne Bahn") << methode << -1 << true;
            QTest::newRow(m + "Nenner 0, gleich nach Start") << methode << 0 << true;
            QTest::newRow(m + "Nenner 0, nach 2 Schritten") << methode << 2 << true;
            QTest::newRow(m + "Abstand ungültig, nach 2 Schritten") << methode << 2 << false;
        }
    }

    // A start that ends in an error box: the worksheet's orbit table shows
    // what the window shows. A start stopped before it set the counter
    // leaves the counter, the plot and the table as they were; one stopped
    // while redrawing has set the counter to 0 and the start value, and the
    // table holds just that start.
    void BahnNachGescheitertemStart()
    {
        QFETCH(int, methode);
        QFETCH(int, schritte);
        QFETCH(bool, nennerNull);
        form->MethodeGruppe->button(methode)->click();
        if (schritte >= 0)
            form->ButtonStarteIter->click();
        for (int i = 0; i < schritte; ++i)
            form->ButtonIteriere->click();
        const std::vector<TBahnzeile> vorher = ArbeitsblattVon(*form).bahn;
        const QString zaehlerVorher = form->LabelN->text();
        const std::uint64_t loeschungen = ZeichenCanvas->Loeschungen();
        const std::size_t schrittzahl = ZeichenCanvas->Schrittzahl();
        if (nennerNull) {
            Tippe(form->EditzRe, QStringLiteral("1/3"));
            Tippe(form->EditzIm, QStringLiteral("1/0"));
        } else {
            // Typed, not left: the field's exit handler has not seen it.
            form->Editxscl->setText(QStringLiteral("x"));
        }
        form->ButtonStarteIter->click();
        QCOMPARE(protokoll->Nimm().size(), 1);
        const std::vector<TBahnzeile> nachher = ArbeitsblattVon(*form).bahn;
        if (nennerNull) {
            QCOMPARE(form->LabelN->text(), zaehlerVorher);
            QCOMPARE(ZeichenCanvas->Loeschungen(), loeschungen);
            QCOMPARE(ZeichenCanvas->Schrittzahl(), schrittzahl);
            QCOMPARE(nachher.size(), vorher.size());
            for (std::size_t i = 0; i < vorher.size(); ++i) {
                QCOMPARE(nachher[i].n, vorher[i].n);
                QCOMPARE(nachher[i].z, vorher[i].z);
                QCOMPARE(nachher[i].betrag, vorher[i].betrag);
            }
        } else {
            QCOMPARE(form->LabelN->text(), QStringLiteral("n = 0"));
            QCOMPARE(nachher.size(), std::size_t{1});
            QCOMPARE(nachher[0].n, QStringLiteral("0"));
            // The orbit starts at z: with fractions the value the steps
            // reached, with decimals the result z, 0 here.
            const QString start = methode == 0 ? QStringLiteral("0 + i·0") : vorher.back().z;
            QCOMPARE(nachher[0].z, start);
        }
    }

    void NeuerStart_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Start") << "ButtonStarteIter";
        QTest::newRow("Zoom +") << "SpeedButtonZoomIn";
        QTest::newRow("Zoom -") << "SpeedButtonZoomOut";
    }

    // Every command that starts the orbit again starts the table again, at
    // the value the orbit reached: with fractions the one the fields show.
    void NeuerStart()
    {
        QFETCH(QString, knopf);
        form->MethodeGruppe->button(1)->click();
        form->ButtonStarteIter->click();
        const QString alterStart = Feldtexte();
        form->ButtonIteriere->click();
        const QString alterSchritt = Feldtexte();
        form->ButtonIteriere->click();
        const QString neuerStart = Feldtexte();
        form->findChild<QAbstractButton*>(knopf)->click();
        form->ButtonIteriere->click();
        const QString neuerSchritt = Feldtexte();
        QVERIFY(Speichere(QStringLiteral("neu.pdf")));
        const QString text = PdfText(gewaehlteDatei);
        if (text.isNull())
            QSKIP("pdftotext fehlt (Debian-Paket poppler-utils)");
        const QString glatt = Glatt(text);
        QVERIFY(!glatt.contains(Glatt(alterStart)));
        QVERIFY(!glatt.contains(Glatt(alterSchritt)));
        QVERIFY(glatt.contains(QStringLiteral("0 ") + Glatt(neuerStart)));
        QVERIFY(glatt.contains(QStringLiteral("1 ") + Glatt(neuerSchritt)));
        QVERIFY(!glatt.contains(QStringLiteral(" 2 ") + Glatt(neuerSchritt)));
    }

    void Fehler_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("SVG, Ordner fehlt") << "fehlt/grafik.svg";
        QTest::newRow("PDF, Ordner fehlt") << "fehlt/blatt.pdf";
        QTest::newRow("PDF, Name eines Ordners") << "ordner.pdf";
    }

    // A failing save shows the box naming the file and leaves no file.
    void Fehler()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(ordner->path()).mkdir(QStringLiteral("ordner.pdf")));
        QVERIFY(!Speichere(name));
        const QStringList kaesten = protokoll->Nimm();
        QCOMPARE(kaesten.size(), 1);
        QVERIFY2(kaesten.constFirst().startsWith(QStringLiteral("Fehler: Die Datei „") +
                     gewaehlteDatei + QStringLiteral("“ konnte nicht gespeichert werden")),
            qPrintable(kaesten.constFirst()));
        QCOMPARE(Inhalt(), QStringList{QStringLiteral("ordner.pdf")});
        QVERIFY(QDir(Pfad(QStringLiteral("ordner.pdf"))).isEmpty());
    }

    // Strg+P prints through the print module the same page the PDF file
    // holds; here the module prints to a file, as the dialog's choice of a
    // file would.
    void DruckenWieDatei()
    {
        form->ButtonStarteIter->click();
        form->ButtonIteriere->click();
        form->ButtonGleichungLoesen->click();
        QVERIFY(Speichere(QStringLiteral("gespeichert.pdf")));
        const QString gedruckt = Pfad(QStringLiteral("gedruckt.pdf"));
        TDruckergebnis ergebnis = TDruckergebnis::Fehlgeschlagen;
        Dialoge::Drucken = [this, gedruckt, &ergebnis](TDruckauftrag& auftrag) {
            QCOMPARE(auftrag.eltern, form.get());
            auftrag.pdfDatei = gedruckt;
            alterDruck(auftrag);
            ergebnis = auftrag.ergebnis;
        };
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(ergebnis, TDruckergebnis::Gedruckt);
        QCOMPARE(protokoll->Nimm(), QStringList{});
        const QString text = PdfText(gedruckt);
        if (text.isNull())
            QSKIP("pdftotext fehlt (Debian-Paket poppler-utils)");
        QCOMPARE(text, PdfText(gewaehlteDatei));
    }

    void DruckFehler_data()
    {
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<QString>("kasten");
        QTest::newRow("abgebrochen") << int(TDruckergebnis::Abgebrochen) << ""
                                     << ""
                                     << "";
        QTest::newRow("Drucker meldet Fehler")
            << int(TDruckergebnis::Fehlgeschlagen) << "Büro"
            << ""
            << "Fehler: Das Arbeitsblatt konnte nicht auf „Büro“ gedruckt werden.";
        QTest::newRow("Modul fehlt")
            << int(TDruckergebnis::Fehlgeschlagen) << "/opt/velorin_druck.so"
            << "Das Druckmodul fehlt"
            << "Fehler: Das Arbeitsblatt konnte nicht auf „/opt/velorin_druck.so“ gedruckt "
               "werden: Das Druckmodul fehlt.";
    }

    // Only a failure shows the box, naming the printer or the file.
    void DruckFehler()
    {
        QFETCH(int, ergebnis);
        QFETCH(QString, ziel);
        QFETCH(QString, grund);
        QFETCH(QString, kasten);
        Dialoge::Drucken = [&](TDruckauftrag& auftrag) {
            auftrag.ergebnis = static_cast<TDruckergebnis>(ergebnis);
            auftrag.ziel = ziel;
            auftrag.grund = grund;
        };
        form->ArbeitsblattDruckenClick();
        QCOMPARE(protokoll->Nimm(), kasten.isEmpty() ? QStringList{} : QStringList{kasten});
    }

    void DruckInDatei_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("seitenScheitern");
        QTest::newRow("Ordner fehlt") << "fehlt/blatt.pdf" << false;
        QTest::newRow("Seiten scheitern nach dem Anfang") << "blatt.pdf" << true;
    }

    // A print to a file that fails in the module: the box names the file,
    // and no part of the file is left.
    void DruckInDatei()
    {
        QFETCH(QString, name);
        QFETCH(bool, seitenScheitern);
        const QString datei = Pfad(name);
        bool begonnen = false;
        Dialoge::Drucken = [&](TDruckauftrag& auftrag) {
            auftrag.pdfDatei = datei;
            if (seitenScheitern) {
                const auto seiten = auftrag.seiten;
                // The pages are drawn into the file, then the printer fails.
                auftrag.seiten = [&begonnen, &datei, seiten](QPagedPaintDevice& geraet) {
                    begonnen = seiten(geraet) && QFileInfo::exists(datei);
                    return false;
                };
            }
            alterDruck(auftrag);
        };
        form->ArbeitsblattDruckenClick();
        QCOMPARE(protokoll->Nimm(),
            QStringList{QStringLiteral("Fehler: Das Arbeitsblatt konnte nicht auf „") + datei +
                QStringLiteral("“ gedruckt werden.")});
        QCOMPARE(Inhalt(), QStringList{});
        QCOMPARE(begonnen, seitenScheitern);
    }
};

QTEST_MAIN(TestExport)
#include "test_export.moc"
