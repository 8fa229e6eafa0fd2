#include "recognition/LokalesLLM.h"

#include "core/Fehler.h"

using namespace Qt::StringLiterals;

namespace LokalesLLM {

bool verfuegbar()
{
    return false;
}

QCoro::Task<QString> politur(QString text, QString anweisung)
{
    Q_UNUSED(text);
    Q_UNUSED(anweisung);
    throw DomainFehler(u"LokalesLLM"_s, 1, u"Auf diesem Gerät ist kein Sprachmodell verfügbar."_s);
    co_return QString();
}

} // namespace LokalesLLM
