#include "notes/MitschreiberModell.h"

#include "core/Mitternacht.h"
#include "core/NotizStore.h"
#include "core/Statistik.h"
#include "core/UserDefaults.h"
#include "meetings/Mitschreiber.h"
#include "notes/MitschreiberRegeln.h"

#include <QSet>
#include <QTimer>
#include <QVariantMap>

using namespace Qt::StringLiterals;

MitschreiberModell::MitschreiberModell(QObject* parent)
    : MitschreiberModell(
        Zeitgeber::echt(), [] { return QDateTime::currentDateTime(); }, Statistik::zoneDesNutzers(), parent)
{}

MitschreiberModell::MitschreiberModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt,
                                       QTimeZone zone, QObject* parent)
    : QObject(parent)
    , m_zeitgeber(std::move(zeitgeber))
    , m_jetzt(std::move(jetzt))
    , m_zone(std::move(zone))
{
    planeMitternacht();
}

MitschreiberModell::~MitschreiberModell()
{
    m_mitternacht.absagen();
}

void MitschreiberModell::setAblage(NotizStore* ablage)
{
    if (ablage == m_ablage)
        return;
    if (m_ablage)
        disconnect(m_ablage, nullptr, this, nullptr);
    m_ablage = ablage;
    m_klein.clear();
    if (m_ablage) {
        connect(m_ablage, &NotizStore::notizenChanged, this, &MitschreiberModell::veroeffentlichen);
        // The end of the reading changes only whether an empty list means no notes: the rows are
        // rebuilt only when the notes read change them, not under a click on one.
        connect(m_ablage, &NotizStore::geladenChanged, this, &MitschreiberModell::leerChanged);
    }
    Q_EMIT teileChanged();
    veroeffentlichen();
}

void MitschreiberModell::setSchreiber(Mitschreiber* schreiber)
{
    if (schreiber == m_schreiber)
        return;
    if (m_schreiber)
        disconnect(m_schreiber, nullptr, this, nullptr);
    m_schreiber = schreiber;
    // The recorded note's trash button follows the recording.
    if (m_schreiber) {
        connect(m_schreiber, &Mitschreiber::laeuftChanged, this, &MitschreiberModell::veroeffentlichen);
        connect(m_schreiber, &Mitschreiber::notizIDChanged, this, &MitschreiberModell::veroeffentlichen);
    }
    Q_EMIT teileChanged();
    veroeffentlichen();
}

void MitschreiberModell::setFrage(const QString& frage)
{
    if (frage == m_frage)
        return;
    m_frage = frage;
    Q_EMIT frageChanged();
    veroeffentlichen();
}

bool MitschreiberModell::hatKlein(const Notiz& notiz) const
{
    const auto it = m_klein.constFind(notiz.id);
    const auto gleich = [](const QString& a, const QString& b) { return a.isSharedWith(b) || a == b; };
    return it != m_klein.cend() && gleich(it->quelle.titel, notiz.titel)
        && gleich(it->quelle.mitschrift, notiz.mitschrift)
        && gleich(it->quelle.zusammenfassung, notiz.zusammenfassung) && gleich(it->quelle.gedanken, notiz.gedanken);
}

const std::array<QString, 4>& MitschreiberModell::kleinFuer(const Notiz& notiz)
{
    // Lower-casing two hours of transcript on every key would cost more than the search itself:
    // each note's lower-cased texts are kept until the note changes.
    if (!hatKlein(notiz)) {
        m_klein.insert(notiz.id, Klein{notiz,
                                       {notiz.titel.toLower(), notiz.mitschrift.toLower(),
                                        notiz.zusammenfassung.toLower(), notiz.gedanken.toLower()}});
    }
    return m_klein.find(notiz.id)->felder;
}

void MitschreiberModell::vorbereiten()
{
    if (m_vorbereitung)
        return;
    m_vorbereitung = true;
    QTimer::singleShot(0, this, &MitschreiberModell::vorbereitenSchritt);
}

void MitschreiberModell::vorbereitenSchritt()
{
    m_vorbereitung = false;
    if (!m_ablage)
        return;
    // The page opens at once and stays responsive; by the user's first key the texts are ready.
    const QList<Notiz> notizen = m_ablage->notizen();
    for (const Notiz& n : notizen) {
        if (n.art == "mitschrift"_L1 && !hatKlein(n)) {
            kleinFuer(n);
            vorbereiten();
            return;
        }
    }
    // All ready: what belongs to deleted notes goes.
    QSet<QUuid> da;
    for (const Notiz& n : notizen)
        da.insert(n.id);
    m_klein.removeIf([&da](const auto& eintrag) { return !da.contains(eintrag.key()); });
}

