#include "meetings/MeetingWache.h"

#include "core/BerichtSchreiber.h"
#include "core/UserDefaults.h"
#include "core/Zeichen.h"
#include "meetings/KalenderWache.h"
#include "meetings/Mitschreiber.h"
#include "platform/Fensterliste.h"
#include "platform/Mikrofonbelegung.h"
#include "platform/Prozesse.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kopfAnruf = u"Meeting erkannt"_s;
const QString ohneApp = u"Gespräch"_s;

/// Trims spaces and tabs, not line breaks, at both ends.
QString waagrechtGetrimmt(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    const auto waagrecht = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (anfang < ende && waagrecht(text[anfang]))
        ++anfang;
    while (ende > anfang && waagrecht(text[ende - 1]))
        --ende;
    return text.mid(anfang, ende - anfang);
}

} // namespace

const QList<MeetingWache::App>& MeetingWache::apps()
{
    static const QList<App> tabelle{
        {u"us.zoom.xos"_s, u"Zoom"_s, true, {u"zoom"_s, u"us.zoom.zoom"_s}},
        {u"com.microsoft.teams2"_s, u"Teams"_s, true, {u"teams-for-linux"_s}},
        {u"com.microsoft.teams"_s, u"Teams"_s, true, {u"teams"_s}},
        {u"com.apple.FaceTime"_s, u"FaceTime"_s, true, {}},
        {u"com.tinyspeck.slackmacgap"_s, u"Slack"_s, false, {u"slack"_s, u"com.slack.slack"_s}},
        {u"com.google.meet"_s, u"Meet"_s, true, {}},
    };
    return tabelle;
}

const QStringList& MeetingWache::meetingWorte()
{
    static const QStringList worte{u"huddle"_s,       u"meeting"_s, u"besprechung"_s, u"call"_s,
                                   u"zoom meeting"_s, u"anruf"_s,   u"webinar"_s};
    return worte;
}

const MeetingWache::App* MeetingWache::appMitKennung(const QString& kennung)
{
    if (kennung.isEmpty())
        return nullptr;
    const QString klein = kennung.toLower();
    for (const App& app : apps()) {
        if (app.kennungen.contains(klein))
            return &app;
    }
    return nullptr;
}

const MeetingWache::App* MeetingWache::appFuer(const Fenster& fenster)
{
    if (const App* app = appMitKennung(fenster.klasse))
        return app;
    return appMitKennung(fenster.instanz);
}

MeetingWache::MeetingWache(Teile teile, QObject* parent)
    : QObject(parent)
    , m_teile(std::move(teile))
{
    if (!m_teile.zeit)
        m_teile.zeit = Zeitgeber::echt();
    if (!m_teile.karte)
        m_teile.karte = std::make_shared<Angebotskarte>();
    if (!m_teile.defaults)
        m_teile.defaults = UserDefaults::geteilt();
}

MeetingWache::~MeetingWache()
{
    m_wache.absagen();
    if (m_beobachtet)
        m_teile.mikrofon->beobachten(nullptr, {});
    if (m_teile.fenster)
        m_teile.fenster->wurdeAktiv = nullptr;
    m_teile.karte->schliesse();
}

void MeetingWache::start()
{
    if (m_gestartet)
        return;
    m_gestartet = true;
    if (m_teile.fenster) {
        m_teile.fenster->wurdeAktiv = [selbst = QPointer<MeetingWache>(this)](const Fenster& fenster) {
            if (!selbst)
                return;
            if (const App* app = appFuer(fenster))
                selbst->appWurdeAktiv(app->bundleId);
        };
    }
    if (m_teile.mikrofon)
        m_beobachtet = m_teile.mikrofon->beobachten(this, [this] { mikrofonGeaendert(); });
    connect(m_teile.defaults, &UserDefaults::geaendert, this, [this](const QString& key) {
        if (key == DefaultsKey::mitschreiberAutoerkennen)
            mikrofonGeaendert();
        else if (key == DefaultsKey::mitschreiberAutostopp)
            aufnahmeGeaendert();
    });
    if (m_teile.schreiber)
        connect(m_teile.schreiber, &Mitschreiber::laeuftChanged, this, &MeetingWache::aufnahmeGeaendert);
    // A recording that runs already is watched from now on.
    aufnahmeGeaendert();
    // Whether someone records now is asked once, then on every change.
    if (m_beobachtet)
        mikrofonGeaendert();
    uhrStellen();
}

