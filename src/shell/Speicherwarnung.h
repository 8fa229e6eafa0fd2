#pragma once

#include "core/Zeitgeber.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// Tells the user that saving failed, once: the first failure shows the error card; further ones
/// stay quiet for a quarter of an hour (on a full disk every change fails again, and each would
/// bring another card). A file that could not be read and was kept aside is shown once per run and
/// file. Main thread; the stores may report from any thread.
class Speicherwarnung : public QObject
{
    Q_OBJECT
public:
    /// How long a shown failure keeps the next ones quiet.
    static constexpr std::chrono::minutes ruhe{15};

    /// `zeigen` shows a sentence to the user (the program: `Fehlerkarte::zeigen`).
    Speicherwarnung(std::shared_ptr<Zeitgeber> zeit, std::function<void(const QString&)> zeigen,
                    QObject* parent = nullptr);

    /// Follows the failed saves of a store (its signal `speichernFehlgeschlagen(QString)`) and the
    /// files kept aside (`beiseiteGelegt(QString, QString)`, the program's `Beiseite`).
    template <typename Quelle>
    void beobachte(Quelle* quelle)
    {
        if constexpr (requires { &Quelle::speichernFehlgeschlagen; })
            connect(quelle, &Quelle::speichernFehlgeschlagen, this, &Speicherwarnung::melden);
        if constexpr (requires { &Quelle::beiseiteGelegt; })
            connect(quelle, &Quelle::beiseiteGelegt, this, &Speicherwarnung::beiseiteGelegt);
    }

    /// A save failed; `satz` says why.
    void melden(const QString& satz);
    /// `datei` could not be read and lies at `kopie` now (`Beiseite::satz`); said once per file.
    void beiseiteGelegt(const QString& datei, const QString& kopie);

private:
    std::shared_ptr<Zeitgeber> m_zeit;
    std::function<void(const QString&)> m_zeigen;
    std::optional<Zeitgeber::Dauer> m_gezeigt;
    QSet<QString> m_beiseite;
};
