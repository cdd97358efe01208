// A probe for the program as started: a Qt input plugin that the tests load
// into the real program through QT_QPA_GENERIC_PLUGINS=velorinsonde:AUFTRAG
// with QT_PLUGIN_PATH pointing at the folder above generic/. Once the window
// is shown it does its task, writes one line per finding to standard error
// and ends the program with status 0 when all was as expected, else 1.
//
//   deutsch        the fields' context menu is German (Qt's own texts)
//   module:ORDNER  saves the plot as ORDNER/bild.svg through the real save
//                  dialog and opens the print dialog, then names the module
//                  files the program has mapped
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void Melde(const QString& zeile)
{
    std::fprintf(stderr, "Sonde: %s\n", zeile.toLocal8Bit().constData());
}

QWidget* Fenster()
{
    // On a small screen the window sits in a scrolling window of its own.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("Form1") && w->isVisible())
            return w;
    return nullptr;
}

bool Deutsch(QWidget* fenster)
{
    auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("Editz1Re"));
    if (!feld) {
        Melde(QStringLiteral("Editz1Re fehlt"));
        return false;
    }
    const QPoint p(10, 5);
    QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, p, feld->mapToGlobal(p));
    QApplication::sendEvent(feld, &rechtsklick);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menue) {
        Melde(QStringLiteral("kein Kontextmenü"));
        return false;
    }
    QStringList texte;
    for (QAction* aktion : menue->actions())
        if (!aktion->isSeparator() && aktion->isVisible())
            texte << aktion->text()
                         .remove(QLatin1Char('&'))
                         .replace(QLatin1Char('\t'), QLatin1Char(' '));
    // At once: the program ends right after, before a deferred delete.
    delete menue;
    const QStringList deutsch{QStringLiteral("Rückgängig Strg+Z"),
        QStringLiteral("Wiederherstellen Strg+Y"),
        QStringLiteral("Ausschneiden Strg+X"),
        QStringLiteral("Kopieren Strg+C"),
        QStringLiteral("Einfügen Strg+V"),
        QStringLiteral("Löschen"),
        QStringLiteral("Alles auswählen Strg+A")};
    Melde(QStringLiteral("Kontextmenü: ") + texte.join(QStringLiteral(" | ")));
    return texte == deutsch;
}

// Runs on every modal dialog that opens while `tu` runs: the save dialog
// gets the file, the print dialog is cancelled, a box is noted and closed.
bool Module(QWidget* fenster, const QString& ordner)
{
    QStringList kaesten;
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        if (auto* kasten = qobject_cast<QMessageBox*>(dialog)) {
            kaesten << kasten->text();
            kasten->close();
        } else if (auto* dateidialog = qobject_cast<QFileDialog*>(dialog)) {
            // Typed into the name field as the user does: selectFile() leaves
            // the field alone while it has the focus, which it has whenever
            // the dialog is the active window.
            dateidialog->setDirectory(ordner);
            auto* name = dateidialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                kaesten << QStringLiteral("Dateidialog ohne Namensfeld");
                QMetaObject::invokeMethod(dateidialog, "reject", Qt::QueuedConnection);
                return;
            }
            name->setText(QStringLiteral("bild.svg"));
            QMetaObject::invokeMethod(dateidialog, "accept", Qt::QueuedConnection);
        } else if (auto* andere = qobject_cast<QDialog*>(dialog)) {
            QMetaObject::invokeMethod(andere, "reject", Qt::QueuedConnection);
        }
    });
    uhr.start();
    // The plot's context menu entry and the action behind Strg+P, as the
    // user's right click and key would trigger them.
    QAction* speichern = nullptr;
    QAction* drucken = nullptr;
    QList<QAction*> aktionen = fenster->actions();
    for (QWidget* w : fenster->findChildren<QWidget*>())
        aktionen += w->actions();
    for (QAction* a : std::as_const(aktionen)) {
        if (a->text().startsWith(QLatin1String("Grafik speichern")))
            speichern = a;
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P))
            drucken = a;
    }
    if (!speichern || !drucken) {
        Melde(QStringLiteral("„Grafik speichern …“ oder Strg+P fehlt"));
        return false;
    }
    speichern->trigger();
    drucken->trigger();
    uhr.stop();
    for (const QString& k : std::as_const(kaesten))
        Melde(QStringLiteral("Kasten: ") + k);
    QFile karte(QStringLiteral("/proc/self/maps"));
    if (!karte.open(QIODevice::ReadOnly)) {
        Melde(QStringLiteral("/proc/self/maps nicht lesbar"));
        return false;
    }
    QStringList module;
    for (const QByteArray& zeile : karte.readAll().split('\n')) {
        const qsizetype pfad = zeile.indexOf('/');
        if (pfad >= 0 && (zeile.contains("/velorin_svg") || zeile.contains("/velorin_druck"))) {
            const QString datei = QString::fromLocal8Bit(zeile.mid(pfad));
            if (!module.contains(datei))
                module << datei;
        }
    }
    for (const QString& m : std::as_const(module))
        Melde(QStringLiteral("Modul: ") + m);
    return kaesten.isEmpty() && module.size() == 2;
}

class Sonde : public QObject {
public:
    explicit Sonde(QString auftrag) : auftrag_(std::move(auftrag))
    {
        // The window exists and is shown inside the event loop, after
        // main's start-up.
        auto* uhr = new QTimer(this);
        uhr->setInterval(50);
        connect(uhr, &QTimer::timeout, this, [this, uhr] {
            QWidget* fenster = Fenster();
            if (!fenster)
                return;
            uhr->stop();
            bool gut = false;
            if (auftrag_ == QLatin1String("deutsch"))
                gut = Deutsch(fenster);
            else if (auftrag_.startsWith(QLatin1String("module:")))
                gut = Module(fenster, auftrag_.mid(7));
            else
                Melde(QStringLiteral("unbekannter Auftrag ") + auftrag_);
            Melde(gut ? QStringLiteral("gut") : QStringLiteral("FEHLER"));
            QCoreApplication::exit(gut ? 0 : 1);
        });
        uhr->start();
    }

private:
    QString auftrag_;
};

}  // namespace

class VelorinSonde : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "sonde.json")
public:
    QObject* create(const QString& name, const QString& auftrag) override
    {
        if (name != QLatin1String("velorinsonde"))
            return nullptr;
        return new Sonde(auftrag);
    }
};

#include "sonde.moc"
