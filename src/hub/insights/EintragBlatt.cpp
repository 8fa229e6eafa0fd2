#include "hub/insights/EintragBlatt.h"

#include "core/Gebiet.h"
#include "core/UserDefaults.h"
#include "hub/insights/DiktatModell.h"
#include "hub/insights/Korrekturen.h"
#include "core/Statistik.h"
#include "platform/Wiedergabe.h"
#include "platform/linux/PulseWiedergabe.h"
#include "platform/linux/QtZwischenablage.h"
#include "recognition/Cleaner.h"
#include "recognition/LokaleErkennung.h"
#include "service/VelmoraAPI.h"
#include "session/SessionController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace {

const QString keineTondatei = u"Zu dieser Aufnahme gibt es keine Tondatei mehr."_s;

/// What one re-run needs, copied at the press: the run may outlive the sheet.
struct Lauf {
    QUuid id;
    QString raw;
    QString appName;
    std::optional<QString> aufnahme;
    AppConfig config;
};

/// Recognises (when there is no raw text) and polishes the entry, then stores both texts. Reports to
/// the sheet while it lives; the store gets the result either way.
QCoro::Task<void> neuLaufen(Lauf lauf, Cleaner cleaner, QPointer<DataStore> store, QPointer<EintragBlatt> blatt,
                            std::function<void(EintragBlatt*, QString)> fertig,
                            std::function<void(EintragBlatt*, QString)> fehlgeschlagen)
{
    QString roh = lauf.raw;
    if (roh.isEmpty()) {
        if (!lauf.aufnahme) {
            if (blatt)
                fehlgeschlagen(blatt, keineTondatei);
            co_return;
        }
        if (lauf.config.erkennung == u"lokal") {
            try {
                roh = co_await LokaleErkennung::ausDatei(*lauf.aufnahme, lauf.config.language);
            } catch (...) {
                roh.clear(); // no model for the language, or it failed: the cloud takes over silently
            }
        }
        if (roh.isEmpty()) {
            QString fehler;
            try {
                roh = (co_await VelmoraAPI::transcribe(*lauf.aufnahme, lauf.config.language)).trimmed();
            } catch (...) {
                fehler = SessionController::verstaendlich(std::current_exception());
            }
            if (!fehler.isEmpty() || roh.isEmpty()) {
                if (blatt)
                    fehlgeschlagen(blatt, fehler.isEmpty() ? u"Auch im zweiten Anlauf war keine Sprache zu erkennen."_s
                                                           : fehler);
                co_return;
            }
        }
    }
    const QString fertigerText = co_await cleaner.clean(roh, lauf.appName, QString());
    if (store)
        store->updateText(lauf.id, roh, fertigerText);
    if (blatt)
        fertig(blatt, fertigerText);
}

} // namespace

EintragBlatt::EintragBlatt(QObject* parent)
    : QObject(parent)
{
}

EintragBlatt::~EintragBlatt()
{
    schliessen();
}

void EintragBlatt::setApp(AppState* app)
{
    if (m_app == app)
        return;
    m_app = app;
    laden();
}

void EintragBlatt::setEintrag(const QString& id)
{
    if (m_id == id)
        return;
    m_id = id;
    laden();
}

void EintragBlatt::laden()
{
    m_geladen = false;
    if (m_app && m_app->store()) {
        const QUuid gesucht(m_id);
        for (const HistoryItem& item : m_app->store()->history()) {
            if (item.id == gesucht) {
                m_item = item;
                m_geladen = true;
                break;
            }
        }
    }
    m_text = m_geladen ? m_item.cleaned : QString();
    // What a take that failed can say before anything is pressed.
    QStringList saetze;
    if (m_geladen && DiktatModell::fehlgeschlagen(m_item.cleaned) && !m_item.error.trimmed().isEmpty())
        saetze.append(m_item.error.trimmed());
    if (m_geladen && erkennen() && !agent() && !hatAufnahme())
        saetze.append(keineTondatei);
    m_meldung = saetze.join(u' ');
    Q_EMIT appChanged();
    Q_EMIT textChanged();
    Q_EMIT zustandChanged();
}

QString EintragBlatt::titel() const
{
    return m_item.appName.isEmpty() ? u"Transkript"_s : m_item.appName;
}

