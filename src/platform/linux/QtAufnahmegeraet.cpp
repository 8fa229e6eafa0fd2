#include "platform/linux/QtAufnahmegeraet.h"

#include "core/Fehler.h"

#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QMutex>
#include <QThread>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QAudioFormat::SampleFormat qtArt(Probenart art)
{
    switch (art) {
    case Probenart::UInt8:
        return QAudioFormat::UInt8;
    case Probenart::Int16:
        return QAudioFormat::Int16;
    case Probenart::Int32:
        return QAudioFormat::Int32;
    case Probenart::Float32:
        return QAudioFormat::Float;
    case Probenart::Andere:
        break;
    }
    return QAudioFormat::Unknown;
}

Probenart unsereArt(QAudioFormat::SampleFormat art)
{
    switch (art) {
    case QAudioFormat::UInt8:
        return Probenart::UInt8;
    case QAudioFormat::Int16:
        return Probenart::Int16;
    case QAudioFormat::Int32:
        return Probenart::Int32;
    case QAudioFormat::Float:
        return Probenart::Float32;
    default:
        return Probenart::Andere;
    }
}

} // namespace

/// Lives on the capture thread: owns the audio source, receives what it pushes and hands it to the
/// tap in blocks of whole frames.
class QtAufnahmegeraet::Abgreifer : public QIODevice
{
public:
    void einrichten(const QAudioDevice& geraet, const QAudioFormat& format, int rahmen, Abgriff abgriff)
    {
        m_quelle = std::make_unique<QAudioSource>(geraet, format);
        m_format = PcmPuffer{.rate = format.sampleRate(),
                             .kanaele = format.channelCount(),
                             .art = unsereArt(format.sampleFormat()),
                             .daten = {}};
        m_rahmen = std::max(1, rahmen);
        m_abgriff = std::move(abgriff);
        m_rest.clear();
    }
    void entfernen() { m_abgriff = nullptr; }
    QAudio::Error starten()
    {
        if (!m_quelle)
            return QAudio::OpenError;
        if (!isOpen())
            open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        // About 10 ms a fragment: without it the sound server's default period of 50 ms delays the
        // first block, and with it the take's first words.
        m_quelle->setBufferSize(m_quelle->format().bytesForDuration(10'000));
        m_quelle->start(this);
        return m_quelle->error();
    }
    void stoppen()
    {
        if (m_quelle)
            m_quelle->stop();
        m_quelle.reset();
        close();
        m_rest.clear();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override
    {
        const int frameBytes = m_format.bytesProFrame();
        if (!m_abgriff || frameBytes <= 0)
            return laenge;
        m_rest.append(daten, laenge);
        const qint64 blockBytes = qint64(m_rahmen) * frameBytes;
        qint64 anfang = 0;
        while (m_rest.size() - anfang >= frameBytes) {
            const qint64 ganze = (m_rest.size() - anfang) / frameBytes * frameBytes;
            const qint64 n = std::min(ganze, blockBytes);
            PcmPuffer block = m_format;
            block.daten = m_rest.mid(anfang, n);
            anfang += n;
            m_abgriff(block);
            if (!m_abgriff)
                break;
        }
        m_rest.remove(0, anfang);
        return laenge;
    }

private:
    std::unique_ptr<QAudioSource> m_quelle;
    PcmPuffer m_format;
    int m_rahmen = 2048;
    Abgriff m_abgriff;
    QByteArray m_rest;
};

QtAufnahmegeraet::QtAufnahmegeraet() = default;

QtAufnahmegeraet::~QtAufnahmegeraet()
{
    stoppe();
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
    delete m_abgreifer;
}

void QtAufnahmegeraet::waehleGeraet(const QByteArray& id)
{
    for (const QAudioDevice& g : QMediaDevices::audioInputs())
        if (g.id() == id)
            m_gewaehlt = g;
}

QAudioDevice QtAufnahmegeraet::geraet() const
{
    return m_gewaehlt.isNull() ? QMediaDevices::defaultAudioInput() : m_gewaehlt;
}

PcmPuffer QtAufnahmegeraet::eingabeformat()
{
    const QAudioDevice g = geraet();
    if (g.isNull())
        return PcmPuffer{.rate = 0, .kanaele = 0, .art = Probenart::Andere, .daten = {}};
    const QAudioFormat bevorzugt = g.preferredFormat();
    // Float is what the level and the converter work on; the server delivers it for any input.
    const bool float32 = g.supportedSampleFormats().contains(QAudioFormat::Float);
    return PcmPuffer{.rate = bevorzugt.sampleRate(),
                     .kanaele = bevorzugt.channelCount(),
                     .art = float32 ? Probenart::Float32 : unsereArt(bevorzugt.sampleFormat()),
                     .daten = {}};
}

void QtAufnahmegeraet::installiereAbgriff(int rahmen, const PcmPuffer& format, Abgriff abgriff)
{
    const QAudioDevice g = geraet();
    QAudioFormat qformat;
    qformat.setSampleRate(format.rate);
    qformat.setChannelCount(format.kanaele);
    qformat.setSampleFormat(qtArt(format.art));
    if (g.isNull() || !qformat.isValid() || !g.isFormatSupported(qformat))
        throw std::runtime_error("the input cannot be captured in this format");

    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(u"velmora.aufnahme"_s);
        m_abgreifer = new Abgreifer;
        m_abgreifer->moveToThread(m_thread.get());
        m_thread->start();
    }
    QMetaObject::invokeMethod(
        m_abgreifer, [&] { m_abgreifer->einrichten(g, qformat, rahmen, std::move(abgriff)); },
        Qt::BlockingQueuedConnection);
}

void QtAufnahmegeraet::entferneAbgriff()
{
    if (m_abgreifer)
        QMetaObject::invokeMethod(
            m_abgreifer, [this] { m_abgreifer->entfernen(); }, Qt::BlockingQueuedConnection);
}

void QtAufnahmegeraet::starte()
{
    QAudio::Error fehler = QAudio::OpenError;
    if (m_abgreifer)
        QMetaObject::invokeMethod(
            m_abgreifer, [&] { fehler = m_abgreifer->starten(); }, Qt::BlockingQueuedConnection);
    if (fehler != QAudio::NoError)
        throw DomainFehler(u"QtMultimedia"_s, int(fehler), u"Das Mikrofon lässt sich nicht öffnen"_s);
}

void QtAufnahmegeraet::stoppe()
{
    if (m_abgreifer)
        QMetaObject::invokeMethod(
            m_abgreifer, [this] { m_abgreifer->stoppen(); }, Qt::BlockingQueuedConnection);
}
