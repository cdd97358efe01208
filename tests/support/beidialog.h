// Drives a modal dialog that the code under test opens and waits on.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs schritt on the modal dialog on top, every 10 ms, until schritt
// returns true; after five seconds it stops and closes the dialogs, so that
// a test never hangs on one. The timers belong to eigner.
inline void BeiDialog(QObject* eigner, const std::function<bool(QWidget*)>& schritt)
{
    auto* uhr = new QTimer(eigner);
    uhr->setInterval(10);
    QObject::connect(uhr, &QTimer::timeout, eigner, [uhr, schritt] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && schritt(dialog))
            uhr->stop();
    });
    uhr->start();
    QTimer::singleShot(5000, eigner, [uhr] {
        if (!uhr->isActive())
            return;
        uhr->stop();
        while (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
}
