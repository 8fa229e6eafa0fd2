#pragma once

#include <QString>

#include <exception>

/// The base of every error the program throws: it carries the German sentence the user may see.
/// Errors cross `co_await` unchanged; `SessionController::verstaendlich` words them for the user.
class Fehler : public std::exception
{
public:
    /// The German description of the error, as the user may see it.
    virtual QString beschreibung() const = 0;
    const char* what() const noexcept override { return "Velmora-Fehler"; }
};

/// An error of the program's own audio and media code: a domain word, an integer code and the
/// German text ("Drovanta" for the recorder, "Nufo" for the file transcriber, "FFmpeg" for the codec).
class DomainFehler : public Fehler
{
public:
    DomainFehler(QString domain, int code, QString text)
        : m_domain(std::move(domain))
        , m_code(code)
        , m_text(std::move(text))
    {}
    QString beschreibung() const override { return m_text; }
    const QString& domain() const { return m_domain; }
    int code() const { return m_code; }

private:
    QString m_domain;
    int m_code;
    QString m_text;
};

/// The work was cancelled by its owner; nobody shows this to the user.
class Abgebrochen : public Fehler
{
public:
    QString beschreibung() const override { return QStringLiteral("Abgebrochen"); }
};
