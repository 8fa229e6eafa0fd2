#include "app/Befehlszeile.h"

#include "core/Files.h"
#include "shell/Fehlerkarte.h"

Befehlszeile::Befehlszeile(const QStringList& argumente)
    // The program's own name is no switch, nor a switch's value.
    : m_argumente(argumente.mid(1))
{}

QString Befehlszeile::name(Schalter schalter)
{
    return rawValue(schalter);
}

bool Befehlszeile::hat(Schalter schalter) const
{
    return m_argumente.contains(name(schalter));
}

std::optional<QString> Befehlszeile::wert(Schalter schalter) const
{
    const qsizetype stelle = m_argumente.indexOf(name(schalter));
    if (stelle < 0 || stelle + 1 >= m_argumente.size())
        return std::nullopt;
    return m_argumente.at(stelle + 1);
}

QList<Befehlszeile::Schalter> Befehlszeile::gegeben() const
{
    QList<Schalter> liste;
    for (const Schalter schalter : allCases<Schalter>()) {
        if (hat(schalter))
            liste.append(schalter);
    }
    return liste;
}

QStringList Befehlszeile::weiterzugeben(QStringList argumente)
{
    // The value `wert` reads: the argument after the first "--fehler" past the program's name.
    const qsizetype stelle = argumente.indexOf(name(Schalter::fehler), 1);
    if (stelle > 0 && stelle + 1 < argumente.size())
        argumente[stelle + 1] = Fehlerkarte::gekuerzt(argumente.at(stelle + 1));
    return argumente;
}

QStringList Befehlszeile::erkennungsdateien(const QString& wert)
{
    QStringList namen = wert.split(u',', Qt::SkipEmptyParts);
    namen.removeIf([](const QString& name) { return !files::isPlainFileName(name); });
    return namen;
}
