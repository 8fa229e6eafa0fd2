#include "session/AudioRecorder.h"

#include "core/Files.h"
#include "core/JsonFields.h"
#include "media/AlacSchreiber.h"
#include "media/Umwandler.h"
#include "media/VerlustfreieStuecke.h"
#include "media/WavSchreiber.h"
#include "session/Ausnahme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QUuid>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int ausgangsRate = 16000;

QString neueUuid()
{
    return json::fromUuid(QUuid::createUuid());
}

/// One sample of the buffer as a float in -1 to 1 (interleaved position `i`).
float probe(const PcmPuffer& p, qint64 i)
{
    const char* roh = p.daten.constData();
    switch (p.art) {
    case Probenart::UInt8:
        return (float(quint8(roh[i])) - 128.0f) / 128.0f;
    case Probenart::Int16: {
        qint16 v;
        std::memcpy(&v, roh + i * 2, 2);
        return float(v) / 32768.0f;
    }
    case Probenart::Int32: {
        qint32 v;
        std::memcpy(&v, roh + i * 4, 4);
        return float(double(v) / 2147483648.0);
    }
    case Probenart::Float32: {
        float v;
        std::memcpy(&v, roh + i * 4, 4);
        return std::isfinite(v) ? v : 0.0f;
    }
    case Probenart::Andere:
        break;
    }
    return 0.0f;
}

/// RMS of the first channel over every 16th frame; none for samples of an unknown kind.
std::optional<float> rmsErsterKanal(const PcmPuffer& p)
{
    if (p.art == Probenart::Andere || p.kanaele <= 0)
        return std::nullopt;
    const qint64 frames = p.frames();
    if (frames == 0)
        return 0.0f;
    double summe = 0;
    qint64 anzahl = 0;
    for (qint64 f = 0; f < frames; f += 16) {
        const double v = probe(p, f * p.kanaele);
        summe += v * v;
        ++anzahl;
    }
    return float(std::sqrt(summe / double(anzahl)));
}

void loesche(const QString& pfad)
{
    if (!pfad.isEmpty())
        QFile::remove(pfad);
}

} // namespace

MikrofonNichtBereit::MikrofonNichtBereit(AusnahmeFehler ursache)
    : DomainFehler(u"Drovanta"_s, 3, u"Mikrofon nicht bereit — bitte nochmal versuchen"_s)
    , m_ursache(std::move(ursache))
{}

struct AudioRecorder::Zustand {
    /// A finished piece to report once the lock is released.
    struct Meldung {
        Stueck an;
        int index;
        QString datei;
    };

    QMutex schloss;
    Level onLevel;
    Puffer onPuffer;
    Stueck onStueck;

    // The take; written on the capture thread, set up and finished by start and stop.
    std::unique_ptr<Umwandler> umwandler;
    std::unique_ptr<WavSchreiber> datei;
    std::optional<QString> dateiPfad;
    double eingangsRate = 0;
    double minSekunden = 20;
    double maxSekunden = 100;

    // The piece being written.
    std::unique_ptr<AlacSchreiber> stueck;
    QString stueckPfad;
    qint64 stueckFrames = 0;
    qint64 stilleFrames = 0;
    int stueckIndex = 0;

    void abgreifen(const PcmPuffer& eingang);
    std::optional<Meldung> schreibeInStueck(const PcmPuffer& block, float rms);
    std::optional<Meldung> schliesseStueck();
};

void AudioRecorder::Zustand::abgreifen(const PcmPuffer& eingang)
{
    const std::optional<float> rms = rmsErsterKanal(eingang);
    Level level;
    Puffer puffer;
    std::optional<Meldung> meldung;
    PcmPuffer block;
    {
        QMutexLocker lock(&schloss);
        level = onLevel;
        if (umwandler && datei && eingangsRate > 0) {
            const qint64 platz = qint64(quint32(double(eingang.frames()) * (ausgangsRate / eingangsRate))) + 64;
            block = umwandler->wandle(eingang, platz);
            if (block.frames() > 0) {
                datei->schreibe(block.int16());
                puffer = onPuffer;
                meldung = schreibeInStueck(block, rms.value_or(0.0f));
            }
        }
    }
    if (level && rms)
        level(std::min(14.0f * *rms, 1.0f));
    if (puffer)
        puffer(block);
    if (meldung)
        meldung->an(meldung->index, meldung->datei);
}

