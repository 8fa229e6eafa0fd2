#include "shell/PillVorgaben.h"

#include "core/UserDefaults.h"

PillVorgaben::PillVorgaben(QObject* parent)
    : QObject(parent)
{
    connect(UserDefaults::geteilt(), &UserDefaults::geaendert, this, [this](const QString& key) {
        if (key == DefaultsKey::extraMacher || key == DefaultsKey::zettelInLeiste)
            Q_EMIT geaendert();
    });
}

bool PillVorgaben::macher() const
{
    return UserDefaults::geteilt()->schalter(DefaultsKey::extraMacher);
}

bool PillVorgaben::zettelInLeiste() const
{
    return UserDefaults::geteilt()->schalter(DefaultsKey::zettelInLeiste);
}
