#pragma once

#include <QString>

#include <optional>

/// The desktop's clipboard, as the polish and the agent read it.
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
};
