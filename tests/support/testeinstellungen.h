// Never the user's settings or folders: while it lives, every QSettings of
// the program is written to a folder of the test, and QStandardPaths gives
// its test folders.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

class Testeinstellungen {
public:
    Testeinstellungen()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner_.path());
    }

    [[nodiscard]] bool Gueltig() const { return ordner_.isValid(); }
    // A file in the settings folder.
    QString Datei(const QString& name) const { return ordner_.filePath(name); }

private:
    QTemporaryDir ordner_;
};
