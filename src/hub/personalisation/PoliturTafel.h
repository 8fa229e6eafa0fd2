#pragma once

#include "core/Config.h"

#include <QList>
#include <QString>

/// The polish-level page's rows, in the page's order: sofort, raw, light, standard, strong.
namespace PoliturTafel {

struct Zeile {
    PolishLevel stufe;
    QString titel;
    QString badge; ///< empty when none
    QString beschreibung;
    /// raw and sofort, the levels that work without a language model.
    bool ohneModell = false;
    QString zeitHinweis; ///< follows `ohneModell`
    QString symbol;      ///< follows `ohneModell`
};

/// Whether a level works without a language model (raw, sofort).
bool ohneModell(PolishLevel stufe);
const QList<Zeile>& zeilen();

} // namespace PoliturTafel
