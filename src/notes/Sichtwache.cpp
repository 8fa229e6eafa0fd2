#include "notes/Sichtwache.h"

#include <QCoreApplication>

Sichtwache::Sichtwache(std::function<void()> sichern, QObject* parent)
    : QObject(parent)
    , m_sichern(std::move(sichern))
{
    // Quitting (also through SIGTERM at logout) keeps what was typed.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Sichtwache::verlassen);
}

Sichtwache::~Sichtwache() = default;

void Sichtwache::gezeigt()
{
    m_gezeigt = true;
}

void Sichtwache::verlassen()
{
    if (!m_gezeigt)
        return;
    m_gezeigt = false;
    if (m_sichern)
        m_sichern();
}
