#pragma once

#include "platform/Anmeldeeintrag.h"

/// The login item as an XDG autostart entry: "velmora.desktop" in the user's autostart folder
/// ($XDG_CONFIG_HOME/autostart), starting this program, or the AppImage it was started from
/// ($APPIMAGE, when that names a file).
class XdgAutostart : public Anmeldeeintrag
{
public:
    /// `programm`: the executable to start; `ordner`: the autostart folder (empty: the user's).
    explicit XdgAutostart(QString programm, QString ordner = {});

    bool registriere() override;
    /// Deletes our entry; when the system's autostart folders ($XDG_CONFIG_DIRS) hold one of the
    /// same name, writes an entry with `Hidden=true` in its place, which hides that one.
    bool entferne() override;

    /// The entry's path.
    QString datei() const;

    /// The value of an `Exec=` key that runs `programm` with `argumente`, each quoted where the
    /// desktop entry rules require it, so any path runs as itself.
    /// A program whose path holds `%` is started through `env`: desktop launchers look for the
    /// program by its path before the field codes are expanded, so "%%" alone would not be found.
    static QString execZeile(const QString& programm, const QStringList& argumente = {});

    /// What the entry starts: $APPIMAGE when that names a file, else `programm`.
    static QString startprogramm(const QString& programm);

private:
    bool schreibe(const QString& inhalt) const;
    /// Whether an autostart folder of the system holds an entry of our name.
    static bool systemEintrag();

    QString m_programm;
    QString m_ordner;
};
