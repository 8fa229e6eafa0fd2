#include "meetings/KalenderWache.h"

#include "core/Statistik.h"
#include "core/UserDefaults.h"
#include "meetings/Mitschreiber.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// The wording of the time until the start, as the self-check tries it.
const std::array<std::pair<int, QStringView>, 5> gleichTexte{{
    {8, u"in 8 Sekunden"},
    {45, u"in 45 Sekunden"},
    {60, u"in einer Minute"},
    {300, u"in 5 Minuten"},
    {90, u"in 2 Minuten"},
}};

/// An event's start, or `jetzt` when it has none; its end likewise.
QDateTime startOder(const Kalendereintrag& e, const QDateTime& jetzt)
{
    return e.start.value_or(jetzt);
}
QDateTime endeOder(const Kalendereintrag& e, const QDateTime& jetzt)
{
    return e.ende.value_or(jetzt);
}

/// The meetings among `eintraege`, sorted by start (none counting as now); equal starts keep their order.
QList<Kalendereintrag> besprechungenNachStart(const QList<Kalendereintrag>& eintraege, const QDateTime& jetzt)
{
    QList<Kalendereintrag> treffer;
    std::copy_if(eintraege.begin(), eintraege.end(), std::back_inserter(treffer), &KalenderWache::istBesprechung);
    std::stable_sort(treffer.begin(), treffer.end(), [&jetzt](const Kalendereintrag& a, const Kalendereintrag& b) {
        return startOder(a, jetzt) < startOder(b, jetzt);
    });
    return treffer;
}

} // namespace

const QStringList& KalenderWache::konferenzWorte()
{
    static const QStringList worte{
        u"zoom.us"_s,   u"teams.microsoft"_s,  u"teams.live"_s,  u"meet.google"_s, u"whereby.com"_s,
        u"webex.com"_s, u"slack.com/huddle"_s, u"gotomeeting"_s, u"bluejeans"_s,   u"jitsi"_s,
    };
    return worte;
}

KalenderWache::KalenderWache(Teile teile, QObject* parent)
    : QObject(parent)
    , m_teile(std::move(teile))
{
    if (!m_teile.karte)
        m_teile.karte = std::make_shared<Angebotskarte>();
    if (!m_teile.defaults)
        m_teile.defaults = UserDefaults::geteilt();
    if (!m_teile.zeit)
        m_teile.zeit = Zeitgeber::echt();
    if (m_teile.quelle) {
        connect(m_teile.quelle.get(), &Kalenderquelle::geaendert, this, [this] {
            // The events are in: the first reading after the connection answers the waits.
            if (!m_verbindet)
                bereitWerden();
            Q_EMIT geaendert();
        });
    }
}

KalenderWache::~KalenderWache()
{
    m_uhr.absagen();
    m_teile.karte->schliesse();
    for (const auto& wecker : std::as_const(m_wartende))
        wecker->wecken();
}

QDateTime KalenderWache::jetzt() const
{
    return m_teile.jetzt ? m_teile.jetzt() : QDateTime::currentDateTime();
}

QTimeZone KalenderWache::zone() const
{
    return m_teile.zone ? *m_teile.zone : Statistik::zoneDesNutzers();
}

bool KalenderWache::erinnern() const
{
    return m_teile.defaults->schalter(DefaultsKey::kalenderErinnern);
}

int KalenderWache::vorlauf() const
{
    const int sekunden = m_teile.defaults->zahl(DefaultsKey::kalenderVorlauf);
    return sekunden == 0 ? 60 : sekunden;
}

KalenderWache::Stand KalenderWache::stand() const
{
    if (!m_teile.defaults->schalter(DefaultsKey::kalenderZugriff))
        return Stand::ungefragt;
    return m_teile.quelle && m_teile.quelle->erreichbar() ? Stand::erlaubt : Stand::verweigert;
}

