#pragma once

#include <QObject>
#include <QString>

/// Plays one kept recording on the sound server, one at a time. Main thread.
class Wiedergabe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Wiedergabe() override;

    /// Stops what plays and plays the file at `pfad` from its beginning. Throws (a German message)
    /// when the file cannot be decoded or the sound server takes no stream; nothing plays then.
    virtual void spiele(const QString& pfad) = 0;
    /// Stops the playback; nothing happens when none runs. `beendet` is not sent for it.
    virtual void stopp() = 0;
    virtual bool laeuft() const = 0;

Q_SIGNALS:
    /// The sound server has played everything of the file.
    void beendet();
};