std::optional<AudioRecorder::Zustand::Meldung> AudioRecorder::Zustand::schreibeInStueck(const PcmPuffer& block,
                                                                                        float rms)
{
    if (!onStueck)
        return std::nullopt;
    if (!stueck) {
        const QString ordner = files::temporaryDirectory();
        if (ordner.isEmpty())
            return std::nullopt;
        const QString pfad = QDir(ordner).filePath(u"velmora-teil-%1-%2.m4a"_s.arg(stueckIndex).arg(neueUuid()));
        try {
            stueck = std::make_unique<AlacSchreiber>(pfad, VerlustfreieStuecke::verlustfreiPacken());
        } catch (const std::exception&) {
            // This block stays in the take file only; the next block tries again.
            return std::nullopt;
        }
        stueckPfad = pfad;
        stueckFrames = 0;
        stilleFrames = 0;
    }
    try {
        stueck->schreibe(block.int16());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const qint64 frames = block.frames();
    stueckFrames += frames;
    stilleFrames = rms < stilleSchwelle ? stilleFrames + frames : 0;

    const double laenge = double(stueckFrames) / ausgangsRate;
    const double stille = double(stilleFrames) / ausgangsRate;
    if ((laenge >= minSekunden && stille >= stilleSekunden) || laenge >= maxSekunden)
        return schliesseStueck();
    return std::nullopt;
}

std::optional<AudioRecorder::Zustand::Meldung> AudioRecorder::Zustand::schliesseStueck()
{
    if (stueckPfad.isEmpty())
        return std::nullopt;
    const QString pfad = std::exchange(stueckPfad, QString());
    const qint64 frames = std::exchange(stueckFrames, 0);
    stilleFrames = 0;
    bool fertig = true;
    try {
        stueck->schliessen();
    } catch (const std::exception&) {
        fertig = false;
    }
    stueck.reset();

    // A broken piece is not worth an upload; the take file still holds its audio.
    if (frames <= kleinstesStueck || !fertig || !onStueck) {
        loesche(pfad);
        return std::nullopt;
    }
    return Meldung{onStueck, stueckIndex++, pfad};
}

AudioRecorder::AudioRecorder()
    : AudioRecorder(&Aufnahmegeraet::neu)
{}

AudioRecorder::AudioRecorder(Aufnahmegeraet::Fabrik fabrik)
    : m_fabrik(std::move(fabrik))
    , m_engine(m_fabrik())
    , m_zustand(std::make_shared<Zustand>())
{}

AudioRecorder::~AudioRecorder()
{
    setOnStueck(nullptr);
    if (const auto datei = stop())
        loesche(*datei);
}

void AudioRecorder::requestPermission(std::function<void(bool)> antwort)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [antwort = std::move(antwort)] { antwort(true); }, Qt::QueuedConnection);
}