bool MeetingWache::wach() const
{
    // Without word of its changes the microphone is asked every few seconds.
    return !m_beobachtet || m_mikroTreffer > 0 || m_fragtMikrofon || prozesseZaehlen();
}

void MeetingWache::uhrStellen()
{
    if (!wach()) {
        m_wache.absagen();
        return;
    }
    if (!m_wache.aktiv())
        m_wache = m_teile.zeit->nach(std::chrono::seconds(pruefSekunden), this, [this] { tick(); });
}

void MeetingWache::tick()
{
    m_wache = {};
    if (prozesseZaehlen())
        prozesseAbgleichen();
    pruefeMikrofon();
    uhrStellen();
}

void MeetingWache::mikrofonGeaendert()
{
    // While the checks run, the next one sees the change; else one check now begins them, and
    // the second one, which may offer, follows after the usual time.
    if (m_wache.aktiv() || m_fragtMikrofon)
        return;
    pruefeMikrofon();
    uhrStellen();
}

bool MeetingWache::prozesseZaehlen() const
{
    return schreiberLaeuft() && schalter(DefaultsKey::mitschreiberAutostopp);
}

void MeetingWache::aufnahmeGeaendert()
{
    const bool zaehlt = prozesseZaehlen();
    if (zaehlt != m_zaehlt) {
        m_zaehlt = zaehlt;
        // A watch starts from what runs at its start, not from what ran at an earlier one.
        ++m_aufnahmeRunde;
        m_laufend.clear();
        if (zaehlt)
            prozesseAbgleichen();
    }
    uhrStellen();
}

QCoro::Task<QSet<QString>> MeetingWache::laufendeApps()
{
    QSet<QString> laufend;
    if (!m_teile.prozesse)
        co_return laufend;
    const std::shared_ptr<Prozesse> prozesse = m_teile.prozesse;
    QCoro::Task<QList<Prozess>> frage = prozesse->frage();
    const QList<Prozess> liste = co_await std::move(frage);
    for (const Prozess& prozess : liste) {
        const App* app = appMitKennung(prozess.name);
        if (!app)
            app = appMitKennung(prozess.programm);
        if (app)
            laufend.insert(app->bundleId);
    }
    co_return laufend;
}

QCoro::Task<void> MeetingWache::prozesseAbgleichen()
{
    if (m_liestProzesse)
        co_return;
    m_liestProzesse = true;
    const QPointer<MeetingWache> selbst(this);
    const int runde = m_aufnahmeRunde;
    QCoro::Task<QSet<QString>> lesen = laufendeApps();
    const QSet<QString> laufend = co_await std::move(lesen);
    if (!selbst)
        co_return;
    m_liestProzesse = false;
    // A scan of a recording's watch that ended meanwhile compares nothing.
    if (runde != m_aufnahmeRunde || !m_zaehlt)
        co_return;
    const QSet<QString> vorher = std::exchange(m_laufend, laufend);
    // In the table's order, so a quit is handled the same way each time.
    for (const App& app : apps()) {
        if (vorher.contains(app.bundleId) && !laufend.contains(app.bundleId))
            appWurdeBeendet(app.bundleId);
    }
}

bool MeetingWache::schalter(QLatin1StringView key) const
{
    return m_teile.defaults->schalter(key);
}

bool MeetingWache::schreiberLaeuft() const
{
    return m_teile.schreiber && m_teile.schreiber->laeuft();
}