QString EintragBlatt::datum() const
{
    if (!m_geladen)
        return {};
    // The abbreviated date and the short time: "17. Dez. 2026, 15:27".
    return gebiet::deutsch().toString(m_item.date.toTimeZone(Statistik::zoneDesNutzers()), u"d. MMM yyyy, HH:mm"_s);
}

void EintragBlatt::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void EintragBlatt::setMeldung(const QString& meldung)
{
    m_meldung = meldung;
    Q_EMIT zustandChanged();
}

void EintragBlatt::setWiedergabe(std::unique_ptr<Wiedergabe> wiedergabe)
{
    if (m_wiedergabe)
        m_wiedergabe->stopp();
    m_wiedergabe = std::move(wiedergabe);
    m_playing = false;
    if (m_wiedergabe) {
        connect(m_wiedergabe.get(), &Wiedergabe::beendet, this, [this] {
            m_playing = false;
            Q_EMIT zustandChanged();
        });
    }
    Q_EMIT zustandChanged();
}

void EintragBlatt::togglePlayback()
{
    if (m_playing) {
        m_wiedergabe->stopp();
        m_playing = false;
        Q_EMIT zustandChanged();
        return;
    }
    const auto adresse = m_geladen ? m_item.audioURL() : std::nullopt;
    if (!adresse) {
        Q_EMIT zustandChanged(); // the file went meanwhile: the button follows
        return;
    }
    if (!m_wiedergabe)
        setWiedergabe(std::make_unique<PulseWiedergabe>());
    try {
        m_wiedergabe->spiele(adresse->toLocalFile());
    } catch (...) {
        setMeldung(u"Die Aufnahme lässt sich nicht abspielen."_s);
        return;
    }
    m_playing = true;
    m_meldung.clear();
    Q_EMIT zustandChanged();
}

void EintragBlatt::regenerate()
{
    if (!neuMoeglich() || !m_app || !m_app->store())
        return;
    m_regenerating = true;
    m_meldung.clear();
    Q_EMIT zustandChanged();

    const auto adresse = m_item.audioURL();
    Lauf lauf{m_item.id, m_item.raw, m_item.appName,
              adresse ? std::optional<QString>(adresse->toLocalFile()) : std::nullopt, m_app->config()};
    // The clipboard is there only in a GUI application; without one "{zwischenablage}" stays empty.
    std::shared_ptr<const Zwischenablage> ablage;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        ablage = std::make_shared<QtZwischenablage>();
    Cleaner cleaner(m_app->config(), m_app->store(), std::move(ablage));
    neuLaufen(std::move(lauf), std::move(cleaner), m_app->store(), this,
              [](EintragBlatt* b, QString t) { b->rerunBeendet(t); },
              [](EintragBlatt* b, QString m) { b->rerunFehlgeschlagen(m); });
}

void EintragBlatt::rerunBeendet(const QString& text)
{
    m_regenerating = false;
    setText(text);
    Q_EMIT zustandChanged();
}

void EintragBlatt::rerunFehlgeschlagen(const QString& meldung)
{
    m_regenerating = false;
    setMeldung(meldung);
}

void EintragBlatt::kopieren() const
{
    auto* daten = new QMimeData;
    daten->setText(m_text);
    QGuiApplication::clipboard()->setMimeData(daten);
}

void EintragBlatt::schliessen()
{
    if (m_geschlossen)
        return;
    m_geschlossen = true;
    if (m_wiedergabe)
        m_wiedergabe->stopp();
    if (m_playing) {
        m_playing = false;
        Q_EMIT zustandChanged();
    }
    uebernehmeKorrekturen();
}

void EintragBlatt::uebernehmeKorrekturen()
{
    if (!m_geladen || !m_app || !m_app->store())
        return;
    if (m_text == m_item.cleaned || m_text.isEmpty())
        return;
    DataStore* store = m_app->store();
    store->updateCleaned(m_item.id, m_text);
    if (!UserDefaults::geteilt()->schalter(DefaultsKey::extraAutowoerterbuch))
        return;
    const QList<DictEntry> neu = Korrekturen::lerne(m_item.cleaned, m_text, store->dictionary());
    if (neu.isEmpty())
        return;
    store->setDictionary(store->dictionary() + neu);
}
