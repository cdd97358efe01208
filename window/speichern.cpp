// Saving the plot as a picture file, from the plot's context menu or Ctrl+S.
#include "VelorinU.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The settings live under the application id, as the desktop entry does.
const QString Anwendungskennung = QStringLiteral("de.velorin.Velorin");
const QString OrdnerSchluessel = QStringLiteral("Grafik/Ordner");

QString Angefuehrt(const QString& pfad)
{
    return QStringLiteral("„") + QDir::toNativeSeparators(pfad) + QStringLiteral("“");
}

// Why the file could not be opened for writing, in the user's terms where
// the folder explains it, else the system's own words.
QString OeffnenGrund(const QString& datei, const QSaveFile& ziel)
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
    return QStringLiteral("Die Datei ließ sich nicht anlegen (") + ziel.errorString() +
        QStringLiteral(")");
}

}  // namespace

namespace Dialoge {

std::function<QString(QWidget*, const QString&)> Speicherort = [](QWidget* eltern,
                                                                   const QString& ordner) {
    const QString png = QStringLiteral("PNG-Bild (*.png)");
    const QString bmp = QStringLiteral("BMP-Bild (*.bmp)");
    QFileDialog dialog(eltern, QStringLiteral("Grafik speichern"), ordner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({png, bmp});
    dialog.selectNameFilter(png);
    // A name typed without an ending gets the one of the chosen type.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, bmp](const QString& f) {
            dialog.setDefaultSuffix(f == bmp ? QStringLiteral("bmp") : QStringLiteral("png"));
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
    // The rectangle the clipboard button copies, pixel for pixel.
    const QImage bild = GrafikAusschnitt(0, 0, CanvasBreite(), CanvasHoehe());
    const char* format =
        QFileInfo(datei).suffix().compare(QStringLiteral("bmp"), Qt::CaseInsensitive) == 0 ? "BMP"
                                                                                           : "PNG";
    // The picture goes to a temporary file in the same folder, which takes
    // the file's name only when it is complete: a failure leaves no file and
    // an existing one unchanged.
    QSaveFile ziel(datei);
    QString grund;
    if (!ziel.open(QIODevice::WriteOnly)) {
        grund = OeffnenGrund(datei, ziel);
    } else if (!bild.save(&ziel, format)) {
        grund = QStringLiteral("Fehler beim Schreiben des Bildes (") + ziel.errorString() +
            QStringLiteral(")");
        ziel.cancelWriting();
    } else if (!ziel.commit()) {
        grund =
            QStringLiteral("Fehler beim Schreiben (") + ziel.errorString() + QStringLiteral(")");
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
    auto mitTaste = [this](const QString& text, QAbstractButton* knopf) {
        for (const TTastenkuerzel& kuerzel : tastenkuerzel_)
            if (kuerzel.knopf == knopf)
                return text + QLatin1Char('\t') + kuerzel.anzeige;
        return text;
    };
    auto* kopieren =
        new QAction(mitTaste(QStringLiteral("Grafik kopieren"), SpeedButton1), PaintBox1);
    connect(kopieren, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    auto* speichern =
        new QAction(mitTaste(QStringLiteral("Grafik speichern …"), nullptr), PaintBox1);
    connect(speichern, &QAction::triggered, this, [this] { GrafikSpeichernClick(); });
    PaintBox1->addAction(kopieren);
    PaintBox1->addAction(speichern);
    PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
}