bool MeetingWache::darfAnbieten(const QString& key)
{
    const Zeitgeber::Dauer jetzt = m_teile.zeit->jetzt();
    const auto zuletzt = m_zuletztGefragt.constFind(key);
    if (zuletzt != m_zuletztGefragt.constEnd() && jetzt - *zuletzt < std::chrono::seconds(pauseSekunden))
        return false;
    m_zuletztGefragt.insert(key, jetzt);
    return true;
}

QCoro::Task<void> MeetingWache::pruefeMikrofon()
{
    if (!schalter(DefaultsKey::mitschreiberAutoerkennen) || m_fragtMikrofon)
        co_return;
    if (schreiberLaeuft() || (eigenesDiktatLaeuft && eigenesDiktatLaeuft()) || !m_teile.mikrofon) {
        m_mikroTreffer = 0;
        co_return;
    }
    // The cheap conditions first; the sound server only when they pass.
    const QPointer<MeetingWache> selbst(this);
    const std::shared_ptr<Mikrofonbelegung> mikrofon = m_teile.mikrofon;
    m_fragtMikrofon = true;
    QCoro::Task<bool> frage = mikrofon->frage();
    const bool belegt = co_await std::move(frage);
    if (!selbst)
        co_return;
    m_fragtMikrofon = false;
    // What changed while the server answered counts as at the start of the check.
    if (!belegt || schreiberLaeuft()) {
        m_mikroTreffer = 0;
        uhrStellen();
        co_return;
    }
    // The first positive check arms, the second in a row offers, later ones wait for a pause.
    if (++m_mikroTreffer != 2) {
        uhrStellen();
        co_return;
    }
    // The card names the meeting application that runs, read now.
    QCoro::Task<QSet<QString>> lesen = laufendeApps();
    const QSet<QString> laufend = co_await std::move(lesen);
    if (!selbst || schreiberLaeuft())
        co_return;
    const QString name = vermuteteApp(laufend).value_or(ohneApp);
    if (darfAnbieten(u"mikro:"_s + name))
        zeigeKarte(name);
}

void MeetingWache::appWurdeAktiv(const QString& bundleId)
{
    if (!schalter(DefaultsKey::mitschreiberAutoerkennen))
        return;
    const auto app = std::find_if(apps().begin(), apps().end(), [&](const App& a) { return a.bundleId == bundleId; });
    if (app == apps().end() || !app->video || schreiberLaeuft())
        return;
    if (darfAnbieten(bundleId))
        zeigeKarte(app->name);
}

void MeetingWache::appWurdeBeendet(const QString& bundleId)
{
    const bool bekannt =
        std::any_of(apps().begin(), apps().end(), [&](const App& a) { return a.bundleId == bundleId; });
    if (!bekannt || !schreiberLaeuft() || !schalter(DefaultsKey::mitschreiberAutostopp))
        return;
    m_teile.schreiber->stopp();
}

std::optional<QString> MeetingWache::vermuteteApp(const QSet<QString>& laufend)
{
    for (const App& app : apps()) {
        if (laufend.contains(app.bundleId))
            return app.name;
    }
    return std::nullopt;
}

void MeetingWache::zeigeKarte(const QString& appName)
{
    m_teile.karte->zeige(Angebot{kopfAnruf, appName, u"video.fill"_s, QColor(74, 222, 128)},
                         [selbst = QPointer<MeetingWache>(this)] {
                             if (selbst && selbst->meetingStarten)
                                 selbst->meetingStarten();
                         });
}

void MeetingWache::schliessen()
{
    m_teile.karte->schliesse();
}

