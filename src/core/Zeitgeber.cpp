#include "core/Zeitgeber.h"

#include "core/Einmalsignal.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int geplant = 0;
constexpr int abgesagt = 1;
constexpr int gelaufen = 2;

class EchterZeitgeber : public Zeitgeber
{
public:
    EchterZeitgeber() { m_start.start(); }
    Dauer jetzt() const override { return Dauer(m_start.elapsed()); }

protected:
    void planen(Dauer dauer, QObject* kontext, std::function<void()> ausfuehren) override
    {
        QTimer::singleShot(dauer, kontext, std::move(ausfuehren));
    }

private:
    QElapsedTimer m_start;
};

} // namespace

void Termin::absagen()
{
    if (m_stand) {
        int erwartet = geplant;
        m_stand->compare_exchange_strong(erwartet, abgesagt);
    }
}

bool Termin::aktiv() const
{
    return m_stand && m_stand->load() == geplant;
}

Zeitgeber::~Zeitgeber() = default;

Termin Zeitgeber::nach(Dauer dauer, QObject* kontext, std::function<void()> job)
{
    Termin termin;
    termin.m_stand = std::make_shared<std::atomic<int>>(geplant);
    planen(dauer, kontext, [stand = termin.m_stand, job = std::move(job)] {
        int erwartet = geplant;
        if (stand->compare_exchange_strong(erwartet, gelaufen))
            job();
    });
    return termin;
}

QCoro::Task<void> Zeitgeber::schlafe(Dauer dauer)
{
    auto fertig = std::make_shared<Einmalsignal>();
    auto* kontext = new QObject;
    nach(dauer, kontext, [fertig] { fertig->ausloesen(); });
    co_await fertig->warte();
    kontext->deleteLater();
}

std::shared_ptr<Zeitgeber> Zeitgeber::echt()
{
    static const auto echt = std::make_shared<EchterZeitgeber>();
    return echt;
}
