#pragma once

#include "core/Zeitgeber.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// A beat on the setup wizard's clock: `schlag` every `intervall` milliseconds while `laeuft`,
/// the first one an interval after it starts. Main thread.
class Wiederholung : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int intervall READ intervall WRITE setIntervall NOTIFY intervallChanged)
    Q_PROPERTY(bool laeuft READ laeuft WRITE setLaeuft NOTIFY laeuftChanged)

public:
    explicit Wiederholung(QObject* parent = nullptr);
    Wiederholung(std::shared_ptr<Zeitgeber> zeit, int intervall, QObject* parent = nullptr);
    ~Wiederholung() override;

    int intervall() const { return m_intervall; }
    void setIntervall(int ms);
    bool laeuft() const { return m_laeuft; }
    void setLaeuft(bool an);

Q_SIGNALS:
    void schlag();
    void intervallChanged();
    void laeuftChanged();

private:
    void planen();

    std::shared_ptr<Zeitgeber> m_zeit;
    int m_intervall = 1000;
    bool m_laeuft = false;
    Termin m_naechster;
};