std::optional<QString> MeetingWache::meetingTitel() const
{
    if (m_teile.kalender) {
        if (const std::optional<QString> titel = m_teile.kalender->laufenderTitel(); titel && !titel->isEmpty())
            return saubereTitel(*titel);
    }
    if (!m_teile.fenster)
        return std::nullopt;
    for (const Fenster& fenster : m_teile.fenster->fenster()) {
        if (!appFuer(fenster) || zeichen::anzahl(fenster.titel) < 5)
            continue;
        const QString klein = fenster.titel.toLower();
        const bool meeting = std::any_of(meetingWorte().begin(), meetingWorte().end(),
                                         [&klein](const QString& wort) { return klein.contains(wort); });
        if (meeting)
            return saubereTitel(fenster.titel);
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> MeetingWache::meetingTitelAbwarten(QPointer<MeetingWache> wache)
{
    if (wache && wache->m_teile.kalender) {
        QCoro::Task<void> bereit = wache->m_teile.kalender->wennBereit();
        co_await std::move(bereit);
    }
    co_return wache ? wache->meetingTitel() : std::nullopt;
}

QString MeetingWache::saubereTitel(const QString& titel)
{
    static const QStringList endungen{u" - Slack"_s,           u" – Slack"_s,           u" - Zoom"_s,
                                      u" | Microsoft Teams"_s, u" - Microsoft Teams"_s, u" - Google Chrome"_s,
                                      u" - Brave"_s};
    static const QString marken = u"!•*"_s;
    static const QStringList anfaenge{u"Zoom Meeting - "_s, u"Zoom Meeting – "_s, u"Meeting - "_s};
    static const QRegularExpression neueElemente(uR"( - \d+ neue Elemente)"_s);

    QString text = titel.trimmed();
    for (const QString& endung : endungen) {
        if (text.endsWith(endung))
            text.chop(endung.size());
    }
    while (!text.isEmpty() && marken.contains(text.front()))
        text = waagrechtGetrimmt(text.mid(1));
    if (text.startsWith(u'(')) {
        // The place of ")" in characters as the user sees them, as the title rules count.
        const qsizetype zu = text.indexOf(u')');
        if (zu >= 0 && zeichen::anzahl(text.left(zu)) <= 4)
            text = waagrechtGetrimmt(text.mid(zu + 1));
    }
    for (const QString& anfang : anfaenge) {
        if (text.startsWith(anfang))
            text.remove(0, anfang.size());
    }
    if (const QRegularExpressionMatch treffer = neueElemente.match(text); treffer.hasMatch())
        text.remove(treffer.capturedStart(), treffer.capturedLength());
    return text.trimmed();
}

QString MeetingWache::titelBericht() const
{
    QStringList zeilen;
    const bool lesbar = m_teile.fenster && m_teile.fenster->lesbar();
    zeilen.append(u"Fensterliste lesbar: "_s + (lesbar ? u"true"_s : u"false"_s));
    if (m_teile.fenster) {
        // One line per application, named by its window class, in the order of its first window.
        QStringList reihenfolge;
        QHash<QString, std::pair<QString, QStringList>> anwendungen;
        for (const Fenster& fenster : m_teile.fenster->fenster()) {
            if (fenster.titel.isEmpty())
                continue;
            const QString name = fenster.klasse.isEmpty() ? u"?"_s : fenster.klasse;
            if (!anwendungen.contains(name)) {
                const App* app = appFuer(fenster);
                const QString kennung = app ? app->bundleId : fenster.instanz.isEmpty() ? u"-"_s : fenster.instanz;
                anwendungen.insert(name, {kennung, {}});
                reihenfolge.append(name);
            }
            anwendungen[name].second.append(fenster.titel);
        }
        for (const QString& name : reihenfolge) {
            const auto& [kennung, titel] = anwendungen.value(name);
            zeilen.append(name + u" ["_s + kennung + u"]: "_s + titel.mid(0, 3).join(u" | "_s));
        }
    }
    zeilen.append(u"→ erkannter Meeting-Titel: "_s + meetingTitel().value_or(u"(keiner)"_s));
    const QString text = zeilen.join(u'\n');
    BerichtSchreiber::schreiben(BerichtSchreiber::Bericht::titel, text);
    return text;
}
