// Test fixture of the window tests: the modal boxes are recorded instead of
// shown (kaesten.h), so that no test ever waits for a click. Each test takes
// the boxes it expects; what is left at the end is an unexpected box.
#pragma once

#include "kaesten.h"

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QTest>
#include <QtGlobal>

#include <memory>

// The tests run without a display unless the caller chose a platform.
inline const bool velorinOhneBildschirm = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

// Base of the window tests: every test gets a fresh window and box record,
// and every test ends with the window gone and no box left unexpected.
class Fenstertest : public QObject {
    Q_OBJECT

protected:
    enum class Zeigen { Nicht, Sichtbar, Aktiv };

    // Sichtbar: exposed with its first paint done; Aktiv: also the active
    // window, as the user's window is when typing into it.
    [[nodiscard]] bool Beginne(Zeigen zeigen)
    {
        protokoll = std::make_unique<Kastenprotokoll>();
        form = std::make_unique<TForm1>();
        if (zeigen == Zeigen::Nicht)
            return true;
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return false;
        if (zeigen == Zeigen::Aktiv) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form.get()))
                return false;
        }
        return QTest::qWaitFor([this] { return !form->Stand().ersterPaint; });
    }

    // The window goes first (closing it may still show a box); the result
    // names every box no test took, empty when there was none.
    [[nodiscard]] QString Beende()
    {
        form.reset();
        const QStringList unerwartet = protokoll->Nimm();
        protokoll.reset();
        return unerwartet.isEmpty()
            ? QString()
            : QStringLiteral("Unerwartete Kästen: ") + unerwartet.join(QStringLiteral(" | "));
    }

    // What a test class undoes before the window goes (a palette, a tip).
    virtual void Aufraeumen() {}

    // The user clicks into the field, types the text over what it held and
    // presses the key: Tab leaves the field, Return enters it. Then the
    // event loop runs, so that a focus given back has arrived.
    void TippeUndDruecke(QLineEdit* feld, const QString& text, Qt::Key taste)
    {
        feld->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), feld);
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
        QCOMPARE(feld->text(), text);
        QTest::keyClick(feld, taste);
        QTest::qWait(20);
    }

    std::unique_ptr<Kastenprotokoll> protokoll;
    std::unique_ptr<TForm1> form;

private slots:
    // Run by Qt Test after every test of a derived class.
    void cleanup()
    {
        Aufraeumen();
        if (!protokoll)  // a test without a window
            return;
        const QString unerwartet = Beende();
        QVERIFY2(unerwartet.isEmpty(), qPrintable(unerwartet));
    }
};
