#pragma once

#include "platform/Anmeldeeintrag.h"

/// The login item as an XDG autostart entry: "velmora.desktop" in the user's autostart folder
/// ($XDG_CONFIG_HOME/autostart), starting this program.
class XdgAutostart : public Anmeldeeintrag
{
public:
    /// `programm`: the executable to start; `ordner`: the autostart folder (empty: the user's).
    explicit XdgAutostart(QString programm, QString ordner = {});

    bool registriere() override;

    /// The entry's path.
    QString datei() const;

    /// The value of an `Exec=` key that runs `programm` with `argumente`, each quoted where the
    /// desktop entry rules require it, so any path runs as itself.
    static QString execZeile(const QString& programm, const QStringList& argumente = {});

private:
    QString m_programm;
    QString m_ordner;
};
