#pragma once

#include "platform/Kalenderquelle.h"

#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

/// The user's calendars in Evolution Data Server: every enabled calendar source, each connected
/// without waiting for it to go online. Every call to the service is asynchronous; its answers come
/// through GLib's main context, which Qt's event loop runs on the main thread. A calendar's change
/// (its revision) reads the last span again; a calendar switched on or off while connected is taken
/// up or dropped.
class EdsKalenderquelle : public Kalenderquelle
{
    Q_OBJECT

public:
    explicit EdsKalenderquelle(QObject* parent = nullptr);
    ~EdsKalenderquelle() override;

    QCoro::Task<bool> verbinden() override;
    bool erreichbar() const override;
    void auffrischen(const QDateTime& von, const QDateTime& bis) override;
    QList<Kalendereintrag> eintraege(const QDateTime& von, const QDateTime& bis) const override;

private:
    struct Kalender;
    struct Dienst;
    struct Ablauf; ///< the coroutines and the service's callbacks

    void trennen();

    std::unique_ptr<Dienst> d;
    quint64 m_verbindung = 0; ///< counts the connections, so that an older one gives way
    bool m_erreichbar = false;
    std::optional<std::pair<QDateTime, QDateTime>> m_spanne;
    bool m_liest = false;
    bool m_nochmal = false; ///< asked to read again while reading
    QTimer m_nachlesen;     ///< starts a reading; gathers a burst of requests and changes into one
};