void KalenderWache::start()
{
    if (m_gestartet)
        return;
    m_gestartet = true;
    // Without a calendar to read there is nothing to wait for.
    if (!m_teile.quelle || stand() == Stand::ungefragt)
        bereitWerden();
    auffrischen();
    uhrStellen();
}

void KalenderWache::bereitWerden()
{
    if (!m_gestartet || m_bereit)
        return;
    m_bereit = true;
    for (const auto& wecker : std::exchange(m_wartende, {}))
        wecker->wecken();
}

QCoro::Task<void> KalenderWache::wennBereit()
{
    if (m_bereit)
        co_return;
    auto wecker = std::make_shared<Wecker>();
    m_wartende.append(wecker);
    ::Termin frist = m_teile.zeit->nach(bereitFrist, this, [wecker] { wecker->wecken(); });
    co_await *wecker;
    // The watcher may be gone: nothing of it is touched any more.
    frist.absagen();
}

void KalenderWache::uhrStellen()
{
    m_uhr = m_teile.zeit->nach(std::chrono::seconds(pruefSekunden), this, [this] {
        pruefe();
        uhrStellen();
    });
}

void KalenderWache::auffrischen()
{
    if (!m_teile.quelle || stand() == Stand::ungefragt)
        return;
    if (!m_teile.quelle->erreichbar()) {
        verbindenUndAuffrischen();
        return;
    }
    const QDateTime heute(jetzt().toTimeZone(zone()).date(), QTime(0, 0), zone());
    m_teile.quelle->auffrischen(heute, heute.addDays(2));
}

QCoro::Task<void> KalenderWache::verbindenUndAuffrischen()
{
    if (m_verbindet)
        co_return;
    m_verbindet = true;
    const QPointer<KalenderWache> selbst(this);
    const std::shared_ptr<Kalenderquelle> quelle = m_teile.quelle;
    const bool verbunden = co_await quelle->verbinden();
    if (!selbst)
        co_return;
    m_verbindet = false;
    // A calendar that does not answer is an answer too.
    if (!verbunden)
        bereitWerden();
    Q_EMIT geaendert();
    if (verbunden)
        auffrischen();
}

void KalenderWache::pruefe()
{
    // The calendar is read anew for the next check; this one uses what was read last.
    auffrischen();
    if (!erinnern() || !vollerZugriff() || (m_teile.schreiber && m_teile.schreiber->laeuft()))
        return;
    const QDateTime nun = jetzt();
    for (const Kalendereintrag& eintrag : kommende(nun.addSecs(vorausSekunden))) {
        if (!eintrag.start)
            continue;
        const double sekunden = double(nun.msecsTo(*eintrag.start)) / 1000.0;
        if (sekunden <= 0 || sekunden > vorlauf())
            continue;
        const QString key = kennung(eintrag);
        if (m_gemeldet.contains(key))
            continue;
        m_gemeldet.insert(key);
        zeigeKarte(eintrag.titel.isEmpty() ? u"Meeting"_s : eintrag.titel, sekunden);
        return;
    }
    if (m_gemeldet.size() > 200)
        m_gemeldet.clear();
}

void KalenderWache::zeigeKarte(const QString& titel, double inSekunden)
{
    m_teile.karte->zeige(Angebot{u"Gleich: "_s + titel, gleichText(inSekunden), u"calendar"_s, QColor(250, 204, 21)},
                         [selbst = QPointer<KalenderWache>(this)] {
                             if (selbst && selbst->meetingStarten)
                                 selbst->meetingStarten();
                         });
}

void KalenderWache::schliessen()
{
    m_teile.karte->schliesse();
}

QString KalenderWache::gleichText(double sekunden)
{
    const qint64 n = std::llround(sekunden);
    if (n <= 59)
        return u"in "_s + QString::number(std::max<qint64>(n, 1)) + u" Sekunden"_s;
    const qint64 m = std::llround(double(n) / 60.0);
    return m == 1 ? u"in einer Minute"_s : u"in "_s + QString::number(m) + u" Minuten"_s;
}

