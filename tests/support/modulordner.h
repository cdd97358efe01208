// Where a program of the build tree looks for a module first: the module
// folder at the same place relative to every program of the tree.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

inline QString ImModulordner(const QString& datei)
{
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/velorin/") + datei);
}