void AudioRecorder::starteEinmal(const QByteArray& geraet)
{
    // A fresh engine for every start; a take still running is abandoned with its files.
    m_engine->entferneAbgriff();
    m_engine->stoppe();
    m_engine = m_fabrik();
    {
        QMutexLocker lock(&m_zustand->schloss);
        if (m_zustand->dateiPfad) {
            m_zustand->datei.reset();
            loesche(*std::exchange(m_zustand->dateiPfad, std::nullopt));
        }
        m_zustand->umwandler.reset();
    }

    if (!geraet.isEmpty())
        m_engine->waehleGeraet(geraet);

    const PcmPuffer format = m_engine->eingabeformat();
    if (format.rate <= 0 || format.kanaele <= 0)
        throw DomainFehler(u"Drovanta"_s, 1, u"Kein Mikrofon verfügbar"_s);

    // The output format is fixed; what cannot be converted to it is input of an unknown kind.
    if (format.art == Probenart::Andere)
        throw DomainFehler(u"Drovanta"_s, 2, u"Audioformat-Fehler"_s);
    std::unique_ptr<Umwandler> umwandler;
    try {
        umwandler = std::make_unique<Umwandler>(format, ausgangsRate);
    } catch (const std::exception&) {
        // Without a converter the take still meters but writes nothing.
    }

    const QString ordner = files::temporaryDirectory();
    if (ordner.isEmpty())
        throw DomainFehler(u"Datei"_s, 0, u"Die Aufnahmedatei konnte nicht angelegt werden"_s);
    const QString pfad = QDir(ordner).filePath(u"drovanta-%1.wav"_s.arg(neueUuid()));
    auto datei = std::make_unique<WavSchreiber>(pfad, ausgangsRate);

    {
        QMutexLocker lock(&m_zustand->schloss);
        m_zustand->umwandler = std::move(umwandler);
        m_zustand->datei = std::move(datei);
        m_zustand->dateiPfad = pfad;
        m_zustand->eingangsRate = format.rate;
        m_zustand->minSekunden = minStueckSekunden;
        m_zustand->maxSekunden = maxStueckSekunden;
        // A piece of an abandoned take is nobody's: it goes with it.
        m_zustand->stueck.reset();
        loesche(std::exchange(m_zustand->stueckPfad, QString()));
        m_zustand->stueckFrames = 0;
        m_zustand->stilleFrames = 0;
        m_zustand->stueckIndex = 0;
    }

    auto verwerfen = [&] {
        QMutexLocker lock(&m_zustand->schloss);
        m_zustand->datei.reset();
        m_zustand->dateiPfad.reset();
        m_zustand->umwandler.reset();
        loesche(pfad);
    };

    std::weak_ptr<Zustand> schwach = m_zustand;
    std::unique_ptr<AusnahmeFehler> ausnahme;
    const bool installiert = fangeAusnahme(
        [&] {
            m_engine->installiereAbgriff(abgriffRahmen, format, [schwach](const PcmPuffer& block) {
                if (const auto zustand = schwach.lock())
                    zustand->abgreifen(block);
            });
        },
        &ausnahme);
    if (!installiert) {
        verwerfen();
        throw MikrofonNichtBereit(*ausnahme);
    }

    try {
        m_engine->starte();
    } catch (...) {
        m_engine->entferneAbgriff();
        verwerfen();
        throw;
    }
}

std::optional<QString> AudioRecorder::stop()
{
    m_engine->entferneAbgriff();
    m_engine->stoppe();
    return abschliessen();
}

std::optional<QString> AudioRecorder::abschliessen()
{
    std::optional<Zustand::Meldung> meldung;
    std::optional<QString> pfad;
    {
        QMutexLocker lock(&m_zustand->schloss);
        meldung = m_zustand->schliesseStueck();
        if (m_zustand->datei)
            m_zustand->datei->schliessen();
        m_zustand->datei.reset();
        m_zustand->umwandler.reset();
        pfad = std::exchange(m_zustand->dateiPfad, std::nullopt);
    }
    if (meldung)
        meldung->an(meldung->index, meldung->datei);
    return pfad;
}

void AudioRecorder::setOnLevel(Level f)
{
    QMutexLocker lock(&m_zustand->schloss);
    m_zustand->onLevel = std::move(f);
}

void AudioRecorder::setOnPuffer(Puffer f)
{
    QMutexLocker lock(&m_zustand->schloss);
    m_zustand->onPuffer = std::move(f);
}

void AudioRecorder::setOnStueck(Stueck f)
{
    QMutexLocker lock(&m_zustand->schloss);
    m_zustand->onStueck = std::move(f);
}
