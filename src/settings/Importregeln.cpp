#include "settings/Importregeln.h"

#include "core/Files.h"
#include "core/Gebiet.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace Importregeln {

namespace {

bool istTrenner(QChar zeichen)
{
    return zeichen == u',' || zeichen == u';' || zeichen == u'\t';
}

bool istRand(QChar zeichen)
{
    return zeichen.isSpace() || zeichen == u'"';
}

QString ohneRand(QStringView feld)
{
    qsizetype anfang = 0;
    qsizetype ende = feld.size();
    while (anfang < ende && istRand(feld[anfang]))
        ++anfang;
    while (ende > anfang && istRand(feld[ende - 1]))
        --ende;
    return feld.sliced(anfang, ende - anfang).toString();
}

// Calls `zeile` for each line of `text` (see `zeilen`) until it returns false, without making a
// list of them; tells the progress about every 64 KiB of text.
template <typename Zeile>
void jedeZeile(const QString& text, const Fortschritt& fortschritt, Zeile&& zeile)
{
    constexpr qsizetype schritt = 64 * 1024;
    qsizetype gemeldet = 0;
    qsizetype anfang = 0;
    while (anfang <= text.size()) {
        qsizetype ende = text.indexOf(u'\n', anfang);
        if (ende < 0)
            ende = text.size();
        const qsizetype laenge = ende - anfang - (ende > anfang && text.at(ende - 1) == u'\r' ? 1 : 0);
        if (!zeile(text.mid(anfang, laenge)))
            return;
        anfang = ende + 1;
        if (fortschritt && anfang - gemeldet >= schritt) {
            gemeldet = anfang;
            fortschritt(std::min(anfang, text.size()), text.size());
        }
    }
}

} // namespace

Textdatei textdatei(const QString& pfad)
{
    // A pipe or a device would block the reader or never end.
    if (const std::optional<QString> keine = files::keineDatei(pfad, QFileInfo(pfad).fileName()))
        return {std::nullopt, *keine};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {std::nullopt, unlesbar(pfad)};
    // One byte more than allowed tells a file that is too large, also where the size is unknown.
    const QByteArray bytes = datei.read(hoechstGroesse + 1);
    if (bytes.size() > hoechstGroesse || datei.error() != QFileDevice::NoError)
        return {std::nullopt, unlesbar(pfad)};
    // A NUL is no text: in a field it would cut the entry short wherever it is used.
    if (bytes.contains('\0'))
        return {std::nullopt, nullzeichen(pfad)};
    // Stateless: a sequence cut off at the end is an error too. A leading byte-order mark is dropped.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {std::nullopt, unlesbar(pfad)};
    return {std::move(text), {}, bytes.size()};
}

std::optional<QString> textLesen(const QString& pfad)
{
    return textdatei(pfad).text;
}

QString unlesbar(const QString& pfad)
{
    return u"„"_s + QFileInfo(pfad).fileName() + u"“ ist keine lesbare UTF-8-Textdatei (höchstens 10 MB)."_s;
}

QString nullzeichen(const QString& pfad)
{
    return u"„"_s + QFileInfo(pfad).fileName() + u"“ enthält Nullzeichen und ist keine Textdatei."_s;
}

QStringList zeilen(const QString& text)
{
    QStringList liste = text.split(u'\n');
    for (QString& zeile : liste) {
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
    }
    return liste;
}

QStringList felder(const QString& zeile)
{
    QStringList liste;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= zeile.size(); ++i) {
        if (i < zeile.size() && !istTrenner(zeile[i]))
            continue;
        const QString feld = ohneRand(QStringView(zeile).sliced(anfang, i - anfang));
        if (!feld.isEmpty())
            liste.append(feld);
        anfang = i + 1;
    }
    return liste;
}

