#include "notes/NotizzettelModell.h"

#include "core/NotizStore.h"
#include "core/Statistik.h"
#include "notes/NotizRegeln.h"
#include "notes/ZettelModell.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

NotizzettelModell::NotizzettelModell(QObject* parent)
    : QObject(parent)
    , m_zone(Statistik::zoneDesNutzers())
{}

void NotizzettelModell::setAblage(NotizStore* ablage)
{
    if (ablage == m_ablage)
        return;
    if (m_ablage)
        disconnect(m_ablage, nullptr, this, nullptr);
    m_ablage = ablage;
    if (m_ablage) {
        connect(m_ablage, &NotizStore::notizenChanged, this, &NotizzettelModell::veroeffentlichen);
        connect(m_ablage, &NotizStore::geladenChanged, this, &NotizzettelModell::listeChanged);
    }
    Q_EMIT ablageChanged();
    veroeffentlichen();
}

bool NotizzettelModell::leer() const
{
    return m_zettel.isEmpty() && (!m_ablage || m_ablage->geladen());
}

void NotizzettelModell::setZone(const QTimeZone& zone)
{
    m_zone = zone;
    veroeffentlichen();
}

void NotizzettelModell::veroeffentlichen()
{
    QVariantList liste;
    if (m_ablage) {
        for (const Notiz& n : m_ablage->notizen()) {
            if (n.art != "zettel"_L1)
                continue;
            // A title of spaces is shown as it is; without a title, the text's first line.
            const NotizRegeln::ZettelZeile zeile = NotizRegeln::zettelZeile(n);
            liste.append(QVariantMap{{u"id"_s, n.id.toString(QUuid::WithoutBraces)},
                                     {u"titel"_s, zeile.text},
                                     {u"ohneTitel"_s, zeile.ohneTitel},
                                     {u"datum"_s, NotizRegeln::zettelDatum(n.datum, m_zone)}});
        }
    }
    // Typing in a scratch note changes no row unless what stands for its title changes.
    if (liste == m_zettel)
        return;
    m_zettel = std::move(liste);
    Q_EMIT listeChanged();
}

QString NotizzettelModell::neu()
{
    if (!m_ablage)
        return {};
    return m_ablage->neu(u"zettel"_s).id.toString(QUuid::WithoutBraces);
}

void NotizzettelModell::loeschen(const QString& id)
{
    if (!m_ablage)
        return;
    Notiz n;
    n.id = QUuid(id);
    if (!n.id.isNull())
        m_ablage->loeschen(n);
}

ZettelModell* NotizzettelModell::blatt(const QString& id)
{
    delete m_blatt;
    m_blatt = new ZettelModell(QUuid(id), m_ablage, this);
    return m_blatt;
}

void NotizzettelModell::blattFreigeben(QObject* blatt)
{
    // The view may still be drawn while it goes: the model stays until the next sheet or the page goes.
    if (auto* modell = qobject_cast<ZettelModell*>(blatt); modell && modell == m_blatt)
        modell->verlassen();
}
