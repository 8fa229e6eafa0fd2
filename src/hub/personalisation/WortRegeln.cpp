#include "hub/personalisation/WortRegeln.h"

namespace WortRegeln {

Anzeige anzeige(const DictEntry& eintrag)
{
    if (eintrag.isTypo && !eintrag.wrong.isEmpty())
        return {true, eintrag.wrong, eintrag.correct};
    return {false, einText(eintrag), {}};
}

QString einText(const DictEntry& eintrag)
{
    return eintrag.correct.isEmpty() ? eintrag.wrong : eintrag.correct;
}

QStringList chips(const QList<DictEntry>& liste)
{
    QStringList texte;
    for (const DictEntry& eintrag : liste.first(qMin<qsizetype>(5, liste.size())))
        texte.append(einText(eintrag));
    return texte;
}

Blattergebnis<DictEntry> sichern(const QList<DictEntry>& liste, const std::optional<DictEntry>& eintrag,
                                 const QString& falsch, const QString& richtig)
{
    if (falsch.isEmpty() && richtig.isEmpty())
        return {};
    const QString geschrieben = richtig.isEmpty() ? falsch : richtig;
    if (!eintrag) {
        QList<DictEntry> neu = liste;
        neu.append(DictEntry{QUuid::createUuid(), falsch, geschrieben, !falsch.isEmpty() && !richtig.isEmpty()});
        return {std::move(neu), true, {}};
    }
    DictEntry kopie = *eintrag;
    kopie.wrong = falsch;
    kopie.correct = geschrieben;
    return {ersetzeErstes(liste, kopie), true, {}};
}

} // namespace WortRegeln
