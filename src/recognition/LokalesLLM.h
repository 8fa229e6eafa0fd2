#pragma once

#include <QCoroTask>
#include <QString>

/// The desktop's own on-device language model for the polish. Linux offers none so far: it reports
/// itself unavailable and every polish goes to the web service's model. A model added here keeps
/// the contract: `anweisung` as its instructions, temperature 0.2, the answer trimmed.
namespace LokalesLLM {

/// True when an on-device model can take a polish request now.
bool verfuegbar();

/// One polish of `text` under the system prompt `anweisung`; the answer without surrounding white
/// space. Throws when no model is available or the model fails.
QCoro::Task<QString> politur(QString text, QString anweisung);

} // namespace LokalesLLM
