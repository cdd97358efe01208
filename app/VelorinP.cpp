// The program: create the window, run until it is closed. Nothing is saved.
#include "VelorinU.h"
#include "fensterort.h"
#include "qtdeutsch.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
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

// Whether one of Qt's Wayland platform modules is installed where Qt looks
// for its modules.
bool WaylandModulDa()
{
    QStringList orte{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    orte += qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& ort : std::as_const(orte))
        if (!QDir(ort + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland*")}, QDir::Files)
                 .isEmpty())
            return true;
    return false;
}

void BeimVerbinden(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art == QtFatalMsg) {
        const QString plattform = qEnvironmentVariable("QT_QPA_PLATFORM");
        const QString anzeige = qEnvironmentVariable("DISPLAY");
        const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
        // A Wayland desktop without Qt's Wayland module looks like no display
        // at all; the missing package is the cause worth naming.
        const QString ursache = !wayland.isEmpty() && !WaylandModulDa()
            ? QStringLiteral("WAYLAND_DISPLAY=%1 ist gesetzt, aber Qts Wayland-Modul fehlt "
                             "(Paket qt6-wayland); ")
                  .arg(wayland)
            : QString();
        KeineOberflaeche(ursache +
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

// The icon in its four sizes, read as PNG by the built-in reader: probing
// the format would load every image-format plugin installed.
QIcon Programmsymbol()
{
    QIcon icon;
    for (int seite : {16, 32, 48, 256}) {
        QImageReader leser(QStringLiteral(":/velorin-%1.png").arg(seite), "png");
        leser.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(leser.read()));
    }
    return icon;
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
            QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(Programmsymbol()); });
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
    // The font configuration is read on a second core while the application
    // connects to the display; the window's first text needs it.
    std::thread schriftkonfiguration([] { FcInit(); });
    const QtMessageHandler ausgabe = qInstallMessageHandler(BeimVerbinden);
    QApplication app(argc, argv);
    schriftkonfiguration.join();
    qInstallMessageHandler(ausgabe);
    GibZurueckgehalteneAus(ausgabe);

    LadeQtTexteDeutsch(app);
    // The window class the desktop entry names, whichever name started the
    // program ("velorin" or "Velorin").
    QCoreApplication::setApplicationName(QStringLiteral("Velorin"));
    // Ties the window to its desktop entry and icon in docks and task bars.
    app.setDesktopFileName(QStringLiteral("de.velorin.Velorin"));
    TForm1 form1;
    // The first frame waits for no icon: its images are decoded right after.
    auto* symbol = new SymbolNachErstemBild(&app);
    form1.installEventFilter(symbol);
    // As it is where it fits on the screen, else scrolling inside a window
    // of the screen's size.
    TBildschirmplatz platz(form1);
    platz.Zeige();
    return app.exec();
}
