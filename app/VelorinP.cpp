// The program: create the window, run until it is closed. Nothing is saved.
#include "VelorinU.h"
#include "fensterort.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QList>
#include <QTimer>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The one line the program writes when it has no display to open its
// window on; the program then ends with status 1.
void KeineOberflaeche(const QString& ursache)
{
    const QByteArray zeile =
        (QStringLiteral("Keine grafische Oberfläche gefunden: ") + ursache + QLatin1Char('\n'))
            .toLocal8Bit();
    std::fputs(zeile.constData(), stderr);
}

// Qt's messages while the application connects to the display are held
// back: a fatal one means that no display could be opened, and then the
// German line alone is written; otherwise they go out once it is connected.
struct Nachricht {
    QtMsgType art;
    QByteArray datei, funktion, kategorie;
    int zeile;
    QString text;
};
QList<Nachricht> zurueckgehalten;

void BeimVerbinden(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art == QtFatalMsg) {
        const QString plattform = qEnvironmentVariable("QT_QPA_PLATFORM");
        const QString anzeige = qEnvironmentVariable("DISPLAY");
        KeineOberflaeche(
            QStringLiteral("die Anzeige ließ sich nicht öffnen (QT_QPA_PLATFORM=%1, DISPLAY=%2).")
                .arg(plattform, anzeige));
        std::_Exit(1);
    }
    zurueckgehalten.append({art, ort.file, ort.function, ort.category, ort.line, text});
}

void GibZurueckgehalteneAus(QtMessageHandler ausgabe)
{
    for (const Nachricht& n : std::as_const(zurueckgehalten)) {
        const QMessageLogContext ort(n.datei.isNull() ? nullptr : n.datei.constData(),
            n.zeile,
            n.funktion.isNull() ? nullptr : n.funktion.constData(),
            n.kategorie.isNull() ? nullptr : n.kategorie.constData());
        ausgabe(n.art, ort, n.text);
    }
    zurueckgehalten.clear();
}

// Gives the application its icon once the window it watches has painted
// its first frame.
class SymbolNachErstemBild : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* fenster, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            fenster->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                QIcon icon;
                for (int seite : {16, 32, 48, 256})
                    icon.addFile(
                        QStringLiteral(":/velorin-%1.png").arg(seite), QSize(seite, seite));
                QApplication::setWindowIcon(icon);
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Without a platform chosen and without a display to connect to, Qt
    // would abort with a hint to reinstall it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        KeineOberflaeche(QStringLiteral("weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."));
        return 1;
    }
    const QtMessageHandler ausgabe = qInstallMessageHandler(BeimVerbinden);
    QApplication app(argc, argv);
    qInstallMessageHandler(ausgabe);
    GibZurueckgehalteneAus(ausgabe);

    // Ties the window to its desktop entry and icon in docks and task bars.
    app.setDesktopFileName(QStringLiteral("de.velorin.Velorin"));
    TForm1 form1;
    PlatziereImBildschirm(form1);
    // The first frame waits for no icon: its images are decoded right after.
    auto* symbol = new SymbolNachErstemBild(&app);
    form1.installEventFilter(symbol);
    form1.show();
    return app.exec();
}
