#pragma once

#include <QObject>
#include <QString>

/// The report that a file of the user's could not be read and was kept aside (`files::keepAside`,
/// `files::keepCopyAside`) before a save replaced what it held: nothing is lost, but the user must
/// learn it and where the file is now. The stores report here; the shell shows it.
class Beiseite : public QObject
{
    Q_OBJECT

public:
    /// The program's one instance, created on first use from any thread; it lives on the main thread.
    static Beiseite* geteilt();

    /// `datei` could not be read and lies at `kopie` now: sent as `beiseiteGelegt`. Any thread.
    static void melden(const QString& datei, const QString& kopie);

    /// What the user reads: "„config.json“ ließ sich nicht lesen und liegt jetzt beiseite als
    /// „config.unlesbar-20261216-101500.json“ in ~/.local/share/Nufo."
    static QString satz(const QString& datei, const QString& kopie);

Q_SIGNALS:
    /// From the thread that saved.
    void beiseiteGelegt(const QString& datei, const QString& kopie);

private:
    Beiseite() = default;
};
