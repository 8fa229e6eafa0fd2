#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

/// A running process of the user.
struct Prozess {
    qint64 pid = 0;
    QString name;     ///< its command name ("comm", at most 15 characters)
    QString programm; ///< the file name of its executable, without the folder; empty when unreadable

    bool operator==(const Prozess&) const = default;
};

/// The user's running processes.
class Prozesse
{
public:
    virtual ~Prozesse();
    /// Every process of the user that can be read now.
    virtual QList<Prozess> laufende() = 0;
    /// The same from the main thread, which stays free while the list is read where reading it
    /// takes long. Asks `laufende` at once unless a layer reads elsewhere.
    virtual QCoro::Task<QList<Prozess>> frage();
};
