#pragma once

#include "platform/Kalenderquelle.h"
#include "platform/linux/GObjekt.h"

#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

typedef struct _ECalClient ECalClient;
typedef struct _ESource ESource;
typedef struct _ESourceRegistry ESourceRegistry;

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

    static QCoro::Task<void> lesen(QPointer<EdsKalenderquelle> selbst);
    static QCoro::Task<void> hinzunehmen(QPointer<EdsKalenderquelle> selbst, quint64 verbindung, GRef<ESource> quelle);
    /// Takes an opened calendar into the list, in the order of the calendars' names.
    void aufnehmen(GRef<ECalClient> client);
    void trennen();

    /// A calendar's property changed (EClient's "backend-property-changed").
    static void eigenschaftGeaendert(ECalClient* client, const char* name, const char* wert, void* daten);
    /// A source came or was switched on; went or was switched off (ESourceRegistry's signals).
    static void quelleAn(ESourceRegistry* registry, ESource* quelle, void* daten);
    static void quelleAus(ESourceRegistry* registry, ESource* quelle, void* daten);

    std::unique_ptr<Dienst> d;
    quint64 m_verbindung = 0; ///< counts the connections, so that an older one gives way
    bool m_erreichbar = false;
    std::optional<std::pair<QDateTime, QDateTime>> m_spanne;
    bool m_liest = false;
    bool m_nochmal = false; ///< asked to read again while reading
    QTimer m_nachlesen;     ///< starts a reading; gathers a burst of requests and changes into one
};
