#pragma once

#include <QString>

#include <exception>

/// The owner of the dictation session. So far: the sentence any error is shown with.
class SessionController
{
public:
    /// One short German sentence for any error: a service error's own message, the description of
    /// any other error of ours, fixed sentences for the common network failures. Callable on any thread.
    static QString verstaendlich(const std::exception_ptr& fehler);
    static QString verstaendlich(const std::exception& fehler);
};