void MitschreiberModell::veroeffentlichen()
{
    QList<Notiz> treffer;
    if (m_ablage) {
        const QString gesucht = MitschreiberRegeln::suchtext(m_frage);
        for (const Notiz& n : m_ablage->notizen()) {
            if (n.art != "mitschrift"_L1)
                continue;
            if (gesucht.isEmpty() || MitschreiberRegeln::enthaelt(kleinFuer(n), gesucht))
                treffer.append(n);
        }
    }
    const QDate heute = m_jetzt().toTimeZone(m_zone).date();
    const std::optional<QUuid> aufgenommen =
        m_schreiber && m_schreiber->laeuft() ? m_schreiber->notizID() : std::nullopt;
    QVariantList gruppen;
    for (const MitschreiberRegeln::Tag& tag : MitschreiberRegeln::gruppen(treffer, m_zone)) {
        QVariantList zeilen;
        for (const Notiz& n : tag.eintraege) {
            zeilen.append(QVariantMap{
                {u"id"_s, n.id.toString(QUuid::WithoutBraces)},
                {u"titel"_s, n.titel.isEmpty() ? u"Ohne Titel"_s : n.titel},
                {u"zeit"_s, MitschreiberRegeln::uhrzeit(n.datum, m_zone)},
                {u"marke"_s, rawValue(MitschreiberRegeln::marke(n))},
                {u"loeschbar"_s, aufgenommen != n.id},
            });
        }
        gruppen.append(QVariantMap{
            {u"tag"_s, tag.tag}, {u"name"_s, MitschreiberRegeln::tagName(tag.tag, heute)}, {u"eintraege"_s, zeilen}});
    }
    // Rows only change when what they show changes: a live write of the transcript rebuilds no row
    // (a row built anew under a press would lose the click).
    if (gruppen != m_gruppen) {
        m_gruppen = std::move(gruppen);
        Q_EMIT listeChanged();
        Q_EMIT leerChanged();
    }
    vorbereiten();
}

void MitschreiberModell::planeMitternacht()
{
    m_mitternacht = nachMitternacht(*m_zeitgeber, m_jetzt(), m_zone, this, [this] {
        veroeffentlichen();
        planeMitternacht();
    });
}

std::optional<Notiz> MitschreiberModell::notiz(const QString& id) const
{
    const QUuid gesucht(id);
    if (!m_ablage || gesucht.isNull())
        return std::nullopt;
    for (const Notiz& n : m_ablage->notizen()) {
        if (n.id == gesucht)
            return n;
    }
    return std::nullopt;
}

QString MitschreiberModell::neu()
{
    if (!m_ablage)
        return {};
    return m_ablage->neu(u"mitschrift"_s).id.toString(QUuid::WithoutBraces);
}

QString MitschreiberModell::rundgang()
{
    if (!m_ablage)
        return {};
    Notiz n = m_ablage->neu(u"mitschrift"_s);
    n.titel = MitschreiberRegeln::rundgangTitel;
    n.gedanken = MitschreiberRegeln::rundgangText;
    m_ablage->aktualisieren(n);
    return n.id.toString(QUuid::WithoutBraces);
}

bool MitschreiberModell::loeschbar(const QString& id) const
{
    return !(m_schreiber && m_schreiber->laeuft() && m_schreiber->notizID() == QUuid(id));
}

void MitschreiberModell::loeschen(const QString& id)
{
    // The note being recorded stays: the note-taker would write into nothing and lose the transcript.
    if (!loeschbar(id))
        return;
    if (const auto n = notiz(id))
        m_ablage->loeschen(*n);
}

void MitschreiberModell::zusammenfassen(const QString& id)
{
    const auto n = notiz(id);
    if (!m_schreiber || !n)
        return;
    m_schreiber->zusammenfassen(*n);
}

NotizFensterModell* MitschreiberModell::blatt(const QString& id)
{
    NotizFensterModell::Teile teile = blattTeile ? blattTeile() : NotizFensterModell::Teile{};
    teile.notizen = m_ablage;
    teile.schreiber = m_schreiber;
    if (!teile.defaults)
        teile.defaults = UserDefaults::geteilt();
    if (!teile.zeit)
        teile.zeit = m_zeitgeber;
    delete m_blatt;
    m_blatt = new NotizFensterModell(QUuid(id), std::move(teile), this);
    return m_blatt;
}

void MitschreiberModell::blattFreigeben(QObject* blatt)
{
    // The view may still be drawn while it goes: the model stays until the next sheet or the page goes.
    if (auto* modell = qobject_cast<NotizFensterModell*>(blatt); modell && modell == m_blatt)
        modell->verlassen();
}
