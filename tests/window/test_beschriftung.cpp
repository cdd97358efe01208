// The window's labels fit their texts: every text a command writes shows
// whole and stays clear of the field to its right, and every label has the
// layout's width where its text fits in it.
#include "VelorinU.h"
#include "fenstertest.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QTest>

namespace {

// What the user does before reading a label.
enum class Befehl { Berechne, Start, Iteriere };

}  // namespace

Q_DECLARE_METATYPE(Befehl)

class TestBeschriftung : public Fenstertest {
    Q_OBJECT

    // The left edge of what stands to the right of a rewritten label.
    int Nachbarkante(const TBeschriftung* label) const
    {
        if (label == form->LabelOp)
            return form->EditzRe->x();
        // LabelN: the frame of its group box.
        return label->parentWidget()->width() - 1;
    }

private slots:
    void init() { QVERIFY(Beginne(Zeigen::Nicht)); }

    void GeschriebeneTexte_data()
    {
        QTest::addColumn<Befehl>("befehl");
        QTest::addColumn<int>("methode");  // Berechne: the method's index
        QTest::addColumn<int>("wert");  // Berechne: the operation; Iteriere: n before the step
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        const char* const dezimal[] = {
            "z1 + z2 =", "z1 - z2 =", "z1 * z2 =", "z1 / z2 =", "nicht def.", "z1^Re(z2)="};
        const char* const brueche[] = {
            "z1 + z2 =", "z1 - z2 =", "z1 * z2 =", "z1 / z2 =", "Kürze z1 =", "nicht def."};
        for (int op = 0; op < 6; ++op) {
            QTest::addRow("dezimal %s", dezimal[op])
                << Befehl::Berechne << 0 << op << "LabelOp" << QString::fromUtf8(dezimal[op]);
            QTest::addRow("mit Brüchen %s", brueche[op])
                << Befehl::Berechne << 1 << op << "LabelOp" << QString::fromUtf8(brueche[op]);
        }
        QTest::newRow("Start LabelOp") << Befehl::Start << 0 << 0 << "LabelOp"
                                       << "z = z²+z2 =";
        QTest::newRow("Start LabelN") << Befehl::Start << 0 << 0 << "LabelN"
                                      << "n = 0";
        QTest::newRow("n = 1") << Befehl::Iteriere << 0 << 0 << "LabelN"
                               << "n = 1";
        QTest::newRow("n = 10") << Befehl::Iteriere << 0 << 9 << "LabelN"
                                << "n = 10";
        QTest::newRow("n = 120") << Befehl::Iteriere << 0 << 119 << "LabelN"
                                 << "n = 120";
        QTest::newRow("n = 2147483647") << Befehl::Iteriere << 0 << 2147483646 << "LabelN"
                                        << "n = 2147483647";
        QTest::newRow("n = 2147483647 mit Brüchen")
            << Befehl::Iteriere << 1 << 2147483646 << "LabelN"
            << "n = 2147483647";
    }

