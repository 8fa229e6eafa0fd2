#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// A thread of its own that runs jobs one after the other, in the order they were handed in:
/// the reading and writing of one file, which must never overtake each other. The jobs report
/// back by queueing onto the thread of whoever waits for them.
class Arbeitsreihe
{
public:
    /// `name` shows in the system's list of the program's threads.
    explicit Arbeitsreihe(const QString& name);
    /// Runs the jobs still waiting, then ends the thread.
    ~Arbeitsreihe();
    Arbeitsreihe(const Arbeitsreihe&) = delete;
    Arbeitsreihe& operator=(const Arbeitsreihe&) = delete;

    /// Any thread: runs `arbeit` after every job handed in before it.
    void einreihen(std::function<void()> arbeit);
    /// Blocks until every job handed in so far has run (quitting, and callers that must know).
    void warten();

private:
    void laufen();

    std::mutex m_mutex;
    std::condition_variable m_arbeitDa;
    std::condition_variable m_leer;
    std::deque<std::function<void()>> m_arbeiten;
    bool m_beschaeftigt = false;
    bool m_ende = false;
    std::thread m_thread;
};
