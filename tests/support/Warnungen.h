#pragma once

#include <QStringList>

/// The warnings the program writes while an instance lives, from any thread; each is passed on to
/// the handler that was there before. One instance at a time.
class Warnungen
{
public:
    Warnungen();
    ~Warnungen();
    Warnungen(const Warnungen&) = delete;
    Warnungen& operator=(const Warnungen&) = delete;

    /// Every warning so far.
    static QStringList alle();
    /// The warnings of the program's own QML files (binding loops, type errors, …).
    static QStringList ausQml();
};
