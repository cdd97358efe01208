// Loses 400 bytes inside a Qt Test slot, so that the allocation's stack runs
// through QtCore and QtTest. The sanitizer build expects the leak report; a
// suppression that covers a whole Qt library would hide it.
#include <QObject>
#include <QTest>

namespace {
// Volatile, so the compiler keeps the allocation and the lost pointer.
char* volatile verloren = nullptr;
}  // namespace

class LeckImSlot : public QObject {
    Q_OBJECT
private slots:
    void VerliertSpeicher()
    {
        verloren = new char[400];
        verloren[0] = 1;
        QCOMPARE(verloren[0], char(1));
        verloren = nullptr;
    }
};

QTEST_MAIN(LeckImSlot)
#include "leck_im_slot.moc"
