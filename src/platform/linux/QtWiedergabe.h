#pragma once

#include "platform/Wiedergabe.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

class QAudioSink;

/// A kept recording decoded whole (16 kHz mono, 16 bit) and played through a `QAudioSink` on the
/// default output. `beendet` follows once the sink has run out of data. Main thread.
class QtWiedergabe : public Wiedergabe
{
    Q_OBJECT

public:
    explicit QtWiedergabe(QObject* parent = nullptr);
    ~QtWiedergabe() override;

    void spiele(const QString& pfad) override;
    void stopp() override;
    bool laeuft() const override;

private:
    void zustandGeaendert();

    std::unique_ptr<QAudioSink> m_senke;
    QByteArray m_daten;
    QBuffer m_puffer;
};
