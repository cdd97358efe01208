// Saving the plot as a picture file, from the plot's context menu or Ctrl+S.
#include "VelorinU.h"
#include "dateifehler.h"
#include "export.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

namespace {

// The settings live under the application id, as the desktop entry does.
const QString Anwendungskennung = QStringLiteral("de.velorin.Velorin");
const QString OrdnerSchluessel = QStringLiteral("Grafik/Ordner");

// Runs one step of the save; when it fails, `fehlernummer` is what it left
// in errno, read before anything else can change it (0 when it left none).
template <class Aufgabe>
bool Gelingt(Aufgabe aufgabe, int& fehlernummer)
{
    errno = 0;
    if (aufgabe())
        return true;
    fehlernummer = errno;
    return false;
}

// Why the file could not be opened for writing, in the user's terms where
// the folder explains it, else the system's error in German.
QString OeffnenGrund(const QString& datei, const QSaveFile& ziel, int fehlernummer)
{
    const QFileInfo info(datei);
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.exists())
        return QStringLiteral("Den Ordner ") + Angefuehrt(ordner.filePath()) +
            QStringLiteral(" gibt es nicht");
    if (!ordner.isDir())
        return Angefuehrt(ordner.filePath()) + QStringLiteral(" ist kein Ordner");
    if (info.isDir())
        return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("Die vorhandene Datei ist schreibgeschützt");
    if (!ordner.isWritable())
        return QStringLiteral("Keine Schreibberechtigung im Ordner ") +
            Angefuehrt(ordner.filePath());
    return QStringLiteral("Die Datei ließ sich nicht anlegen (") +
        Dateifehler(fehlernummer, ziel.error()) + QStringLiteral(")");
}

}  // namespace

namespace Dialoge {

std::function<QString(QWidget*, const QString&)> Speicherort = [](QWidget* eltern,
                                                                   const QString& ordner) {
    QStringList filter;
    for (const TDateityp& typ : Dateitypen)
        filter << QString::fromUtf8(typ.filter);
    QFileDialog dialog(eltern, QStringLiteral("Grafik speichern"), ordner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filter);
    dialog.selectNameFilter(filter.constFirst());
    // A name typed without an ending gets the one of the chosen type.
    dialog.setDefaultSuffix(QString::fromLatin1(Dateitypen[0].endung));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filter](const QString& f) {
            const auto i = static_cast<std::size_t>(std::max<qsizetype>(0, filter.indexOf(f)));
            dialog.setDefaultSuffix(QString::fromLatin1(Dateitypen[i].endung));
        });
    dialog.selectFile(QStringLiteral("Grafik.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
};

}  // namespace Dialoge

void TForm1::GrafikSpeichernClick()
{
    Ausfuehren([this] {
        QSettings einstellungen(Anwendungskennung);
        const QString ordner =
            einstellungen
                .value(OrdnerSchluessel,
                    QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                .toString();
        const QString datei = Dialoge::Speicherort(this, ordner);
        if (datei.isEmpty())
            return;
        // Only a folder that took a picture is offered next time.
        if (SpeichereGrafik(datei))
            einstellungen.setValue(OrdnerSchluessel, QFileInfo(datei).absolutePath());
    });
}

bool TForm1::SpeichereGrafik(const QString& datei)
{
    // The picture goes to a temporary file in the same folder, which takes
    // the file's name only when it is complete: a failure leaves no file and
    // an existing one unchanged.
    QSaveFile ziel(datei);
    QString grund, schreibgrund;
    int nummer = 0;
    if (!Gelingt([&] { return ziel.open(QIODevice::WriteOnly); }, nummer)) {
        grund = OeffnenGrund(datei, ziel, nummer);
    } else if (!Gelingt(
                   [&] { return SchreibeGrafik(ziel, FormatAusName(datei), *this, schreibgrund); },
                   nummer) ||
        // The rest of the buffer is written here: a write cut short while
        // commit() empties it goes unreported (QTBUG-75077), and the short
        // file would replace the old one.
        !Gelingt([&] { return ziel.flush(); }, nummer)) {
        grund = schreibgrund;
        if (grund.isEmpty())
            grund = QStringLiteral("Fehler beim Schreiben des Bildes (") +
                Dateifehler(nummer, ziel.error()) + QStringLiteral(")");
        ziel.cancelWriting();
    } else if (!Gelingt([&] { return ziel.commit(); }, nummer)) {
        grund = QStringLiteral("Fehler beim Schreiben (") + Dateifehler(nummer, ziel.error()) +
            QStringLiteral(")");
    }
    if (grund.isEmpty())
        return true;
    Dialoge::Fehler(Dialoge::MitPunkt(QStringLiteral("Die Datei ") + Angefuehrt(datei) +
        QStringLiteral(" konnte nicht gespeichert werden: ") + grund));
    return false;
}

// The plot's context menu: copy as the clipboard button does, and save. The
// key each entry shares with its shortcut stands beside it.
void TForm1::RichteKontextmenueEin()
{
    auto mitTaste = [this](const QString& text, const Tastenbefehl& befehl) {
        for (const TTastenkuerzel& kuerzel : tastenkuerzel_)
            if (kuerzel.befehl == befehl)
                return text + QLatin1Char('\t') + kuerzel.anzeige;
        return text;
    };
    auto* kopieren =
        new QAction(mitTaste(QStringLiteral("Grafik kopieren"), SpeedButton1), PaintBox1);
    connect(kopieren, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    auto* speichern = new QAction(
        mitTaste(QStringLiteral("Grafik speichern …"), &TForm1::GrafikSpeichernClick), PaintBox1);
    connect(speichern, &QAction::triggered, this, [this] { GrafikSpeichernClick(); });
    PaintBox1->addAction(kopieren);
    PaintBox1->addAction(speichern);
    PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
}
