#include "hub/insights/Korrekturen.h"

#include "core/Zeichen.h"
#include "shell/Umformschau.h"

#include <QSet>
#include <QUuid>

namespace Korrekturen {

QString ohneSatzzeichen(const QString& wort)
{
    qsizetype anfang = 0;
    qsizetype ende = wort.size();
    while (anfang < ende && wort.at(anfang).isPunct())
        ++anfang;
    while (ende > anfang && wort.at(ende - 1).isPunct())
        --ende;
    return wort.mid(anfang, ende - anfang);
}

QList<DictEntry> lerne(const QString& alt, const QString& neu, const QList<DictEntry>& woerterbuch)
{
    QSet<QString> bekannt;
    for (const DictEntry& eintrag : woerterbuch)
        bekannt.insert(eintrag.wrong.toLower());

    QList<DictEntry> gelernt;
    for (const Umformschau::Paar& paar : Umformschau::unterschiede(alt, neu)) {
        if (paar.alt.isEmpty() || paar.neu.isEmpty() || paar.alt.contains(u' ') || paar.neu.contains(u' '))
            continue;
        const QString falsch = ohneSatzzeichen(paar.alt);
        const QString richtig = ohneSatzzeichen(paar.neu);
        if (zeichen::anzahl(falsch) < 3 || zeichen::anzahl(richtig) < 3)
            continue;
        if (falsch.toLower() == richtig.toLower() || bekannt.contains(falsch.toLower()))
            continue;
        bekannt.insert(falsch.toLower());
        gelernt.append(DictEntry{.id = QUuid::createUuid(), .wrong = falsch, .correct = richtig, .isTypo = true});
    }
    return gelernt;
}

} // namespace Korrekturen
