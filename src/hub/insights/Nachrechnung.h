#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrentRun>

#include <functional>
#include <utility>

/// Works a model's figures out on Qt's thread pool, from a copy of what they are made of taken on
/// the main thread as the computation starts, and hands the result over on the main thread. One
/// computation at a time: a request while one runs makes its result stale, so it is dropped and the
/// state as it is then is worked out after it. Nothing is handed over once this object is gone (the
/// computation ends on its own copy). Main thread.
template <typename Ergebnis>
class Nachrechnung
{
public:
    /// The computation; it runs on the pool, so it owns everything it reads.
    using Arbeit = std::function<Ergebnis()>;

    /// `einsammeln` makes the computation from the state as it is; `uebernehmen` takes its result.
    Nachrechnung(std::function<Arbeit()> einsammeln, std::function<void(Ergebnis)> uebernehmen)
        : m_einsammeln(std::move(einsammeln))
        , m_uebernehmen(std::move(uebernehmen))
    {
        QObject::connect(&m_waechter, &QFutureWatcherBase::finished, &m_waechter, [this] { fertig(); });
    }
    Nachrechnung(const Nachrechnung&) = delete;
    Nachrechnung& operator=(const Nachrechnung&) = delete;

    /// The figures are stale: they are worked out anew off the main thread, or at once when that
    /// was asked for (`alsNaechstesSofort`).
    void anfordern()
    {
        if (std::exchange(m_sofort, false)) {
            sofort();
            return;
        }
        ++m_auftrag;
        if (m_laeuft)
            m_nochmal = true;
        else
            starten();
    }

    /// The next request is worked out at once: figures wanted for a first frame (a new store) wait
    /// for no thread.
    void alsNaechstesSofort() { m_sofort = true; }

    /// A computation is under way.
    bool laeuft() const { return m_laeuft; }

private:
    // Works the figures out on the calling thread; a computation still under way is dropped.
    void sofort()
    {
        ++m_auftrag;
        m_nochmal = false;
        m_uebernehmen(m_einsammeln()());
    }

    void starten()
    {
        m_laeuft = true;
        m_bedient = m_auftrag;
        m_waechter.setFuture(QtConcurrent::run(m_einsammeln()));
    }

    void fertig()
    {
        m_laeuft = false;
        if (m_bedient == m_auftrag)
            m_uebernehmen(m_waechter.result());
        else if (std::exchange(m_nochmal, false))
            starten();
    }

    std::function<Arbeit()> m_einsammeln;
    std::function<void(Ergebnis)> m_uebernehmen;
    QFutureWatcher<Ergebnis> m_waechter;
    quint64 m_auftrag = 0; ///< counts the requests; a result serves only the newest
    quint64 m_bedient = 0; ///< the request the computation under way serves
    bool m_laeuft = false;
    bool m_nochmal = false;
    bool m_sofort = true; ///< the first figures are worked out at once
};
