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
    if (m_ablage) {
        for (const Notiz& n : m_ablage->notizen()) {
            if (n.id == id) {
                m_notiz = n;
                break;
            }
        }
    }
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
    // Both store calls find nothing for a note removed meanwhile: it is not written back.
    if (s.loeschen)
        m_ablage->loeschen(s.notiz);
    else
        m_ablage->aktualisieren(s.notiz);
}

void ZettelModell::gezeigt()
{
    m_wache->gezeigt();
}

void ZettelModell::verlassen()
{
    m_wache->verlassen();
}
