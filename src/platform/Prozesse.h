#pragma once

#include <QList>
#include <QString>

/// A running process of the user.
struct Prozess {
    qint64 pid = 0;
    QString name;     ///< its command name ("comm", at most 15 characters)
    QString programm; ///< the file name of its executable, without the folder; empty when unreadable

    bool operator==(const Prozess&) const = default;
};

/// The user's running processes. Main thread.
class Prozesse
{
public:
    virtual ~Prozesse();
    /// Every process of the user that can be read now.
    virtual QList<Prozess> laufende() = 0;
};
