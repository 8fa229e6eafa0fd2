#pragma once

#include <QString>

#include <optional>

/// The desktop's clipboard: read by the polish and the agent, written by the insertion.
class Zwischenablage
{
public:
    /// What the clipboard holds at one moment.
    struct Inhalt {
        std::optional<QString> text; ///< its plain text; none when it holds none
        bool geheim = false;         ///< the application that set it marked it as secret (a password manager)
    };

    virtual ~Zwischenablage();

    /// Reads the clipboard; any thread (the implementation reads it on the main thread, and gives up
    /// after a while when the main thread does not answer).
    virtual Inhalt lesen() const = 0;
    /// Replaces the clipboard's content by `text` as plain text. Main thread.
    virtual void schreiben(const QString& text) = 0;
    /// Counts every change of the clipboard, by the program or anyone else, since the program
    /// started. Main thread.
    virtual qint64 aenderungen() const = 0;
};
