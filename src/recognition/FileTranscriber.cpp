#include "recognition/FileTranscriber.h"

#include "core/DataStore.h"
#include "core/Fehler.h"
#include "core/Files.h"
#include "core/ImHintergrund.h"
#include "core/Schreibergebnis.h"
#include "media/PcmLeser.h"
#include "media/VerlustfreieStuecke.h"
#include "media/WavSchreiber.h"
#include "recognition/Cleaner.h"
#include "service/APIError.h"
#include "service/VelmoraAPI.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QScopeGuard>
#include <QUuid>

#include <cerrno>
#include <deque>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr int rate = 16000;

DomainFehler nufo(int code)
{
    switch (code) {
    case 10:
        return DomainFehler(u"Nufo"_s, 10, u"Die Datei enthält keine Audiospur."_s);
    case 11:
        return DomainFehler(u"Nufo"_s, 11, u"Audioformat konnte nicht erstellt werden."_s);
    case 13:
        return DomainFehler(u"Nufo"_s, 13,
                            u"Die Datei ist zu lang: eine Umwandlung fasst höchstens 37 Stunden Audio."_s);
    default:
        return DomainFehler(u"Nufo"_s, 12, u"Datei konnte nicht gelesen werden."_s);
    }
}

/// The message of a failed job: a service error's description, else the error's own German text.
QString meldung(const std::exception_ptr& fehler)
{
    try {
        std::rethrow_exception(fehler);
    } catch (const APIError& e) {
        return e.errorDescription();
    } catch (const Fehler& e) {
        return e.beschreibung();
    } catch (...) {
        return nufo(12).beschreibung();
    }
}

void entferne(const QString& datei)
{
    if (!datei.isEmpty())
        QFile::remove(datei);
}

/// The length of a 16-bit mono WAV in frames and its rate, read from its header; none when it is
/// not such a file.
std::optional<std::pair<qint64, int>> wavLaenge(const QString& datei)
{
    try {
        PcmLeser leser(datei);
        const std::optional<qint64> frames = leser.frames();
        if (!frames)
            return std::nullopt;
        return std::pair{*frames, leser.sampleRate()};
    } catch (const Fehler&) {
        return std::nullopt;
    }
}

} // namespace

FileTranscriber::FileTranscriber(QObject* parent)
    : QObject(parent)
{}

FileTranscriber::~FileTranscriber() = default;

QString FileTranscriber::phaseArt() const
{
    switch (m_phase.art) {
    case Phase::Art::idle:
        return u"idle"_s;
    case Phase::Art::preparing:
        return u"preparing"_s;
    case Phase::Art::transcribing:
        return u"transcribing"_s;
    case Phase::Art::polishing:
        return u"polishing"_s;
    case Phase::Art::finished:
        return u"finished"_s;
    case Phase::Art::failed:
        return u"failed"_s;
    }
    return u"idle"_s;
}

void FileTranscriber::reset()
{
    // A job still under way keeps its number and so stops showing its state.
    ++m_auftrag;
    setzePhase(m_auftrag, Phase::idle());
    if (!m_fileName.isEmpty()) {
        m_fileName.clear();
        Q_EMIT fileNameChanged();
    }
    setzeDauer(m_auftrag, 0);
}

void FileTranscriber::setzePhase(quint64 nummer, Phase phase)
{
    if (!zeigt(nummer) || m_phase == phase)
        return;
    m_phase = std::move(phase);
    Q_EMIT phaseChanged();
}

void FileTranscriber::setzeDauer(quint64 nummer, double dauer)
{
    if (!zeigt(nummer) || m_duration == dauer)
        return;
    m_duration = dauer;
    Q_EMIT durationChanged();
}

void FileTranscriber::transcribe(const QUrl& datei)
{
    if (m_phase.art != Phase::Art::idle || !datei.isLocalFile())
        return;
    const QString pfad = datei.toLocalFile();
    const QString name = QFileInfo(pfad).fileName();
    if (m_fileName != name) {
        m_fileName = name;
        Q_EMIT fileNameChanged();
    }
    setzePhase(m_auftrag, Phase::preparing(name));
    // The job works with the settings of its start throughout.
    const AppConfig einstellungen = config ? config() : AppConfig{};
    auftrag(m_auftrag, pfad, einstellungen);
}

