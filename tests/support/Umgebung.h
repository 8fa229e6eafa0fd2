#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>
#include <optional>

/// Sets an environment variable for the life of a test, and the one before again afterwards. The
/// C library reads the time zone again each time, so "TZ" takes effect at once.
class Umgebung
{
public:
    Umgebung(const char* name, const QByteArray& wert)
        : m_name(name)
        , m_vorher(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        qputenv(name, wert);
        tzset();
    }
    ~Umgebung()
    {
        if (m_vorher)
            qputenv(m_name, *m_vorher);
        else
            qunsetenv(m_name);
        tzset();
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    const char* m_name;
    const std::optional<QByteArray> m_vorher;
};
