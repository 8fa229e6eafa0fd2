#include "notes/ZettelModell.h"

#include "core/NotizStore.h"
#include "notes/NotizRegeln.h"
#include "notes/Sichtwache.h"

ZettelModell::ZettelModell(const QUuid& id, NotizStore* ablage, QObject* parent)
    : QObject(parent)
    , m_ablage(ablage)
    , m_wache(std::make_unique<Sichtwache>([this] { sichern(); }))
{
    m_notiz.id = id;
    m_notiz.art = QStringLiteral("zettel");
    if (const Notiz* gespeichert = m_ablage ? m_ablage->finde(id) : nullptr)
        m_notiz = *gespeichert;
}

ZettelModell::~ZettelModell()
{
    m_wache->verlassen();
}

void ZettelModell::setTitel(const QString& titel)
{
    if (titel == m_notiz.titel)
        return;
    m_notiz.titel = titel;
    Q_EMIT notizChanged();
}

void ZettelModell::setGedanken(const QString& gedanken)
{
    if (gedanken == m_notiz.gedanken)
        return;
    m_notiz.gedanken = gedanken;
    Q_EMIT notizChanged();
}

void ZettelModell::sichern()
{
    if (!m_ablage)
        return;
    const NotizRegeln::Sicherung s = NotizRegeln::zettelSichern(m_notiz);
    // A note the user deleted meanwhile stays deleted; one another editor removed as empty comes
    // back with what was typed here.
    if (s.loeschen)
        m_ablage->leerEntfernen(s.notiz);
    else
        m_ablage->bewahren(s.notiz);
}

void ZettelModell::gezeigt()
{
    m_wache->gezeigt();
}

void ZettelModell::verlassen()
{
    m_wache->verlassen();
}
