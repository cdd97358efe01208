// Why a file could not be written, in German words whatever the locale: the
// system's own texts (strerror, QFileDevice::errorString) follow the locale
// and are English under C, but every text of this window is German.
#pragma once

#include <QFileDevice>
#include <QString>

// The reason for the error number the failing call left in errno (0 when
// it left none) and the kind of error the file reported. An error number
// without words of its own still gives a true statement with its number.
QString Dateifehler(int fehlernummer, QFileDevice::FileError art);

// A path as the error boxes name it: in German quotation marks, with the
// system's separators.
QString Angefuehrt(const QString& pfad);
