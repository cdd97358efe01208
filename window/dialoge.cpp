// The modal boxes of the program: messages and the standard error box.
#include "VelorinU.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Modal, with the application title as caption and one OK button; without a
// parent Qt centres it on the screen. Returns when the user closes it.
void ZeigeKasten(QMessageBox::Icon symbol, const QString& text)
{
    QMessageBox kasten(
        symbol, Dialoge::Anwendungstitel(), Dialoge::Kastentext(text), QMessageBox::Ok);
    kasten.exec();
}

// Where a box's text may wrap: after this many characters without a blank a
// zero-width space goes in, so that a text without blanks wraps too.
constexpr qsizetype laengsteZeile = 48;

}  // namespace

namespace Dialoge {

std::function<void(const QString&)> Meldung = [](const QString& text) {
    ZeigeKasten(QMessageBox::Information, text);
};

std::function<void(const QString&)> Fehler = [](const QString& text) {
    ZeigeKasten(QMessageBox::Critical, text);
};

QString TitelAusDateiname(const QString& dateiname)
{
    QString vorPunkt = dateiname.section(QLatin1Char('.'), 0, 0);
    if (vorPunkt.isEmpty())
        return vorPunkt;
    return vorPunkt.left(1) + vorPunkt.mid(1).toLower();
}

QString Anwendungstitel()
{
    return TitelAusDateiname(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString Kastentext(const QString& text)
{
    QString gezeigt = text;
    if (gezeigt.size() > hoechstensZeichen) {
        qsizetype vorn = hoechstensZeichen / 2;
        qsizetype hinten = hoechstensZeichen - vorn;
        // A cut never parts the two halves of a surrogate pair.
        if (gezeigt.at(vorn - 1).isHighSurrogate())
            --vorn;
        if (gezeigt.at(gezeigt.size() - hinten).isLowSurrogate())
            --hinten;
        gezeigt = gezeigt.left(vorn) + QChar(0x2026) + gezeigt.right(hinten);
    }
    QString umbrochen;
    umbrochen.reserve(gezeigt.size() + gezeigt.size() / laengsteZeile);
    qsizetype ohneLuecke = 0;
    for (const QChar zeichen : gezeigt) {
        if (zeichen.isSpace()) {
            ohneLuecke = 0;
        } else if (ohneLuecke >= laengsteZeile && !zeichen.isLowSurrogate()) {
            umbrochen += QChar(0x200B);
            ohneLuecke = 0;
        }
        if (!zeichen.isSpace())
            ++ohneLuecke;
        umbrochen += zeichen;
    }
    return umbrochen;
}

QString MitPunkt(const QString& text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

}  // namespace Dialoge

// The one guard of every command: an error ends the command where it arose,
// what it wrote stays, and the error box shows the text. No exception leaves
// a handler into the event loop. The plot shows whatever the command drew.
void TForm1::Ausfuehren(const std::function<void()>& befehl)
{
    try {
        befehl();
    } catch (const std::exception& fehler) {
        Dialoge::Fehler(Dialoge::MitPunkt(QString::fromUtf8(fehler.what())));
    }
    PaintBox1->update();
}
