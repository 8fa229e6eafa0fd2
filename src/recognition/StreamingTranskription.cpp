#include "recognition/StreamingTranskription.h"

#include "core/Abbruch.h"
#include "core/Einmalsignal.h"
#include "service/Hochladen.h"
#include "service/VelmoraAPI.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>

/// One piece's upload and its outcome; shared by the take and the upload, which may outlive it.
struct StreamingTranskription::Stueck {
    Abbruch abbruch;
    Einmalsignal fertig;
    QString text;
    std::exception_ptr fehler;
};

namespace {

/// Live pieces are tried this often before the take's text fails.
constexpr int versuche = 3;

QCoro::Task<void> lade(std::shared_ptr<StreamingTranskription::Stueck> stueck, QString datei, QString sprache)
{
    try {
        const QString text = co_await VelmoraAPI::sendeStueck(datei, sprache, versuche, stueck->abbruch);
        stueck->text = text;
    } catch (...) {
        stueck->fehler = std::current_exception();
    }
    QFile::remove(datei);
    stueck->fertig.ausloesen();
}

} // namespace

StreamingTranskription::StreamingTranskription(QString sprache)
    : m_sprache(std::move(sprache))
{}

StreamingTranskription::~StreamingTranskription() = default;

void StreamingTranskription::nimm(int index, const QString& datei)
{
    const QMutexLocker lock(&m_schloss);
    if (m_abgebrochen) {
        QFile::remove(datei);
        return;
    }
    // Stored at once, so that a take finished right after still waits for this piece; the upload
    // itself starts on the main thread, where the service client works. A piece under an index
    // already taken replaces the earlier one, whose upload still ends and deletes its file.
    auto stueck = std::make_shared<Stueck>();
    m_stuecke.insert(index, stueck);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [stueck, datei, sprache = m_sprache] { lade(stueck, datei, sprache); },
        Qt::QueuedConnection);
}

QCoro::Task<QString> StreamingTranskription::ergebnis()
{
    QList<std::shared_ptr<Stueck>> stuecke;
    {
        const QMutexLocker lock(&m_schloss);
        stuecke = m_stuecke.values(); // in ascending piece order
    }
    QStringList texte;
    for (const auto& stueck : std::as_const(stuecke)) {
        co_await stueck->fertig.warte();
        if (stueck->fehler)
            std::rethrow_exception(stueck->fehler);
        texte.append(stueck->text);
    }
    co_return VelmoraAPI::Hochladen::verbinde(texte);
}

void StreamingTranskription::abbrechen()
{
    const QMutexLocker lock(&m_schloss);
    m_abgebrochen = true;
    for (const auto& stueck : std::as_const(m_stuecke))
        stueck->abbruch.ausloesen();
    m_stuecke.clear();
}
