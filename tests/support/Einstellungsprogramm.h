#pragma once

// The desktop's settings program ("gnome-control-center") as a script first in PATH while it
// lives, which notes the arguments it was started with.
#include "support/TempHome.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>

#include <memory>

class Einstellungsprogramm
{
public:
    /// Writes the script into `ordner` (made if missing) and puts that folder first in PATH.
    explicit Einstellungsprogramm(const QString& ordner)
        : m_marke(ordner + QStringLiteral("/aufgerufen"))
    {
        const QString programm = ordner + QStringLiteral("/gnome-control-center");
        m_bereit = QDir().mkpath(ordner);
        TempHome::write(programm, "#!/bin/sh\necho \"$@\" > '" + m_marke.toUtf8() + "'\n");
        m_bereit = m_bereit && QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_pfad = std::make_unique<Umgebung>("PATH", ordner.toUtf8() + ':' + qgetenv("PATH"));
    }

    /// Whether the script is in place.
    bool bereit() const { return m_bereit; }
    /// Whether it was started and has noted its arguments.
    bool aufgerufen() const { return QFile::exists(m_marke) && !TempHome::read(m_marke).isEmpty(); }
    /// The arguments of its last start, as one line.
    QByteArray argumente() const { return TempHome::read(m_marke).trimmed(); }

private:
    QString m_marke;
    bool m_bereit = false;
    std::unique_ptr<Umgebung> m_pfad;
};
