#include "update/Aktualisierung.h"

#include "core/Fehler.h"
#include "service/Netz.h"
#include "service/UrlFehler.h"
#include "update/AppImageTausch.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr std::chrono::hours taeglich{24};

} // namespace

Aktualisierung::Aktualisierung(Installation installation, QString appimage, QString version,
                               std::shared_ptr<Zeitgeber> zeit, QObject* parent)
    : QObject(parent)
    , m_installation(std::move(installation))
    , m_appimage(std::move(appimage))
    , m_version(std::move(version))
    , m_zeit(std::move(zeit))
{}

Aktualisierung& Aktualisierung::geteilt()
{
    static Aktualisierung* instanz = [] {
        auto* neu = new Aktualisierung(Installation::laden(), appimage::laufende(),
                                       QCoreApplication::applicationVersion(), Zeitgeber::echt(),
                                       QCoreApplication::instance());
        neu->starten();
        return neu;
    }();
    return *instanz;
}

bool Aktualisierung::aktiv() const
{
    return !m_appimage.isEmpty() && !m_installation.aktualisierungFeed.isEmpty()
        && !m_installation.aktualisierungSchluessel.isEmpty();
}

QString Aktualisierung::angeboteneVersion() const
{
    return m_angebot ? m_angebot->version.toString() : QString();
}

void Aktualisierung::starten()
{
    if (!aktiv())
        return;
    // Looked at once, quietly: only an offer is shown.
    nachsehen(false);
    planeNaechstes();
}

void Aktualisierung::planeNaechstes()
{
    m_naechstes.absagen();
    m_naechstes = m_zeit->nach(taeglich, this, [this] {
        if (m_zustand != Zustand::Laedt && m_zustand != Zustand::Bereit)
            nachsehen(false);
        planeNaechstes();
    });
}

void Aktualisierung::jetztNachsehen()
{
    if (!aktiv()) {
        setze(Zustand::Fehler,
              u"Updates gibt es hier nur für die AppImage-Fassung. Als Paket installiert, aktualisiert die Paketverwaltung Velmora."_s);
        Q_EMIT zeigen();
        return;
    }
    if (m_zustand == Zustand::Laedt || m_zustand == Zustand::Bereit || m_zustand == Zustand::Sucht) {
        Q_EMIT zeigen();
        return;
    }
    nachsehen(true);
}

QCoro::Task<void> Aktualisierung::nachsehen(bool vomNutzer)
{
    QPointer<Aktualisierung> selbst(this);
    setze(Zustand::Sucht, u"Suche nach Updates …"_s);
    if (vomNutzer)
        Q_EMIT zeigen();
    QString fehlertext;
    std::optional<Aktualisierungsangebot> angebot;
    try {
        QNetworkRequest anfrage(m_installation.aktualisierungFeed);
        Netz::Grenzen grenzen{Netz::skaliert(30s)};
        grenzen.hoechstens = 64 << 10;
        QCoro::Task<NetzAntwort> holen = Netz::senden(anfrage, "GET", {}, grenzen, Abbruch());
        const NetzAntwort antwort = co_await holen;
        if (!selbst)
            co_return;
        if (antwort.status != 200) {
            fehlertext = u"Der Update-Server antwortet nicht wie erwartet (Status %1)."_s.arg(antwort.status);
        } else {
            auto gelesen = Aktualisierungsangebot::lies(antwort.inhalt, m_installation.aktualisierungSchluessel);
            if (auto* text = std::get_if<QString>(&gelesen))
                fehlertext = *text;
            else
                angebot = std::get<Aktualisierungsangebot>(std::move(gelesen));
        }
    } catch (const Fehler& fehler) {
        fehlertext = u"Der Update-Server ist nicht erreichbar: "_s + fehler.beschreibung();
    }
    if (!selbst)
        co_return;
    if (!fehlertext.isEmpty()) {
        // A quiet look that fails bothers nobody; the next one may succeed.
        setze(vomNutzer ? Zustand::Fehler : Zustand::Ruhe, vomNutzer ? fehlertext : QString());
        co_return;
    }
    if (!angebot->istNeuer(m_version)) {
        m_angebot.reset();
        setze(vomNutzer ? Zustand::Aktuell : Zustand::Ruhe,
              vomNutzer ? u"Velmora %1 ist die neueste Version."_s.arg(m_version) : QString());
        co_return;
    }
    m_angebot = std::move(angebot);
    setze(Zustand::Angebot, u"Velmora %1 ist verfügbar – du hast %2."_s.arg(m_angebot->version.toString(), m_version));
    Q_EMIT zeigen();
}

void Aktualisierung::installieren()
{
    if (m_zustand != Zustand::Angebot || !m_angebot)
        return;
    laden();
}

QCoro::Task<void> Aktualisierung::laden()
{
    QPointer<Aktualisierung> selbst(this);
    setze(Zustand::Laedt, u"Velmora %1 wird geladen …"_s.arg(m_angebot->version.toString()));
    try {
        QCoro::Task<void> tausch = appimage::tausche(*m_angebot, m_appimage, Abbruch());
        co_await tausch;
    } catch (const Fehler& fehler) {
        if (selbst)
            setze(Zustand::Fehler, fehler.beschreibung() + u" Die installierte Version bleibt unverändert."_s);
        co_return;
    }
    if (selbst)
        setze(Zustand::Bereit, u"Velmora %1 ist installiert und startet beim nächsten Mal."_s.arg(m_angebot->version.toString()));
}

void Aktualisierung::neuStarten()
{
    if (m_zustand == Zustand::Bereit)
        Q_EMIT neustartGewuenscht(m_appimage);
}

void Aktualisierung::setze(Zustand zustand, QString text)
{
    m_zustand = zustand;
    m_text = std::move(text);
    Q_EMIT geaendert();
}
