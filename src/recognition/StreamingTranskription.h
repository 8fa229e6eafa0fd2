#pragma once

#include <QCoroTask>
#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

/// Cloud recognition of one take while it is recorded: each piece the recorder cuts is uploaded at
/// once, and at the end the pieces' texts are joined in recording order. A piece file handed in
/// belongs to it: every one is deleted when its upload has ended, or at once after a cancellation.
class StreamingTranskription
{
public:
    /// `sprache`: the recognition language of the whole take ("auto" or a language code).
    explicit StreamingTranskription(QString sprache);
    ~StreamingTranskription();
    StreamingTranskription(const StreamingTranskription&) = delete;
    StreamingTranskription& operator=(const StreamingTranskription&) = delete;

    /// Takes a finished piece; returns at once. Any thread (the recorder calls it on its capture
    /// thread); the upload runs on the main thread's event loop.
    void nimm(int index, const QString& datei);
    /// The take's text once every piece handed in so far is recognised; throws the first failure in
    /// piece order without waiting for the pieces after it. Main thread.
    QCoro::Task<QString> ergebnis();
    /// Cancels every upload; pieces handed in later are deleted unsent. Any thread.
    void abbrechen();

    struct Stueck;

private:
    const QString m_sprache;
    QMutex m_schloss;
    QMap<int, std::shared_ptr<Stueck>> m_stuecke;
    bool m_abgebrochen = false;
};
