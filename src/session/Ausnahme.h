#pragma once

#include "core/Fehler.h"

#include <QString>

#include <functional>
#include <memory>

/// The error of a work the audio library aborted with an exception: domain "Drovanta", code 3,
/// the exception's text (its type when it has none) and the exception's type.
class AusnahmeFehler : public DomainFehler
{
public:
    AusnahmeFehler(QString text, QString ausnahme)
        : DomainFehler(QStringLiteral("Drovanta"), 3, std::move(text))
        , m_ausnahme(std::move(ausnahme))
    {}
    /// The type of the exception that was caught.
    const QString& ausnahme() const { return m_ausnahme; }

private:
    QString m_ausnahme;
};

/// Runs `block(kontext)`, and turns a C++ exception (std::exception and its kinds) it raises into
/// false and, when `fehler` is not null, an `AusnahmeFehler` there; other throws pass on. True and
/// `fehler` untouched when the block ran to its end. Exported under this plain name.
extern "C" bool VelmoraFangeAusnahme(void (*block)(void* kontext), void* kontext,
                                     std::unique_ptr<AusnahmeFehler>* fehler);

/// The same for a C++ callable.
bool fangeAusnahme(const std::function<void()>& block, std::unique_ptr<AusnahmeFehler>* fehler);
