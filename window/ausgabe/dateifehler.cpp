/*
 * Turns a failed file operation into a German reason and names paths for the error boxes.
 * Dateifehler first looks the error number up in a table of its own words; only when the number is
 * 0 does the file's kind of error decide the text, and an unknown number is reported by its value.
 */
#include "dateifehler.h"

#include <QDir>

#include <cerrno>

namespace {

// The causes a pupil's save can meet, in the words of a German desktop.
const char* Worte(int fehlernummer)
{
    // Several numbers share one text where the difference means nothing to the user, as EACCES and
    // EPERM.
    switch (fehlernummer) {
    case ENOENT:
        return "Datei oder Ordner nicht gefunden";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung";
    case ENOSPC:
        return "Datenträger voll";
    case EDQUOT:
        return "Speicherplatzkontingent ausgeschöpft";
    // The size limit of the file system or of the program's own files.
    case EFBIG:
        return "Datei zu groß";
    case EROFS:
        return "Datenträger nur lesbar";
    case EIO:
        return "Ein-/Ausgabefehler des Datenträgers";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner";
    case EISDIR:
        return "Unter diesem Namen gibt es einen Ordner";
    case ENAMETOOLONG:
        return "Dateiname zu lang";
    case ELOOP:
        return "Zu viele symbolische Verknüpfungen im Pfad";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien";
    case ENOMEM:
        return "Zu wenig Arbeitsspeicher";
    case EBUSY:
    case ETXTBSY:
        return "Datei wird gerade benutzt";
    case EEXIST:
        return "Datei gibt es schon";
    case EXDEV:
        return "Ziel liegt auf einem anderen Datenträger";
    case EINTR:
        return "Vorgang vom System unterbrochen";
    // Null tells Dateifehler that this number has no words here.
    default:
        return nullptr;
    }
}

// Where the failing call left no error number, only the kind is known.
QString NachArt(QFileDevice::FileError art)
{
    switch (art) {
    case QFileDevice::WriteError:
        return QStringLiteral("Fehler beim Schreiben auf den Datenträger");
    case QFileDevice::ResourceError:
        return QStringLiteral("Datenträger voll oder zu wenig Systemmittel");
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei ließ sich nicht öffnen");
    case QFileDevice::RenameError:
        return QStringLiteral("Die fertige Datei ließ sich nicht umbenennen");
    case QFileDevice::RemoveError:
        return QStringLiteral("Die Datei ließ sich nicht entfernen");
    case QFileDevice::ResizeError:
        return QStringLiteral("Die Dateigröße ließ sich nicht ändern");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Keine Berechtigung");
    case QFileDevice::AbortError:
        return QStringLiteral("Abgebrochen");
    // Every other kind, among them UnspecifiedError, gets a text that claims no cause.
    default:
        return QStringLiteral("Das System nennt keinen Grund");
    }
}

}  // namespace

QString Dateifehler(int fehlernummer, QFileDevice::FileError art)
{
    // The error number goes before the kind: ENOSPC with WriteError reads "Datenträger voll". A
    // number without words, such as 5000, gives "Systemfehler Nummer 5000" and the kind is not
    // used.
    if (const char* worte = Worte(fehlernummer))
        return QString::fromUtf8(worte);
    if (fehlernummer == 0)
        return NachArt(art);
    return QStringLiteral("Systemfehler Nummer ") + QString::number(fehlernummer);
}

QString Angefuehrt(const QString& pfad)
{
    // On Windows "C:/a/b.pdf" becomes „C:\a\b.pdf“.
    return QStringLiteral("„") + QDir::toNativeSeparators(pfad) + QStringLiteral("“");
}
