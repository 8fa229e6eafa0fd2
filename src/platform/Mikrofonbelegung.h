#pragma once

#include <QCoroTask>
#include <QList>

#include <functional>

class QObject;

/// One capture stream of the sound server, as far as the question "is someone on a call" needs it.
struct Aufnahmestrom {
    qint64 pid = 0;          ///< the recording process ("application.process.id"); 0 when it does not say
    bool angehalten = false; ///< corked: it records nothing now
    bool vomMonitor = false; ///< it records from an output's monitor, not from a microphone

    bool operator==(const Aufnahmestrom&) const = default;
};

/// Whether another program uses a microphone now: the call watcher's sign of a call.
class Mikrofonbelegung
{
public:
    virtual ~Mikrofonbelegung();

    /// True while another process records from a microphone; false when the sound server does not
    /// answer in time. Waits for the server: never on the main thread.
    virtual bool belegt() = 0;
    /// The same question from the main thread, which stays free while the answer comes; one at a
    /// time. Asks `belegt` at once unless a layer waits elsewhere.
    virtual QCoro::Task<bool> frage();
    /// Calls `geaendert` on the thread of `kontext` whenever the answer of `belegt` may have
    /// changed (a capture stream came, went or changed, or the server was connected anew), until it
    /// is called again with none. False when this layer cannot tell: then it is to be asked.
    virtual bool beobachten(QObject* kontext, std::function<void()> geaendert);

    /// The rule over the server's capture streams: one that runs, of a process other than
    /// `eigenerProzess` (the program's own capture never counts), from a source that is no monitor.
    static bool belegt(const QList<Aufnahmestrom>& stroeme, qint64 eigenerProzess);
};