QCoro::Task<bool> KalenderWache::frageZugriff()
{
    m_teile.defaults->setzen(DefaultsKey::kalenderZugriff, true);
    if (!m_teile.quelle) {
        Q_EMIT geaendert();
        co_return false;
    }
    const QPointer<KalenderWache> selbst(this);
    const std::shared_ptr<Kalenderquelle> quelle = m_teile.quelle;
    const bool verbunden = co_await quelle->verbinden();
    if (selbst) {
        Q_EMIT geaendert();
        if (verbunden)
            auffrischen();
    }
    co_return verbunden;
}

QCoro::Task<bool> KalenderWache::einschalten()
{
    const QPointer<KalenderWache> selbst(this);
    const bool erlaubt = vollerZugriff() || co_await frageZugriff();
    if (erlaubt && selbst)
        m_teile.defaults->setzen(DefaultsKey::kalenderErinnern, true);
    co_return erlaubt;
}

QList<KalenderWache::Termin> KalenderWache::heute() const
{
    if (!vollerZugriff())
        return {};
    const QDateTime nun = jetzt();
    const QDateTime anfang(nun.toTimeZone(zone()).date(), QTime(0, 0), zone());
    const QDateTime ende = anfang.addDays(1);
    if (!anfang.isValid() || !ende.isValid())
        return {};
    QList<Termin> termine;
    for (const Kalendereintrag& e : besprechungenNachStart(m_teile.quelle->eintraege(anfang, ende), nun)) {
        if (e.start && e.ende)
            termine.append(Termin{kennung(e), e.titel.isEmpty() ? u"Meeting"_s : e.titel, *e.start, *e.ende});
    }
    return termine;
}

QList<Kalendereintrag> KalenderWache::kommende(const QDateTime& bis) const
{
    if (!vollerZugriff())
        return {};
    const QDateTime nun = jetzt();
    return besprechungenNachStart(m_teile.quelle->eintraege(nun, bis), nun);
}

std::optional<Kalendereintrag> KalenderWache::laufender() const
{
    if (!vollerZugriff())
        return std::nullopt;
    const QDateTime nun = jetzt();
    for (const Kalendereintrag& e : m_teile.quelle->eintraege(nun.addSecs(-300), nun.addSecs(60))) {
        if (istBesprechung(e) && startOder(e, nun) <= nun && endeOder(e, nun) > nun)
            return e;
    }
    return std::nullopt;
}

std::optional<QString> KalenderWache::laufenderTitel() const
{
    if (!erinnern() || !vollerZugriff())
        return std::nullopt;
    const std::optional<Kalendereintrag> e = laufender();
    if (!e || e->titel.isEmpty())
        return std::nullopt;
    return e->titel;
}

bool KalenderWache::istBesprechung(const Kalendereintrag& eintrag)
{
    if (eintrag.ganztaegig || eintrag.abgesagt)
        return false;
    const auto selbst = std::find_if(eintrag.teilnehmer.begin(), eintrag.teilnehmer.end(),
                                     [](const Teilnehmer& t) { return t.selbst; });
    if (selbst != eintrag.teilnehmer.end() && selbst->status == Teilnehmer::Status::abgelehnt)
        return false;
    QStringList teile;
    for (const QString& teil : {eintrag.ort, eintrag.beschreibung, eintrag.url}) {
        if (!teil.isEmpty())
            teile.append(teil);
    }
    const QString text = teile.join(u' ').toLower();
    if (std::any_of(konferenzWorte().begin(), konferenzWorte().end(),
                    [&text](const QString& wort) { return text.contains(wort); }))
        return true;
    return eintrag.teilnehmer.size() >= 2;
}

QString KalenderWache::kennung(const Kalendereintrag& eintrag)
{
    const QString name = !eintrag.id.isEmpty() ? eintrag.id : !eintrag.titel.isEmpty() ? eintrag.titel : u"?"_s;
    const qint64 sekunden = eintrag.start ? eintrag.start->toMSecsSinceEpoch() / 1000 : 0;
    return name + u'@' + QString::number(sekunden);
}

