#include "shell/Befehlszeile.h"

#include "core/Files.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array alleSchalter{
    Befehlszeile::Schalter::einrichtung,
    Befehlszeile::Schalter::notiz,
    Befehlszeile::Schalter::zettel,
    Befehlszeile::Schalter::politurtest,
    Befehlszeile::Schalter::erkennungsvergleich,
    Befehlszeile::Schalter::selbsttest,
    Befehlszeile::Schalter::titel,
    Befehlszeile::Schalter::meldung,
    Befehlszeile::Schalter::kalender,
    Befehlszeile::Schalter::kalenderbericht,
    Befehlszeile::Schalter::fehler,
};

} // namespace

Befehlszeile::Befehlszeile(const QStringList& argumente)
    // The program's own name is no switch, nor a switch's value.
    : m_argumente(argumente.mid(1))
{}

QString Befehlszeile::name(Schalter schalter)
{
    switch (schalter) {
    case Schalter::einrichtung:
        return u"--einrichtung"_s;
    case Schalter::notiz:
        return u"--notiz"_s;
    case Schalter::zettel:
        return u"--zettel"_s;
    case Schalter::politurtest:
        return u"--politurtest"_s;
    case Schalter::erkennungsvergleich:
        return u"--erkennungsvergleich"_s;
    case Schalter::selbsttest:
        return u"--selbsttest"_s;
    case Schalter::titel:
        return u"--titel"_s;
    case Schalter::meldung:
        return u"--meldung"_s;
    case Schalter::kalender:
        return u"--kalender"_s;
    case Schalter::kalenderbericht:
        return u"--kalenderbericht"_s;
    case Schalter::fehler:
        return u"--fehler"_s;
    }
    return {};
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
    for (const Schalter schalter : alleSchalter) {
        if (hat(schalter))
            liste.append(schalter);
    }
    return liste;
}

QStringList Befehlszeile::erkennungsdateien(const QString& wert)
{
    QStringList namen = wert.split(u',', Qt::SkipEmptyParts);
    namen.removeIf([](const QString& name) { return !files::isPlainFileName(name); });
    return namen;
}