Zuwachs<DictEntry> woerterbuch(QList<DictEntry> bestand, const QString& text, const Fortschritt& fortschritt)
{
    // Pairs as "wrong\ncorrect": a line feed cannot stand inside a field.
    QSet<QString> vorhanden;
    for (const DictEntry& e : std::as_const(bestand))
        vorhanden.insert(e.wrong + u'\n' + e.correct);
    Zuwachs<DictEntry> ergebnis;
    jedeZeile(text, fortschritt, [&](const QString& zeile) {
        const QStringList f = felder(zeile);
        if (f.isEmpty())
            return true;
        DictEntry eintrag;
        eintrag.wrong = f.size() == 1 ? QString() : f[0];
        eintrag.correct = f.size() == 1 ? f[0] : f[1];
        eintrag.isTypo = f.size() >= 2;
        const QString schluessel = eintrag.wrong + u'\n' + eintrag.correct;
        if (vorhanden.contains(schluessel))
            return true;
        if (bestand.size() >= hoechstWoerterbuch) {
            ergebnis.zuViele = true;
            return false;
        }
        vorhanden.insert(schluessel);
        bestand.append(eintrag);
        ++ergebnis.neu;
        return true;
    });
    ergebnis.liste = std::move(bestand);
    return ergebnis;
}

Zuwachs<Snippet> bausteine(QList<Snippet> bestand, const QString& text, const Fortschritt& fortschritt)
{
    QSet<QString> ausloeser;
    for (const Snippet& s : std::as_const(bestand))
        ausloeser.insert(s.trigger);
    Zuwachs<Snippet> ergebnis;
    jedeZeile(text, fortschritt, [&](const QString& zeile) {
        const QStringList f = felder(zeile);
        if (f.size() < 2 || ausloeser.contains(f[0]))
            return true;
        if (bestand.size() >= hoechstBausteine) {
            ergebnis.zuViele = true;
            return false;
        }
        Snippet baustein;
        baustein.trigger = f[0];
        baustein.content = f.mid(1).join(u", "_s);
        ausloeser.insert(baustein.trigger);
        bestand.append(baustein);
        ++ergebnis.neu;
        return true;
    });
    ergebnis.liste = std::move(bestand);
    return ergebnis;
}

QString sammelStand(int neu)
{
    if (neu == 0)
        return u"nichts Neues gefunden"_s;
    return gebiet::anzahl(neu, u"Eintrag"_s, u"Einträge"_s) + u" übernommen"_s;
}

QString liestStand(int prozent)
{
    return u"liest ein … %1 %"_s.arg(prozent);
}

QString zuVieleStand(bool woerterbuch, const QString& pfad)
{
    const QString datei = u"„"_s + QFileInfo(pfad).fileName() + u"“"_s;
    return woerterbuch ? u"Das Wörterbuch fasst höchstens 10.000 Einträge, mit "_s + datei
                             + u" wären es mehr: nichts übernommen."_s
                       : u"Es gibt höchstens 2.000 Bausteine, mit "_s + datei + u" wären es mehr: nichts übernommen."_s;
}

std::optional<Notiz> notiz(const QString& text, const QString& dateiname, const QDateTime& datum)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    Notiz neu;
    neu.art = u"mitschrift"_s;
    neu.datum = datum;
    const QStringList liste = zeilen(text);
    const QString& erste = liste.first();
    if (erste.startsWith(u'#')) {
        qsizetype i = 0;
        while (i < erste.size() && (erste[i] == u'#' || erste[i] == u' ' || erste[i] == u'\t'))
            ++i;
        neu.titel = erste.mid(i).trimmed();
        neu.mitschrift = liste.mid(1).join(u'\n').trimmed();
    } else {
        neu.titel = dateiname;
        neu.mitschrift = text;
    }
    return neu;
}

QString notizLiestStand(int datei, int dateien)
{
    return u"liest Datei %1 von %2 …"_s.arg(datei).arg(dateien);
}

QString notizenZuGrossStand(qint64 grenze)
{
    return u"Mit diesen Dateien wären die Notizen größer als %1 MB: nichts übernommen."_s.arg(grenze / (1024 * 1024));
}

QString notizStand(int neu, int unlesbare)
{
    QString stand =
        neu == 0 ? u"nichts übernommen"_s : gebiet::anzahl(neu, u"Notiz"_s, u"Notizen"_s) + u" übernommen"_s;
    if (unlesbare > 0)
        stand += u", "_s + gebiet::anzahl(unlesbare, u"Datei"_s, u"Dateien"_s) + u" nicht lesbar"_s;
    return stand;
}

} // namespace Importregeln
