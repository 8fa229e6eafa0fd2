#pragma once

#include "core/Zeitgeber.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// Tells the user that saving failed, once: the first failure shows the error card; further ones
/// stay quiet for a quarter of an hour (on a full disk every change fails again, and each would
/// bring another card). Main thread; the stores may report from any thread.
class Speicherwarnung : public QObject
{
    Q_OBJECT
public:
    /// How long a shown failure keeps the next ones quiet.
    static constexpr std::chrono::minutes ruhe{15};

    /// `zeigen` shows a sentence to the user (the program: `Fehlerkarte::zeigen`).
    Speicherwarnung(std::shared_ptr<Zeitgeber> zeit, std::function<void(const QString&)> zeigen,
                    QObject* parent = nullptr);

    /// Follows the failed saves of a store: anything with the signal `speichernFehlgeschlagen(QString)`.
    template <typename Quelle>
    void beobachte(Quelle* quelle)
    {
        connect(quelle, &Quelle::speichernFehlgeschlagen, this, &Speicherwarnung::melden);
    }

    /// A save failed; `satz` says why.
    void melden(const QString& satz);

private:
    std::shared_ptr<Zeitgeber> m_zeit;
    std::function<void(const QString&)> m_zeigen;
    std::optional<Zeitgeber::Dauer> m_gezeigt;
};
