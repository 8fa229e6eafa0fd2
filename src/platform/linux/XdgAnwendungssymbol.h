#pragma once

#include "platform/Anwendungssymbol.h"

#include <QStringList>

/// Application icons from the desktop entries: the id is a desktop id, looked up as "<id>.desktop" in
/// the `applications` folders of the XDG data folders (first folder wins). Only `Icon=` is read: an
/// absolute path to an image, or a name in the icon theme ("hicolor" when the desktop names none).
/// Ids of anything but letters, digits, '.', '_' and '-' are not looked up. Main thread.
class XdgAnwendungssymbol : public Anwendungssymbol
{
public:
    /// Over the data folders `datenOrdner`; empty stands for `xdgDatenOrdner()`, read at each look-up.
    explicit XdgAnwendungssymbol(QStringList datenOrdner = {});

    QIcon symbol(const QString& id) const override;

    /// Whether `id` may be looked up: not empty, only [A-Za-z0-9._-], and no "." or ".." alone.
    static bool zulaessig(const QString& id);

private:
    QStringList m_datenOrdner;
};
