#include "settings/Importregeln.h"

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

} // namespace

std::optional<QString> textLesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than allowed tells a file that is too large, also where the size is unknown.
    const QByteArray bytes = datei.read(hoechstGroesse + 1);
    if (bytes.size() > hoechstGroesse || datei.error() != QFileDevice::NoError)
        return std::nullopt;
    // Stateless: a sequence cut off at the end is an error too. A leading byte-order mark is dropped.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString unlesbar(const QString& pfad)
{
    return u"„"_s + QFileInfo(pfad).fileName() + u"“ ist keine lesbare UTF-8-Textdatei (höchstens 10 MB)."_s;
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

Zuwachs<DictEntry> woerterbuch(QList<DictEntry> bestand, const QString& text)
{
    // Pairs as "wrong\ncorrect": a line feed cannot stand inside a field.
    QSet<QString> vorhanden;
    for (const DictEntry& e : std::as_const(bestand))
        vorhanden.insert(e.wrong + u'\n' + e.correct);
    Zuwachs<DictEntry> ergebnis;
    for (const QString& zeile : zeilen(text)) {
        const QStringList f = felder(zeile);
        if (f.isEmpty())
            continue;
        DictEntry eintrag;
        eintrag.wrong = f.size() == 1 ? QString() : f[0];
        eintrag.correct = f.size() == 1 ? f[0] : f[1];
        eintrag.isTypo = f.size() >= 2;
        const QString schluessel = eintrag.wrong + u'\n' + eintrag.correct;
        if (vorhanden.contains(schluessel))
            continue;
        vorhanden.insert(schluessel);
        bestand.append(eintrag);
        ++ergebnis.neu;
    }
    ergebnis.liste = std::move(bestand);
    return ergebnis;
}

Zuwachs<Snippet> bausteine(QList<Snippet> bestand, const QString& text)
{
    QSet<QString> ausloeser;
    for (const Snippet& s : std::as_const(bestand))
        ausloeser.insert(s.trigger);
    Zuwachs<Snippet> ergebnis;
    for (const QString& zeile : zeilen(text)) {
        const QStringList f = felder(zeile);
        if (f.size() < 2 || ausloeser.contains(f[0]))
            continue;
        Snippet baustein;
        baustein.trigger = f[0];
        baustein.content = f.mid(1).join(u", "_s);
        ausloeser.insert(baustein.trigger);
        bestand.append(baustein);
        ++ergebnis.neu;
    }
    ergebnis.liste = std::move(bestand);
    return ergebnis;
}

QString sammelStand(int neu)
{
    if (neu == 0)
        return u"nichts Neues gefunden"_s;
    if (neu == 1)
        return u"1 Eintrag übernommen"_s;
    return QString::number(neu) + u" Einträge übernommen"_s;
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

QString notizStand(int neu, int unlesbare)
{
    QString stand = neu == 0 ? u"nichts übernommen"_s
                    : neu == 1 ? u"1 Notiz übernommen"_s
                               : QString::number(neu) + u" Notizen übernommen"_s;
    if (unlesbare == 1)
        stand += u", 1 Datei nicht lesbar"_s;
    else if (unlesbare > 1)
        stand += u", "_s + QString::number(unlesbare) + u" Dateien nicht lesbar"_s;
    return stand;
}

} // namespace Importregeln
