#include "platform/linux/QtWiedergabe.h"

#include "core/Fehler.h"
#include "media/PcmLeser.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

using namespace Qt::StringLiterals;

namespace {

constexpr int wiedergabeRate = 16000;
constexpr int nachlaufMs = 300;

QByteArray dekodiere(const QString& pfad)
{
    PcmLeser leser(pfad, wiedergabeRate);
    QByteArray daten;
    for (;;) {
        const std::vector<qint16> stueck = leser.lies(wiedergabeRate);
        if (stueck.empty())
            break;
        daten.append(reinterpret_cast<const char*>(stueck.data()), qsizetype(stueck.size() * sizeof(qint16)));
    }
    return daten;
}

} // namespace

QtWiedergabe::QtWiedergabe(QObject* parent)
    : Wiedergabe(parent)
{
}

QtWiedergabe::~QtWiedergabe()
{
    stopp();
}

void QtWiedergabe::spiele(const QString& pfad)
{
    stopp();
    QByteArray daten;
    try {
        daten = dekodiere(pfad);
    } catch (const DomainFehler& fehler) {
        throw DomainFehler(u"Wiedergabe"_s, 1, PcmLeser::nurDeutsch(fehler));
    }
    if (daten.isEmpty())
        throw DomainFehler(u"Wiedergabe"_s, 2, u"Die Aufnahme enthält keinen Ton."_s);
    // The sink turns idle once it has handed the server its last bytes, while the server still
    // holds about a tenth of a second of them; stopping then would cut the end off. Silence after
    // the recording is what is still buffered when the playback ends.
    daten.append(QByteArray(nachlaufMs * wiedergabeRate / 1000 * qsizetype(sizeof(qint16)), '\0'));

    QAudioFormat format;
    format.setSampleRate(wiedergabeRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice ausgabe = QMediaDevices::defaultAudioOutput();
    if (ausgabe.isNull())
        throw DomainFehler(u"Wiedergabe"_s, 3, u"Es gibt keine Tonausgabe."_s);

    m_daten = std::move(daten);
    m_puffer.setData(m_daten);
    m_puffer.open(QIODevice::ReadOnly);
    m_senke = std::make_unique<QAudioSink>(ausgabe, format);
    connect(m_senke.get(), &QAudioSink::stateChanged, this, &QtWiedergabe::zustandGeaendert);
    m_senke->start(&m_puffer);
    if (m_senke->error() != QAudio::NoError) {
        stopp();
        throw DomainFehler(u"Wiedergabe"_s, 4, u"Die Tonausgabe nimmt nichts an."_s);
    }
}

void QtWiedergabe::stopp()
{
    if (!m_senke)
        return;
    // Disconnected first: a stop by the user is no end of the recording.
    m_senke->disconnect(this);
    m_senke->stop();
    // Later: this may run inside the sink's own signal.
    m_senke.release()->deleteLater();
    m_puffer.close();
    m_daten.clear();
}

bool QtWiedergabe::laeuft() const
{
    return m_senke != nullptr;
}

void QtWiedergabe::zustandGeaendert()
{
    // Idle with the buffer read to its end: the sink has handed the server everything.
    if (!m_senke || m_senke->state() != QAudio::IdleState || !m_puffer.atEnd())
        return;
    stopp();
    Q_EMIT beendet();
}