QCoro::Task<void> FileTranscriber::auftrag(quint64 nummer, QString datei, AppConfig einstellungen)
{
    const QPointer<FileTranscriber> selbst(this);
    const QString name = QFileInfo(datei).fileName();

    QString wav;
    try {
        // Quitting does not wait for a file that takes long to read.
        wav = co_await convertToWav(datei, Abbruch::beimBeenden());
    } catch (const Abgebrochen&) {
        co_return;
    } catch (...) {
        if (selbst)
            setzePhase(nummer, Phase::failed(meldung(std::current_exception())));
        co_return;
    }
    // The converted file goes when the job ends, whatever its outcome.
    const auto aufraeumen = qScopeGuard([wav] { entferne(wav); });
    if (!selbst)
        co_return;

    const std::optional<std::pair<qint64, int>> laenge = wavLaenge(wav);
    if (!laenge || laenge->second <= 0) {
        setzePhase(nummer, Phase::failed(nufo(12).beschreibung()));
        co_return;
    }
    const double sekunden = double(laenge->first) / double(laenge->second);
    setzeDauer(nummer, sekunden);
    setzePhase(nummer, Phase::transcribing(0, 1));

    // Reports come from any thread; each reaches the main thread as a task of its own, in order,
    // and all are applied before the result is handled.
    struct Meldungen {
        QMutex schloss;
        std::deque<std::pair<int, int>> offen;
    };
    const auto meldungen = std::make_shared<Meldungen>();
    const auto anwenden = [selbst, nummer, meldungen] {
        for (;;) {
            std::pair<int, int> stand;
            {
                const QMutexLocker lock(&meldungen->schloss);
                if (meldungen->offen.empty())
                    return;
                stand = meldungen->offen.front();
                meldungen->offen.pop_front();
            }
            if (selbst)
                selbst->setzePhase(nummer, Phase::transcribing(stand.first, stand.second));
        }
    };
    const VelmoraAPI::Fortschritt fortschritt = [selbst, meldungen, anwenden](int fertig, int gesamt) {
        {
            const QMutexLocker lock(&meldungen->schloss);
            meldungen->offen.emplace_back(fertig, gesamt);
        }
        if (selbst)
            QMetaObject::invokeMethod(selbst.get(), anwenden, Qt::QueuedConnection);
    };

    QString roh;
    try {
        roh = co_await VelmoraAPI::transcribe(wav, einstellungen.language, fortschritt);
    } catch (...) {
        anwenden();
        if (selbst)
            setzePhase(nummer, Phase::failed(meldung(std::current_exception())));
        co_return;
    }
    anwenden();
    if (!selbst)
        co_return;

    const QString getrimmt = roh.trimmed();
    if (getrimmt.isEmpty()) {
        setzePhase(nummer, Phase::failed(u"Keine Sprache erkannt"_s));
        co_return;
    }

    QString text = getrimmt;
    if (einstellungen.cleanupEnabled && sekunden < polierGrenze && store) {
        setzePhase(nummer, Phase::polishing());
        const Cleaner cleaner(einstellungen, store.get(), zwischenablage);
        text = co_await cleaner.clean(getrimmt, QString(), QString());
        if (!selbst)
            co_return;
    }

    if (store) {
        HistoryItem item;
        item.raw = roh;
        item.cleaned = text;
        item.mode = u"datei"_s;
        item.appName = name;
        item.seconds = sekunden;
        store->addHistory(item);
    }
    setzePhase(nummer, Phase::finished(text));
}

void FileTranscriber::pickAndTranscribe()
{
    if (!dateiWaehlen)
        return;
    if (const std::optional<QString> datei = dateiWaehlen())
        transcribe(QUrl::fromLocalFile(*datei));
}

QString FileTranscriber::vorgeschlagenerName(const QString& dateiname)
{
    const qsizetype punkt = dateiname.lastIndexOf(u'.');
    // A leading dot starts a hidden name, not an extension.
    const QString stamm = punkt > 0 ? dateiname.left(punkt) : dateiname;
    return (stamm.isEmpty() ? u"Transkript"_s : stamm) + u".txt"_s;
}

bool FileTranscriber::saveToFile(const QString& text)
{
    m_speicherFehler.clear();
    if (!speicherortWaehlen)
        return true;
    const std::optional<QString> ziel = speicherortWaehlen(vorgeschlagenerName(m_fileName));
    if (!ziel || ziel->isEmpty())
        return true;
    if (files::writeAtomically(*ziel, text.toUtf8()))
        return true;
    m_speicherFehler = u"„"_s + QFileInfo(*ziel).fileName() + u"“ konnte nicht gesichert werden."_s;
    return false;
}

QCoro::Task<QString> FileTranscriber::convertToWav(QString datei, Abbruch abbruch)
{
    QCoro::Task<QString> wandeln = imHintergrund([datei, abbruch] { return convertToWavJetzt(datei, abbruch); });
    co_return co_await wandeln;
}

QString FileTranscriber::convertToWavJetzt(const QString& datei, const Abbruch& abbruch)
{
    // The window shows the reader's German sentence alone, never the decoder's English words.
    const auto deutsch = [](const DomainFehler& fehler) {
        return DomainFehler(fehler.domain(), fehler.code(), PcmLeser::nurDeutsch(fehler));
    };
    std::optional<PcmLeser> leser;
    try {
        leser.emplace(datei, rate, abbruch);
    } catch (const DomainFehler& fehler) {
        if (PcmLeser::ohneTonspur(fehler))
            throw nufo(10);
        throw deutsch(fehler);
    }

    const QString ordner = files::temporaryDirectory();
    if (ordner.isEmpty())
        throw DomainFehler(u"Datei"_s, EACCES, u"Der Ordner für temporäre Audiodateien ist nicht nutzbar."_s);
    const QString ziel =
        ordner + u"/nufo-src-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".wav"_s;

    // A partly written file never stays behind.
    auto wegwerfen = qScopeGuard([ziel] { entferne(ziel); });
    WavSchreiber schreiber(ziel, rate);
    qint64 bytes = 0;
    for (;;) {
        // One second at a time: a file of hours never sits in memory.
        std::vector<qint16> block;
        try {
            block = leser->lies(rate);
        } catch (const DomainFehler& fehler) {
            throw deutsch(fehler);
        }
        if (block.empty())
            break;
        bytes += qint64(block.size()) * 2;
        if (bytes > hoechsteWavBytes)
            throw nufo(13);
        if (!schreiber.schreibe(block))
            throw DomainFehler(u"Datei"_s, EIO, Schreibergebnis::satz(errno));
    }
    if (bytes == 0)
        throw nufo(12);
    if (!schreiber.schliessen())
        throw DomainFehler(u"Datei"_s, EIO, Schreibergebnis::satz(errno));
    wegwerfen.dismiss();
    return ziel;
}

Packformat FileTranscriber::verlustfreiPacken()
{
    return VerlustfreieStuecke::verlustfreiPacken();
}

QStringList FileTranscriber::split(const QString& wav, double seconds)
{
    return VerlustfreieStuecke::split(wav, seconds);
}
