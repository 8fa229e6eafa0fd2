#include "shell/AppState.h"

#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "meetings/KalenderWache.h"
#include "service/VelmoraAPI.h"
#include "session/SessionController.h"
#include "shell/Webseite.h"

#include <QMetaProperty>

using namespace Qt::StringLiterals;

AppState::AppState(AppConfig config, DataStore* store, SessionController* session, QObject* parent,
                   std::shared_ptr<Zeitgeber> zeit)
    : QObject(parent)
    , m_config(std::move(config))
    , m_nachholen(std::move(zeit), this, [this] { sichern(); })
    , m_store(store)
    , m_session(session)
{}

void AppState::setConfig(const AppConfig& config)
{
    m_config = config;
    Q_EMIT configChanged();
    sichern();
    if (onConfigChange)
        onConfigChange(m_config);
}

Schreibergebnis AppState::sichern()
{
    const Schreibergebnis ergebnis = ConfigStore::save(m_config);
    m_configWartet = !ergebnis;
    if (ergebnis) {
        m_nachholen.gelungen();
    } else {
        Q_EMIT speichernFehlgeschlagen(ergebnis.satz());
        m_nachholen.fehlgeschlagen();
    }
    return ergebnis;
}

Schreibergebnis AppState::abschliessen()
{
    return m_configWartet ? sichern() : Schreibergebnis();
}

void AppState::setKalender(KalenderWache* kalender)
{
    if (kalender == m_kalender)
        return;
    m_kalender = kalender;
    Q_EMIT kalenderChanged();
}

bool AppState::webSeiteOeffnen(const QString& pfad)
{
    return webseite::oeffnen(VelmoraAPI::webSeite(pfad));
}

void AppState::setInfobereich(bool da)
{
    if (da == m_infobereich)
        return;
    m_infobereich = da;
    Q_EMIT infobereichChanged();
}

bool AppState::setzeFeld(const QString& feld, const QVariant& wert)
{
    const QMetaObject& meta = AppConfig::staticMetaObject;
    const int index = meta.indexOfProperty(feld.toUtf8().constData());
    if (index < 0 || !meta.property(index).isWritable())
        return false;
    AppConfig neu = m_config;
    if (!meta.property(index).writeOnGadget(&neu, wert))
        return false;
    // A raw value the field does not know leaves it as it was: refused, not stored.
    if (wert.typeId() == QMetaType::QString && meta.property(index).readOnGadget(&neu).toString() != wert.toString())
        return false;
    setConfig(neu);
    return true;
}

bool AppState::setzeKurzbefehl(const QString& feld, const QVariant& shortcut)
{
    if (!shortcut.canConvert<Shortcut>())
        return false;
    AppConfig neu = m_config;
    Shortcut* ziel = feld == "dictationShortcut"_L1        ? &neu.dictationShortcut
                     : feld == "handsFreeShortcut"_L1      ? &neu.handsFreeShortcut
                     : feld == "agentShortcut"_L1          ? &neu.agentShortcut
                     : feld == "agentHandsFreeShortcut"_L1 ? &neu.agentHandsFreeShortcut
                                                           : nullptr;
    if (!ziel)
        return false;
    *ziel = shortcut.value<Shortcut>();
    setConfig(ConfigStore::sanitized(neu));
    return true;
}

bool AppState::beimAnmeldenStarten(bool an)
{
    AppConfig neu = m_config;
    neu.launchAtLogin = an;
    setConfig(neu);
    return setLoginItem(an);
}

void AppState::setPage(NavPage page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT pageChanged();
}

void AppState::setPageName(const QString& name)
{
    if (const auto page = fromRawValue<NavPage>(name))
        setPage(*page);
}
