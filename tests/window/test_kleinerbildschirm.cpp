// The window on screens of every size: where it fits with its frame it
// opens as it is, at its place, without scroll bars; on a smaller screen it
// takes the available area and the fixed form scrolls inside.
#include "fensterort.h"
#include "fenstertest.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Three screens: one of 1400 × 900, one of 800 × 600 to its right.
const QRect grosserBildschirm(0, 0, 1400, 900);
const QRect kleinerBildschirm(1400, 0, 800, 600);
// Below the large one, one exactly the form's size: the form fits until its
// frame is counted.
const QRect knapperBildschirm(0, 900, 980, 595);

}  // namespace

class TestKleinerBildschirm : public Fenstertest {
    Q_OBJECT

    std::unique_ptr<TBildschirmplatz> platz;

    QScreen* Bildschirm(const QRect& flaeche)
    {
        for (QScreen* s : QGuiApplication::screens())
            if (s->geometry() == flaeche)
                return s;
        return nullptr;
    }

    // The form's own pixels, wherever it is shown.
    QImage Formbild() { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The window on the small screen: the form scrolls inside its window,
    // which is active.
    bool ZeigeAufKleinemBildschirm(QScrollArea*& rollfenster)
    {
        if (!Beginne(Zeigen::Nicht))
            return false;
        form->move(kleinerBildschirm.topLeft() + QPoint(100, 0));
        platz = std::make_unique<TBildschirmplatz>(*form);
        platz->Zeige();
        rollfenster = platz->Rollfenster();
        if (!rollfenster)
            return false;
        rollfenster->activateWindow();
        return QTest::qWaitForWindowActive(rollfenster);
    }

private slots:
protected:
    void Aufraeumen() override { platz.reset(); }

private slots:
    void Fensterplatz_data()
    {
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QMargins>("rahmen");
        QTest::addColumn<bool>("rollt");
        QTest::addColumn<QRect>("innen");
        const QMargins titelleiste(1, 24, 1, 1);
        QTest::newRow("1920 × 1080")
            << QRect(0, 0, 1920, 1080) << titelleiste << false << QRect(363, 145, 980, 595);
        QTest::newRow("passt genau mit Rahmen")
            << QRect(0, 0, 982, 620) << titelleiste << false << QRect(1, 24, 980, 595);
        QTest::newRow("ein Pixel zu niedrig")
            << QRect(0, 0, 982, 619) << titelleiste << true << QRect(1, 24, 980, 594);
        QTest::newRow("1024 × 600, Leiste oben")
            << QRect(0, 24, 1024, 576) << titelleiste << true << QRect(1, 48, 980 + 16, 551);
        QTest::newRow("800 × 600")
            << QRect(0, 0, 800, 600) << titelleiste << true << QRect(1, 24, 798, 575);
        QTest::newRow("nur zu schmal")
            << QRect(0, 0, 900, 1000) << titelleiste << true << QRect(1, 24, 898, 595 + 16);
        QTest::newRow("Faktor 2 auf 1400 × 900")
            << QRect(0, 0, 700, 450) << titelleiste << true << QRect(1, 24, 698, 425);
        QTest::newRow("zweiter Bildschirm, ohne Rahmen")
            << QRect(1400, 0, 800, 600) << QMargins() << true << QRect(1400, 0, 800, 600);
    }

    // The decision by the sizes alone, with scroll bars 16 pixels wide.
    void Fensterplatz()
    {
        QFETCH(QRect, verfuegbar);
        QFETCH(QMargins, rahmen);
        QFETCH(bool, rollt);
        QFETCH(QRect, innen);
        const TFensterplatz platz =
            ::Fensterplatz(QRect(363, 145, 980, 595), rahmen, verfuegbar, 16);
        QCOMPARE(platz.rollt, rollt);
        QCOMPARE(platz.innen, innen);
    }

    // On the large screen nothing changes: the form is the window, at the
    // place and with the pixels it has when shown by itself.
    void GrosserBildschirm()
    {
        QVERIFY(Beginne(Zeigen::Sichtbar));
        const QRect fuerSich = form->geometry();
        const QRect rahmenFuerSich = form->frameGeometry();
        const QImage bild = Formbild();
        const QString unerwartet = Beende();
        QVERIFY2(unerwartet.isEmpty(), qPrintable(unerwartet));

        QVERIFY(Beginne(Zeigen::Nicht));
        platz = std::make_unique<TBildschirmplatz>(*form);
        platz->Zeige();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(QTest::qWaitFor([this] { return !form->Stand().ersterPaint; }));
        QCOMPARE(&platz->Fenster(), form.get());
        QVERIFY(platz->Rollfenster() == nullptr);
        QVERIFY(form->isWindow());
        QCOMPARE(form->screen(), Bildschirm(grosserBildschirm));
        QCOMPARE(form->geometry(), fuerSich);
        QCOMPARE(form->frameGeometry(), rahmenFuerSich);
        QCOMPARE(rahmenFuerSich.topLeft(), QPoint(363, 145));
        QVERIFY(grosserBildschirm.contains(form->frameGeometry()));
        QCOMPARE(Formbild(), bild);
    }

    // On the small screen the window takes the available area, the form
    // keeps its size and pixels and scrolls; scrolled to the end, its
    // bottom-right corner is in view.
    void KleinerBildschirm()
    {
        QVERIFY(Beginne(Zeigen::Sichtbar));
        const QImage gross = Formbild();
        const QString unerwartet = Beende();
        QVERIFY2(unerwartet.isEmpty(), qPrintable(unerwartet));

        QVERIFY(Beginne(Zeigen::Nicht));
        form->move(kleinerBildschirm.topLeft() + QPoint(100, 0));
        platz = std::make_unique<TBildschirmplatz>(*form);
        platz->Zeige();
        QScrollArea* rollfenster = platz->Rollfenster();
        QVERIFY(rollfenster);
        QCOMPARE(&platz->Fenster(), static_cast<QWidget*>(rollfenster));
        QVERIFY(QTest::qWaitForWindowExposed(rollfenster));
        QVERIFY(QTest::qWaitFor([this] { return !form->Stand().ersterPaint; }));
        QCOMPARE(rollfenster->screen(), Bildschirm(kleinerBildschirm));
        QCOMPARE(rollfenster->windowTitle(), QStringLiteral("Velorin V4"));
        QVERIFY(!form->isWindow());
        QCOMPARE(form->size(), QSize(980, 595));
        // The frame is known once the window is shown; it then fills the
        // area with its frame.
        QTRY_COMPARE(rollfenster->frameGeometry(), kleinerBildschirm);
        QVERIFY(rollfenster->horizontalScrollBar()->isVisible());
        QVERIFY(rollfenster->verticalScrollBar()->isVisible());
        QCOMPARE(Formbild(), gross);

        rollfenster->horizontalScrollBar()->setValue(rollfenster->horizontalScrollBar()->maximum());
        rollfenster->verticalScrollBar()->setValue(rollfenster->verticalScrollBar()->maximum());
        const QPoint ecke = form->mapTo(rollfenster->viewport(), QPoint(979, 594));
        QVERIFY(rollfenster->viewport()->rect().contains(ecke));
        QCOMPARE(ecke,
            QPoint(rollfenster->viewport()->width() - 1, rollfenster->viewport()->height() - 1));
    }

    // The frame is known only once the window is shown: the form, shown as
    // it is, then moves into the scrolling window, and the program goes on.
    void RahmenErstNachDemZeigen()
    {
        bool letztesFensterZu = false;
        connect(qApp, &QGuiApplication::lastWindowClosed, this, [&] { letztesFensterZu = true; });
        QVERIFY(Beginne(Zeigen::Nicht));
        form->move(knapperBildschirm.topLeft());
        platz = std::make_unique<TBildschirmplatz>(*form);
        platz->Zeige();
        QTRY_VERIFY(platz->Rollfenster() != nullptr);
        QScrollArea* rollfenster = platz->Rollfenster();
        QVERIFY(QTest::qWaitForWindowExposed(rollfenster));
        QVERIFY(!form->isWindow());
        QVERIFY(form->isVisible());
        QCOMPARE(rollfenster->screen(), Bildschirm(knapperBildschirm));
        QTRY_COMPARE(rollfenster->frameGeometry(), knapperBildschirm);
        QVERIFY(rollfenster->verticalScrollBar()->isVisible());
        QVERIFY(rollfenster->horizontalScrollBar()->isVisible());
        QVERIFY(!letztesFensterZu);
        disconnect(qApp, &QGuiApplication::lastWindowClosed, this, nullptr);
    }

    // Tab brings the field it reaches into view.
    void FokusWirdSichtbar()
    {
        QScrollArea* rollfenster = nullptr;
        QVERIFY(ZeigeAufKleinemBildschirm(rollfenster));
        form->Editxscl->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->Editxscl, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Edityscl));
        const QRect feld(
            form->Edityscl->mapTo(rollfenster->viewport(), QPoint()), form->Edityscl->size());
        QVERIFY(rollfenster->viewport()->rect().contains(feld));
    }

    // A field that cannot read its text keeps the focus inside the scrolling
    // window too: a press on a radio button meanwhile selects nothing.
    void FeldHaeltFokusImRollfenster()
    {
        QScrollArea* rollfenster = nullptr;
        QVERIFY(ZeigeAufKleinemBildschirm(rollfenster));
        form->Editz1Re->setFocus(Qt::MouseFocusReason);
        form->Editz1Re->setText(QStringLiteral("abc"));
        QTest::keyClick(form->Editz1Re, Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Editz1Re));
        QAbstractButton* radio = form->OpGruppe->button(2);
        rollfenster->ensureWidgetVisible(radio);
        QTest::mousePress(radio, Qt::LeftButton);
        QVERIFY(form->FeldHaeltFokus());
        QTest::mouseRelease(radio, Qt::LeftButton, {}, QPoint(), 5);
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Editz1Re));
        QCOMPARE(form->OperationIndex(), 0);
    }
};

