#include "onboarding/Einrichtung.h"

#include "onboarding/EinrichtungRegeln.h"

#include <QMetaEnum>

namespace {

std::shared_ptr<Zeitgeber>& einrichtungsUhr()
{
    static std::shared_ptr<Zeitgeber> geteilt = Zeitgeber::echt();
    return geteilt;
}

// The enumerators are capitalised; a step's name is its lower-case form.
QMetaEnum schrittNamen()
{
    return QMetaEnum::fromType<Einrichtung::Schritt>();
}

} // namespace

Einrichtung::Einrichtung(QObject* parent)
    : QObject(parent)
    , m_zeit(einrichtungsUhr())
{}

Einrichtung::~Einrichtung() = default;

void Einrichtung::setZeitgeber(std::shared_ptr<Zeitgeber> zeit)
{
    einrichtungsUhr() = zeit ? std::move(zeit) : Zeitgeber::echt();
}

std::optional<Einrichtung::Schritt> Einrichtung::ausName(const QString& name)
{
    if (name.isEmpty() || !name.front().isLower())
        return std::nullopt;
    QString gross = name;
    gross[0] = gross[0].toUpper();
    bool ok = false;
    const int roh = schrittNamen().keyToValue(gross.toLatin1().constData(), &ok);
    return ok ? ausRoh(roh) : std::nullopt;
}

std::optional<Einrichtung::Schritt> Einrichtung::ausRoh(int roh)
{
    if (roh < 0 || roh >= einrichtung::schrittZahl)
        return std::nullopt;
    return Schritt(roh);
}

QString Einrichtung::ab() const
{
    QString name = QString::fromLatin1(schrittNamen().valueToKey(m_start));
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

void Einrichtung::setAb(const QString& name)
{
    if (m_bewegt)
        return;
    const int roh = ausName(name).value_or(Willkommen);
    if (roh == m_start && roh == m_schritt)
        return;
    m_start = roh;
    setzeSchritt(roh);
}

int Einrichtung::kapitel() const
{
    return einrichtung::kapitel(m_schritt).value_or(0);
}

QStringList Einrichtung::kapitelNamen() const
{
    return einrichtung::kapitelNamen();
}

double Einrichtung::fortschritt() const
{
    return einrichtung::fortschritt(m_schritt).value_or(0);
}

bool Einrichtung::dunkel() const
{
    return einrichtung::dunkel(m_schritt);
}

void Einrichtung::weiter(int roh)
{
    if (!ausRoh(roh))
        return;
    m_bewegt = true;
    setzeSchritt(roh);
}

void Einrichtung::zurueck()
{
    if (!zurueckMoeglich())
        return;
    weiter(m_schritt - 1);
}

void Einrichtung::ueberspringen()
{
    if (ueberspringbar())
        Q_EMIT fertig();
}

void Einrichtung::loslegen()
{
    Q_EMIT fertig();
}

void Einrichtung::setzeSchritt(int roh)
{
    m_schritt = roh;
    Q_EMIT schrittChanged();
}
