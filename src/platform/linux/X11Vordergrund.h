#pragma once

#include "platform/Vordergrund.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>

/// A desktop entry (`.desktop` file) of an application.
struct DesktopEintrag {
    QString id;   ///< the desktop id: the path below `applications/`, '/' as '-', without ".desktop"
    QString name; ///< `Name[de]=`, else `Name=`; may be empty

    bool operator==(const DesktopEintrag&) const = default;
};

/// The XDG data folders in order of precedence: XDG_DATA_HOME, then XDG_DATA_DIRS, with their defaults.
QStringList xdgDatenOrdner();

/// The keys of the [Desktop Entry] group of the file at `pfad`, values unescaped; the first of a
/// repeated key counts. Empty when the file cannot be read.
QHash<QString, QString> leseEintragsgruppe(const QString& pfad);

/// The desktop entry of a window with WM_CLASS `instanz`/`klasse`, from the `applications` folders of
/// `datenOrdner` (first folder wins for an id): first one whose `StartupWMClass=` is the class or the
/// instance, then one whose file name (or its last dotted part) is the instance or the class, all
/// compared without case. None when nothing fits.
std::optional<DesktopEintrag> findeDesktopEintrag(const QString& instanz, const QString& klasse,
                                                  const QStringList& datenOrdner);

/// The frontmost application on an X11 desktop, from EWMH properties and the input focus, on a
/// connection of its own. Without an X server there is none. Main thread.
class X11Vordergrund : public Vordergrund
{
public:
    X11Vordergrund();
    ~X11Vordergrund() override;

    std::optional<Anwendung> vorne() override;
    bool istAktiv(const Anwendung& anwendung) override;
    void aktiviere(const Anwendung& anwendung) override;

private:
    struct Verbindung;
    std::optional<DesktopEintrag> eintrag(const QString& instanz, const QString& klasse);

    std::unique_ptr<Verbindung> m_verbindung;
    // Looked up once per WM_CLASS for the run.
    QHash<QString, std::optional<DesktopEintrag>> m_eintraege;
};