// The screens are chosen before the application exists.
int main(int argc, char** argv)
{
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 2;
    const QString datei = ordner.filePath(QStringLiteral("bildschirme.json"));
    QFile json(datei);
    if (!json.open(QIODevice::WriteOnly))
        return 2;
    json.write(QStringLiteral(R"({"screens": [
        {"name": "gross", "x": %1, "y": %2, "width": %3, "height": %4},
        {"name": "klein", "x": %5, "y": %6, "width": %7, "height": %8},
        {"name": "knapp", "x": %9, "y": %10, "width": %11, "height": %12}]})")
                   .arg(grosserBildschirm.x())
                   .arg(grosserBildschirm.y())
                   .arg(grosserBildschirm.width())
                   .arg(grosserBildschirm.height())
                   .arg(kleinerBildschirm.x())
                   .arg(kleinerBildschirm.y())
                   .arg(kleinerBildschirm.width())
                   .arg(kleinerBildschirm.height())
                   .arg(knapperBildschirm.x())
                   .arg(knapperBildschirm.y())
                   .arg(knapperBildschirm.width())
                   .arg(knapperBildschirm.height())
                   .toUtf8());
    json.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.toLocal8Bit());
    QApplication app(argc, argv);
    TestKleinerBildschirm test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_kleinerbildschirm.moc"
