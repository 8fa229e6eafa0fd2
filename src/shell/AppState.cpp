#include "shell/AppState.h"

#include "core/ConfigStore.h"
#include "core/DataStore.h"
#include "session/SessionController.h"

AppState::AppState(AppConfig config, DataStore* store, SessionController* session, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_store(store)
    , m_session(session)
{}

void AppState::setConfig(const AppConfig& config)
{
    m_config = config;
    Q_EMIT configChanged();
    if (const Schreibergebnis ergebnis = ConfigStore::save(m_config); !ergebnis)
        Q_EMIT speichernFehlgeschlagen(ergebnis.satz());
    if (onConfigChange)
        onConfigChange(m_config);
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
