#include "support/TestZeitgeber.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>

Zeitgeber::Dauer TestZeitgeber::jetzt() const
{
    const QMutexLocker lock(&m_schloss);
    return m_jetzt;
}

void TestZeitgeber::planen(Dauer dauer, QObject* kontext, std::function<void()> ausfuehren)
{
    const QMutexLocker lock(&m_schloss);
    m_jobs.push_back(Job{m_jetzt + std::max(dauer, Dauer(0)), m_zaehler++, kontext, std::move(ausfuehren)});
}

int TestZeitgeber::geplant() const
{
    const QMutexLocker lock(&m_schloss);
    return int(m_jobs.size());
}

void TestZeitgeber::vorspulen(double sekunden)
{
    vorspulen(Dauer(std::llround(sekunden * 1000)));
}

void TestZeitgeber::vorspulen(Dauer dauer)
{
    Dauer ziel;
    {
        const QMutexLocker lock(&m_schloss);
        ziel = m_jetzt + dauer;
    }
    for (;;) {
        QCoreApplication::processEvents();
        Job job;
        {
            const QMutexLocker lock(&m_schloss);
            const auto naechster = std::min_element(m_jobs.begin(), m_jobs.end(), [](const Job& a, const Job& b) {
                return a.wann != b.wann ? a.wann < b.wann : a.nummer < b.nummer;
            });
            if (naechster == m_jobs.end() || naechster->wann > ziel)
                break;
            job = std::move(*naechster);
            m_jobs.erase(naechster);
            m_jetzt = std::max(m_jetzt, job.wann);
        }
        if (!job.kontext)
            continue;
        if (job.kontext->thread() == QThread::currentThread())
            job.ausfuehren();
        else
            QMetaObject::invokeMethod(job.kontext, std::move(job.ausfuehren), Qt::QueuedConnection);
    }
    {
        const QMutexLocker lock(&m_schloss);
        m_jetzt = std::max(m_jetzt, ziel);
    }
    QCoreApplication::processEvents();
}