    // The text whole in the label, the label wholly before its neighbour.
    void GeschriebeneTexte()
    {
        QFETCH(Befehl, befehl);
        QFETCH(int, methode);
        QFETCH(int, wert);
        QFETCH(QString, label);
        QFETCH(QString, text);
        form->MethodeGruppe->button(methode)->click();
        switch (befehl) {
        case Befehl::Berechne:
            form->OpGruppe->button(wert)->click();
            form->ButtonBerechneBruch->click();
            break;
        case Befehl::Start:
            form->ButtonStarteIter->click();
            break;
        case Befehl::Iteriere:
            form->ButtonStarteIter->click();
            form->Stand().n = wert;
            form->ButtonIteriere->click();
            break;
        }
        auto* l = form->findChild<TBeschriftung*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        const int noetig = QFontMetrics(l->font()).horizontalAdvance(text);
        const int kante = Nachbarkante(l);
        const QString befund = QStringLiteral("'%1' braucht %2 px, Label %3..%4 (Breite %5), "
                                              "Nachbar ab %6")
                                   .arg(text)
                                   .arg(noetig)
                                   .arg(l->x())
                                   .arg(l->x() + l->width())
                                   .arg(l->width())
                                   .arg(kante);
        QVERIFY2(l->width() >= noetig, qPrintable(befund));
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(befund));
        QVERIFY2(l->height() >= l->sizeHint().height(), qPrintable(befund));
        QVERIFY2(l->x() >= 0, qPrintable(befund));
        QVERIFY2(l->x() + l->width() <= kante, qPrintable(befund));
        // Nothing moves that fits at its place.
        if (l->Lage().left() + noetig <= l->Grenze())
            QVERIFY2(l->pos() == l->Lage().topLeft(), qPrintable(befund));
        // Where the text fits in the layout's width, that is the width.
        if (noetig <= l->Lage().width())
            QCOMPARE(l->width(), l->Lage().width());
    }

    // Each label of the layout: its width is the layout's, or the text's
    // where the text needs more; and the stand-in font's width of the text
    // lies within the tolerance of the layout's width.
    void Breiten_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("toleranz");
        struct Zeile {
            const char* name;
            int breite;
            int toleranz;
        };
        // "z1 + z2 =" is 3 px wider in DejaVu Sans Condensed bold 13 px than
        // in the layout; the narrower families miss the other texts by more.
        const Zeile zeilen[] = {
            {"Label5", 257, 2},
            {"Label1", 340, 2},
            {"Label7", 28, 2},
            {"Label2", 25, 2},
            {"Label12", 8, 2},
            {"Label8", 28, 2},
            {"Label3", 20, 2},
            {"Label10", 8, 2},
            {"Label6", 64, 2},
            {"LabelOp", 59, 3},
            {"Label4", 20, 2},
            {"Label11", 8, 2},
            {"Label_z1_Betrag", 37, 2},
            {"Label9", 10, 2},
            {"Label1Iterformel", 99, 2},
            {"LabelN", 33, 2},
            {"Labelzzhoch", 17, 2},
            {"Labelgleichz2", 29, 2},
            {"Labelxscl", 31, 2},
            {"Labelyscl", 30, 2},
        };
        for (const Zeile& z : zeilen)
            QTest::newRow(z.name) << QString::fromLatin1(z.name) << z.breite << z.toleranz;
    }

    void Breiten()
    {
        QFETCH(QString, label);
        QFETCH(int, breite);
        QFETCH(int, toleranz);
        auto* l = form->findChild<TBeschriftung*>(label);
        QVERIFY(l);
        QCOMPARE(l->Lage().width(), breite);
        const int noetig = l->NoetigeBreite();
        const int vorschub = QFontMetrics(l->font()).horizontalAdvance(l->text());
        const QString befund = QStringLiteral("'%1': Vorschub %2 px, braucht %3 px, Label %4 px")
                                   .arg(l->text())
                                   .arg(vorschub)
                                   .arg(noetig)
                                   .arg(l->width());
        QVERIFY2(qAbs(vorschub - breite) <= toleranz, qPrintable(befund));
        QVERIFY2(l->width() == qMax(breite, noetig), qPrintable(befund));
    }

    // Each check box shows its text whole before its right neighbour.
    void Ankreuzfelder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QString>("nachbar");  // empty: the group box's frame
        QTest::newRow("zeichne z2") << "CheckBoxZ2Zeichnen" << 92 << "CheckBoxVerbindeOP";
        QTest::newRow("verbinde O mit Xi") << "CheckBoxVerbindeOP" << 121 << "";
        QTest::newRow("Raster") << "CheckBoxRaster" << 71 << "Labelxscl";
    }

    void Ankreuzfelder()
    {
        QFETCH(QString, name);
        QFETCH(int, breite);
        QFETCH(QString, nachbar);
        auto* box = form->findChild<QCheckBox*>(name);
        QVERIFY(box);
        const int kante = nachbar.isEmpty() ? box->parentWidget()->width() - 1
                                            : form->findChild<QWidget*>(nachbar)->x();
        const QString befund = QStringLiteral("'%1' braucht %2 px, Feld %3..%4, Nachbar ab %5")
                                   .arg(box->text())
                                   .arg(box->sizeHint().width())
                                   .arg(box->x())
                                   .arg(box->x() + box->width())
                                   .arg(kante);
        QVERIFY2(box->width() == qMax(breite, box->sizeHint().width()), qPrintable(befund));
        QVERIFY2(box->x() + box->width() <= kante, qPrintable(befund));
    }

    // A shorter text gives the label its layout's place back.
    void KuerzererTextZurueck()
    {
        form->Stand().n = 2147483646;
        form->ButtonIteriere->click();
        QVERIFY(form->LabelN->width() > form->LabelN->Lage().width());
        form->ButtonStarteIter->click();
        QCOMPARE(form->LabelN->text(), QStringLiteral("n = 0"));
        QCOMPARE(form->LabelN->geometry().topLeft(), form->LabelN->Lage().topLeft());
        QCOMPARE(form->LabelN->width(), qMax(33, form->LabelN->NoetigeBreite()));
    }

    void Schriftwechsel_data()
    {
        QTest::addColumn<bool>("geerbt");
        QTest::newRow("Schrift des Labels") << false;
        QTest::newRow("Schrift von der Gruppe geerbt") << true;
    }

    // A label refits when its font changes, its own or the one its group
    // passes on: a larger font widens it to the whole text, the smaller one
    // gives it back the layout's place.
    void Schriftwechsel()
    {
        QFETCH(bool, geerbt);
        QWidget gruppe;
        TBeschriftung label(&gruppe, QRect(10, 5, 40, 15));
        QFont klein = label.font();
        klein.setPixelSize(11);
        QFont gross = klein;
        gross.setPixelSize(33);
        QWidget& traeger = geerbt ? static_cast<QWidget&>(gruppe) : label;
        traeger.setFont(klein);
        label.setText(QStringLiteral("n = 0"));
        QVERIFY(QFontMetrics(klein).horizontalAdvance(label.text()) < 40);
        QCOMPARE(label.geometry(), QRect(10, 5, 40, 15));

        traeger.setFont(gross);
        QCOMPARE(label.font().pixelSize(), 33);
        const int noetig = QFontMetrics(gross).horizontalAdvance(label.text());
        QVERIFY2(noetig > 40, qPrintable(QString::number(noetig)));
        QVERIFY2(label.width() >= noetig,
            qPrintable(QStringLiteral("Text %1 px, Label %2 px").arg(noetig).arg(label.width())));
        QVERIFY(label.height() >= QFontMetrics(gross).height());
        QCOMPARE(label.pos(), QPoint(10, 5));

        traeger.setFont(klein);
        QCOMPARE(label.geometry(), QRect(10, 5, 40, 15));
    }

    // Texts wider than their place, in the layout's caption font: the label
    // covers every pixel the text advances, its trailing blanks too.
    void LangeTexte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ohne Leerzeichen") << "z1^Re(z2)=";
        QTest::newRow("Leerzeichen am Ende") << "Operationen mit z1, z2   ";
        QTest::newRow("Leerzeichen vorn") << "   z = z²+z2 =";
        QTest::newRow("nur Leerzeichen") << "          ";
        QTest::newRow("Tabulator am Ende") << "n = 5\t";
    }

    void LangeTexte()
    {
        QFETCH(QString, text);
        TBeschriftung label(form.get(), QRect(0, 0, 4, 15));
        label.setFont(form->LabelOp->font());
        label.setText(text);
        const int vorschub = QFontMetrics(label.font()).horizontalAdvance(text);
        QVERIFY2(vorschub > 4, qPrintable(QString::number(vorschub)));
        QVERIFY2(label.width() >= vorschub,
            qPrintable(
                QStringLiteral("Vorschub %1 px, Label %2 px").arg(vorschub).arg(label.width())));
        QCOMPARE(label.width(), label.NoetigeBreite());
        QVERIFY(label.width() >= label.sizeHint().width());
    }
};

QTEST_MAIN(TestBeschriftung)
#include "test_beschriftung.moc"