QString KalenderWache::selbstpruefung() const
{
    QStringList zeilen{u"— Wortlaut der Restzeit —"_s};
    for (const auto& [sekunden, erwartet] : gleichTexte) {
        const QString text = gleichText(sekunden);
        zeilen.append((text == erwartet ? u"✓"_s : u"✗"_s) + u"  "_s + QString::number(sekunden) + u" s → „"_s +
                      text + u'"');
    }
    zeilen.append(QString());
    zeilen.append(u"— Was zählt als Besprechung —"_s);

    const QDateTime nun = jetzt();
    const auto probe = [&nun](const QString& titel) {
        Kalendereintrag e;
        e.titel = titel;
        e.start = nun.addSecs(600);
        e.ende = nun.addSecs(3000);
        return e;
    };
    struct Probe {
        Kalendereintrag eintrag;
        bool besprechung;
    };
    QList<Probe> proben;
    Kalendereintrag quartal = probe(u"Quartalsgespräch mit Lena Brandt"_s);
    quartal.ort = u"https://zoom.us/j/84512093377"_s;
    proben.append({quartal, true});
    Kalendereintrag standup = probe(u"Standup"_s);
    standup.beschreibung = u"Beitreten: https://meet.google.com/kfq-wzpr-tnd"_s;
    proben.append({standup, true});
    Kalendereintrag abnahme = probe(u"Quendra-Abnahme"_s);
    abnahme.beschreibung = u"teams.microsoft.com/l/meetup-join/19%3ameeting"_s;
    proben.append({abnahme, true});
    Kalendereintrag zahnarzt = probe(u"Zahnarzt"_s);
    zahnarzt.ort = u"Hauptstraße 4"_s;
    proben.append({zahnarzt, false});
    Kalendereintrag geburtstag = probe(u"Geburtstag von Lena Brandt"_s);
    geburtstag.ganztaegig = true;
    proben.append({geburtstag, false});
    proben.append({probe(u"Fokuszeit"_s), false});

    for (const Probe& p : proben) {
        const bool ist = istBesprechung(p.eintrag);
        zeilen.append((ist == p.besprechung ? u"✓"_s : u"✗"_s) + u"  "_s + p.eintrag.titel + u" → "_s +
                      (ist ? u"Karte"_s : u"keine"_s));
    }
    return zeilen.join(u'\n');
}

QString KalenderWache::bericht() const
{
    static const std::array<QString, 3> namen{u"ungefragt"_s, u"erlaubt"_s, u"verweigert"_s};
    QStringList zeilen{
        u"Kalender-Freigabe: "_s + namen[std::size_t(stand())],
        u"Schalter: "_s + (erinnern() ? u"an"_s : u"aus"_s),
        u"Vorlauf: "_s + QString::number(vorlauf()) + u" s"_s,
        QString(),
        selbstpruefung(),
        QString(),
    };
    if (vollerZugriff()) {
        const QDateTime nun = jetzt();
        const QList<Kalendereintrag> alle = m_teile.quelle->eintraege(nun, nun.addSecs(43200));
        zeilen.append(u"Termine in den nächsten 12 Stunden: "_s + QString::number(alle.size()));
        for (const Kalendereintrag& e : alle.mid(0, 20)) {
            const bool besprechung = istBesprechung(e);
            zeilen.append(u"  "_s + (besprechung ? u"→"_s : u" "_s) + u' ' +
                          startOder(e, nun).toTimeZone(zone()).toString(u"HH:mm"_s) + u"  "_s +
                          (e.titel.isEmpty() ? u"?"_s : e.titel) +
                          (besprechung ? u"  (Karte)"_s : u"  (kein Meeting)"_s));
        }
    } else {
        zeilen.append(u"Ohne Freigabe kann nichts gelesen werden — das ist der erwartete Zustand,"_s);
        zeilen.append(u"solange der Schalter nie umgelegt wurde."_s);
    }
    return zeilen.join(u'\n');
}
