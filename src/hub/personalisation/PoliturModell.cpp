#include "hub/personalisation/PoliturModell.h"

#include "hub/personalisation/PoliturTafel.h"

using namespace Qt::StringLiterals;

void PoliturModell::setApp(AppState* app)
{
    if (app == m_app)
        return;
    if (m_app)
        disconnect(m_app, nullptr, this, nullptr);
    m_app = app;
    if (m_app)
        connect(m_app, &AppState::configChanged, this, &PoliturModell::aktuellChanged);
    Q_EMIT appChanged();
    Q_EMIT aktuellChanged();
}

QVariantList PoliturModell::zeilen() const
{
    QVariantList zeilen;
    for (const PoliturTafel::Zeile& z : PoliturTafel::zeilen()) {
        zeilen.append(QVariantMap{{u"stufe"_s, rawValue(z.stufe)},
                                  {u"titel"_s, z.titel},
                                  {u"badge"_s, z.badge},
                                  {u"beschreibung"_s, z.beschreibung},
                                  {u"ohneModell"_s, z.ohneModell},
                                  {u"zeitHinweis"_s, z.zeitHinweis},
                                  {u"symbol"_s, z.symbol}});
    }
    return zeilen;
}

QString PoliturModell::aktuell() const
{
    return m_app ? rawValue(m_app->config().polishLevel) : QString();
}

void PoliturModell::waehlen(const QString& stufe)
{
    const auto level = fromRawValue<PolishLevel>(stufe);
    if (!m_app || !level)
        return;
    AppConfig config = m_app->config();
    config.polishLevel = *level;
    m_app->setConfig(config);
}
