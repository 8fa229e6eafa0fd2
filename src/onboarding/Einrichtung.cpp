#include "onboarding/Einrichtung.h"

#include "onboarding/EinrichtungRegeln.h"

#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "onboarding/Wiederholung.h"
#include "platform/Freigaben.h"
#include "session/AudioRecorder.h"

#include <QFile>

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
    , m_puls(new Wiederholung(m_zeit, int(pulsTakt.count()), this))
{
    Freigaben& freigaben = Freigaben::aktuell();
    m_mikroErlaubt = freigaben.mikrofon() == Freigaben::Mikrofon::erlaubt;
    m_hilfenGrund = freigaben.hilfenFehlen().value_or(QString());
    connect(m_puls, &Wiederholung::schlag, this, &Einrichtung::tick);
    m_puls->setLaeuft(true);
}

Einrichtung::~Einrichtung()
{
    m_weiter.absagen();
    // Whatever ends the wizard (finished, skipped, replaced, the program quitting), the test's
    // recording goes with it.
    stoppeMikrotest();
}

bool Einrichtung::gehoert() const
{
    return einrichtung::mikrofonGehoert(m_pegelSpitze);
}

double Einrichtung::balkenHoehe(int nr) const
{
    return einrichtung::balken(nr, m_pegel).hoehe;
}

bool Einrichtung::balkenAn(int nr) const
{
    return einrichtung::balken(nr, m_pegel).an;
}

void Einrichtung::pegelMelden(float level)
{
    m_pegel = level;
    m_pegelSpitze = std::max(m_pegelSpitze, level);
    Q_EMIT pegelChanged();
}

void Einrichtung::starteMikrotest()
{
    if (m_rekorder)
        return;
    m_pegelSpitze = 0;
    auto rekorder = std::make_unique<AudioRecorder>();
    // The recorder reports on its capture thread, and stops it before it goes: a report still on
    // its way when the wizard goes is dropped with the wizard's events.
    rekorder->setOnLevel([this](float level) {
        QMetaObject::invokeMethod(this, [this, level] { pegelMelden(level); }, Qt::QueuedConnection);
    });
    for (int versuch = 0; versuch < 2; ++versuch) {
        try {
            rekorder->starteEinmal();
            break;
        } catch (...) {
            // A second failure is dropped: the bars stay at rest.
        }
    }
    m_rekorder = std::move(rekorder);
    Q_EMIT pegelChanged();
}

void Einrichtung::stoppeMikrotest()
{
    if (!m_rekorder)
        return;
    if (const std::optional<QString> datei = m_rekorder->stop())
        QFile::remove(*datei);
    m_rekorder.reset();
    m_pegel = 0;
    Q_EMIT pegelChanged();
}

void Einrichtung::tick()
{
    Freigaben& freigaben = Freigaben::aktuell();
    const bool mikro = freigaben.mikrofon() == Freigaben::Mikrofon::erlaubt;
    const QString grund = freigaben.hilfenFehlen().value_or(QString());
    if (mikro != m_mikroErlaubt || grund != m_hilfenGrund) {
        m_mikroErlaubt = mikro;
        m_hilfenGrund = grund;
        Q_EMIT freigabenChanged();
    }
    if (m_schritt != Berechtigungen || !m_mikroErlaubt || !hilfenErlaubt() || m_weiter.aktiv())
        return;
    m_weiter = m_zeit->nach(weiterNach, this, [this] {
        if (m_schritt == Berechtigungen)
            weiter(Mikrofontest);
    });
}

void Einrichtung::mikrofonAktion()
{
    m_mikroSchonGefragt = true;
    Q_EMIT mikrofonEinstellungen();
}

void Einrichtung::hilfenAktion()
{
    if (m_hilfenSchonGefragt) {
        Q_EMIT hilfenEinstellungen();
        return;
    }
    Freigaben::aktuell().hilfenEinschalten();
    m_hilfenSchonGefragt = true;
    Q_EMIT freigabenChanged();
}

void Einrichtung::setZeitgeber(std::shared_ptr<Zeitgeber> zeit)
{
    einrichtungsUhr() = zeit ? std::move(zeit) : Zeitgeber::echt();
}

std::shared_ptr<Zeitgeber> Einrichtung::zeitgeber()
{
    return einrichtungsUhr();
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

QStringList Einrichtung::antworten(const QString& schluessel) const
{
    return UserDefaults::geteilt()->liste(schluessel);
}

void Einrichtung::antwortenSpeichern(const QString& schluessel, const QStringList& gewaehlt)
{
    const QSet<QString> menge(gewaehlt.cbegin(), gewaehlt.cend());
    UserDefaults::geteilt()->setzen(schluessel, einrichtung::sortierteAntworten(menge));
}

bool Einrichtung::probeGelungen(const QString& text)
{
    return einrichtung::probeGelungen(text);
}

QVariant Einrichtung::diktierTaste(const AppConfig& config)
{
    return QVariant::fromValue(config.dictationShortcut);
}

QVariantMap Einrichtung::tempo(QObject* store) const
{
    const auto* ablage = qobject_cast<DataStore*>(store);
    const int wpm = einrichtung::gemesseneWpm(ablage ? ablage->history() : QList<HistoryItem>{});
    return {
        {QStringLiteral("wpm"), wpm},
        {QStringLiteral("faktor"), einrichtung::tempoFaktor(wpm)},
        {QStringLiteral("tippBreite"), einrichtung::tippBalkenBreite(wpm)},
    };
}

void Einrichtung::setzeSchritt(int roh)
{
    m_schritt = roh;
    if (roh == Mikrofontest)
        starteMikrotest();
    else
        stoppeMikrotest();
    Q_EMIT schrittChanged();
}
