#include "core/IniText.h"

#include "core/Files.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace IniText {

namespace {

thread_local int t_letzterFehler = 0;

int hexWert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool istHexZiffer(char16_t c)
{
    return c < 0x80 && hexWert(static_cast<char>(c)) >= 0;
}

// ---------------------------------------------------------------------------------------------
// Keys: "/" stands as "\", characters beyond letters, digits, "_", "-" and "." as "%XX" or "%UXXXX".

void schreibeSchluessel(QStringView schluessel, QByteArray& aus)
{
    for (const QChar zeichen : schluessel) {
        const char16_t c = zeichen.unicode();
        if (c == u'/') {
            aus += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                   || c == u'-' || c == u'.') {
            aus += static_cast<char>(c);
        } else if (c <= 0xFF) {
            aus += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            aus += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
}

QString leseSchluessel(QByteArrayView roh)
{
    const QString text = QString::fromUtf8(roh);
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            aus += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < text.size()) {
            const bool lang = text.at(i + 1) == u'U';
            const qsizetype erste = i + (lang ? 2 : 1);
            const qsizetype stellen = lang ? 4 : 2;
            if (erste + stellen <= text.size()) {
                bool ok = false;
                const ushort wert = QStringView(text).sliced(erste, stellen).toUShort(&ok, 16);
                if (ok) {
                    aus += QChar(wert);
                    i = erste + stellen;
                    continue;
                }
            }
        }
        aus += c;
        ++i;
    }
    return aus;
}

// ---------------------------------------------------------------------------------------------
// Values.

// Values whose text form holds raw bytes (Latin-1), escaped byte by byte rather than as UTF-8.
bool haeltRoheBytes(QStringView text)
{
    return text.startsWith(u"@ByteArray(") || text.startsWith(u"@Variant(") || text.startsWith(u"@DateTime(");
}

QString alsDatenstrom(const QVariant& wert, QDataStream::Version version, QLatin1StringView art)
{
    QByteArray bytes;
    {
        QDataStream strom(&bytes, QIODevice::WriteOnly);
        strom.setVersion(version);
        strom << wert;
    }
    return art + QString::fromLatin1(bytes) + u')';
}

// One value in its text form before escaping: plain types as their text ("@" doubled at the start),
// the rest marked with "@Kind(…)".
QString textform(const QVariant& wert)
{
    switch (wert.typeId()) {
    case QMetaType::UnknownType:
        return u"@Invalid()"_s;
    case QMetaType::QByteArray:
        return u"@ByteArray("_s + QString::fromLatin1(wert.toByteArray()) + u')';
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString text = wert.toString();
        if (text.contains(QChar(u'\0')))
            return u"@String("_s + text + u')';
        if (text.startsWith(u'@'))
            text.prepend(u'@');
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = wert.toRect();
        return u"@Rect(%1 %2 %3 %4)"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QSize: {
        const QSize s = wert.toSize();
        return u"@Size(%1 %2)"_s.arg(s.width()).arg(s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = wert.toPoint();
        return u"@Point(%1 %2)"_s.arg(p.x()).arg(p.y());
    }
    case QMetaType::QDateTime:
        return alsDatenstrom(wert, QDataStream::Qt_5_6, "@DateTime("_L1);
    default:
        return alsDatenstrom(wert, QDataStream::Qt_4_0, "@Variant("_L1);
    }
}

// Escapes one text form. Quoted when it holds ";", "," or "=", or begins or ends with a blank.
void schreibeText(const QString& text, QByteArray& aus)
{
    const bool roh = haeltRoheBytes(text);
    const qsizetype anfang = aus.size();
    bool zitieren = false;
    // After a numeric escape a hex digit would be read as part of it: it is escaped too.
    bool ziffernFolgen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u';' || c == u',' || c == u'=')
            zitieren = true;
        if (ziffernFolgen && istHexZiffer(c)) {
            aus += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        ziffernFolgen = false;
        switch (c) {
        case u'\0':
            aus += "\\0";
            ziffernFolgen = true;
            break;
        case u'\a':
            aus += "\\a";
            break;
        case u'\b':
            aus += "\\b";
            break;
        case u'\f':
            aus += "\\f";
            break;
        case u'\n':
            aus += "\\n";
            break;
        case u'\r':
            aus += "\\r";
            break;
        case u'\t':
            aus += "\\t";
            break;
        case u'\v':
            aus += "\\v";
            break;
        case u'"':
        case u'\\':
            aus += '\\';
            aus += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F || (c >= 0x7F && roh)) {
                aus += "\\x" + QByteArray::number(c, 16);
                ziffernFolgen = true;
            } else if (c < 0x80) {
                aus += static_cast<char>(c);
            } else {
                // A run of non-ASCII text at once, so surrogate pairs stay together.
                qsizetype ende = i + 1;
                while (ende < text.size() && text.at(ende).unicode() >= 0x80)
                    ++ende;
                aus += QStringView(text).sliced(i, ende - i).toUtf8();
                i = ende - 1;
            }
        }
    }
    if (zitieren || (aus.size() > anfang && (aus.at(anfang) == ' ' || aus.back() == ' '))) {
        aus.insert(anfang, '"');
        aus += '"';
    }
}

void schreibeWert(const QVariant& wert, QByteArray& aus)
{
    const int art = wert.typeId();
    if (art == QMetaType::QStringList || (art == QMetaType::QVariantList && wert.toList().size() != 1)) {
        const QVariantList teile = wert.toList();
        // An empty list and a list of one empty text differ only so.
        if (teile.isEmpty())
            aus += "@Invalid()";
        for (qsizetype i = 0; i < teile.size(); ++i) {
            if (i > 0)
                aus += ", ";
            schreibeText(textform(teile.at(i)), aus);
        }
        return;
    }
    schreibeText(textform(wert), aus);
}

// The arguments of "@Rect(1 2 3 4)" and its kin, split at single blanks.
QStringList argumente(QStringView text, qsizetype klammer)
{
    return text.sliced(klammer + 1).chopped(1).toString().split(u' ');
}

QVariant ausTextform(const QString& text)
{
    if (text.startsWith(u'@') && text.endsWith(u')')) {
        if (text.startsWith("@ByteArray("_L1))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
        if (text.startsWith("@String("_L1))
            return QStringView(text).sliced(8).chopped(1).toString();
        if (text.startsWith("@Variant("_L1) || text.startsWith("@DateTime("_L1)) {
            const bool datum = text.at(1) == u'D';
            QByteArray bytes = QStringView(text).sliced(datum ? 10 : 9).toLatin1();
            QDataStream strom(&bytes, QIODevice::ReadOnly);
            strom.setVersion(datum ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant wert;
            strom >> wert;
            return wert;
        }
        if (text.startsWith("@Rect("_L1)) {
            if (const QStringList a = argumente(text, 5); a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (text.startsWith("@Size("_L1)) {
            if (const QStringList a = argumente(text, 5); a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (text.startsWith("@Point("_L1)) {
            if (const QStringList a = argumente(text, 6); a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (text == "@Invalid()"_L1) {
            return QVariant();
        }
    }
    if (text.startsWith("@@"_L1))
        return text.sliced(1);
    return text;
}

QVariant ausListe(const QStringList& teile)
{
    // One marked element ("@Variant(…)") makes every element a value of its own.
    const bool markiert = std::any_of(teile.begin(), teile.end(), [](const QString& teil) {
        return teil.startsWith(u'@') && !teil.startsWith("@@"_L1);
    });
    if (markiert) {
        QVariantList werte;
        for (const QString& teil : teile)
            werte.append(ausTextform(teil));
        return werte;
    }
    QStringList texte = teile;
    for (QString& text : texte) {
        if (text.startsWith("@@"_L1))
            text.remove(0, 1);
    }
    return texte;
}

// The value right of "=": escapes resolved, quotes removed, blanks around unquoted parts dropped,
// parted into a list at each comma outside quotes.
QVariant leseWert(QByteArrayView roh)
{
    QStringList teile;
    QString aktuell;
    bool liste = false;
    bool inZitat = false;
    bool zitiert = false; // the current part had quotes: its trailing blanks stay
    qsizetype fest = 0;   // blanks before this index of `aktuell` were escaped or quoted: they stay
    qsizetype i = 0;
    const auto blankeUeberspringen = [&] {
        while (i < roh.size() && (roh.at(i) == ' ' || roh.at(i) == '\t'))
            ++i;
    };
    const auto blankeKuerzen = [&] {
        if (zitiert)
            return;
        qsizetype n = aktuell.size();
        while (n > fest && (aktuell.at(n - 1) == u' ' || aktuell.at(n - 1) == u'\t'))
            --n;
        aktuell.truncate(n);
    };

    blankeUeberspringen();
    while (i < roh.size()) {
        const char c = roh.at(i);
        if (c == '\\') {
            ++i;
            if (i >= roh.size()) {
                fest = aktuell.size();
                break;
            }
            const char zeichen = roh.at(i++);
            switch (zeichen) {
            case 'a':
                aktuell += u'\a';
                break;
            case 'b':
                aktuell += u'\b';
                break;
            case 'f':
                aktuell += u'\f';
                break;
            case 'n':
                aktuell += u'\n';
                break;
            case 'r':
                aktuell += u'\r';
                break;
            case 't':
                aktuell += u'\t';
                break;
            case 'v':
                aktuell += u'\v';
                break;
            case '"':
            case '?':
            case '\'':
            case '\\':
                aktuell += QLatin1Char(zeichen);
                break;
            case 'x': {
                char16_t wert = 0;
                bool ziffer = false;
                for (; i < roh.size() && hexWert(roh.at(i)) >= 0; ++i, ziffer = true)
                    wert = static_cast<char16_t>(wert * 16 + hexWert(roh.at(i)));
                if (ziffer)
                    aktuell += QChar(wert);
                break;
            }
            case '\n':
            case '\r':
                // A line continued: "\r\n" and "\n\r" count as one line end.
                if (i < roh.size() && (roh.at(i) == '\n' || roh.at(i) == '\r') && roh.at(i) != zeichen)
                    ++i;
                break;
            default:
                if (zeichen >= '0' && zeichen <= '7') {
                    char16_t wert = static_cast<char16_t>(zeichen - '0');
                    for (; i < roh.size() && roh.at(i) >= '0' && roh.at(i) <= '7'; ++i)
                        wert = static_cast<char16_t>(wert * 8 + (roh.at(i) - '0'));
                    aktuell += QChar(wert);
                }
                // Any other escaped character is dropped.
                break;
            }
            fest = aktuell.size();
        } else if (c == '"') {
            ++i;
            zitiert = true;
            inZitat = !inZitat;
            if (!inZitat) {
                blankeUeberspringen();
                fest = aktuell.size();
            }
        } else if (c == ',' && !inZitat) {
            blankeKuerzen();
            liste = true;
            teile.append(aktuell);
            aktuell.clear();
            zitiert = false;
            ++i;
            blankeUeberspringen();
            fest = 0;
        } else {
            qsizetype ende = i + 1;
            while (ende < roh.size() && roh.at(ende) != '\\' && roh.at(ende) != '"' && roh.at(ende) != ',')
                ++ende;
            aktuell += QString::fromUtf8(roh.sliced(i, ende - i));
            i = ende;
        }
    }
    blankeKuerzen();
    if (!liste)
        return ausTextform(aktuell);
    teile.append(aktuell);
    return ausListe(teile);
}

// ---------------------------------------------------------------------------------------------
// Lines.

// One logical line: it ends at a line break or a ";" outside quotes; a backslash keeps the next
// character (a line break too) within it.
struct Zeile {
    QByteArrayView text;
    qsizetype gleich = -1; // the first "=" outside quotes, within `text`
};

// The next line from `pos` on, comment lines and blank lines skipped; none at the end of the text.
std::optional<Zeile> naechsteZeile(QByteArrayView text, qsizetype& pos)
{
    for (;;) {
        while (pos < text.size() && (text.at(pos) == ' ' || text.at(pos) == '\t' || text.at(pos) == '\n'
                                     || text.at(pos) == '\r'))
            ++pos;
        if (pos >= text.size())
            return std::nullopt;
        if (text.at(pos) != ';' && text.at(pos) != '#')
            break;
        while (pos < text.size() && text.at(pos) != '\n' && text.at(pos) != '\r')
            ++pos;
    }
    const qsizetype anfang = pos;
    qsizetype gleich = -1;
    bool inZitat = false;
    while (pos < text.size()) {
        const char c = text.at(pos);
        if ((c == '\n' || c == '\r' || c == ';') && !inZitat)
            break;
        if (c == '\\') {
            pos += 2;
            continue;
        }
        if (c == '"')
            inZitat = !inZitat;
        else if (c == '=' && !inZitat && gleich < 0)
            gleich = pos - anfang;
        ++pos;
    }
    pos = std::min(pos, text.size());
    Zeile zeile{text.sliced(anfang, pos - anfang), gleich};
    // What follows a ";" on the line is a comment.
    if (pos < text.size() && text.at(pos) == ';') {
        while (pos < text.size() && text.at(pos) != '\n' && text.at(pos) != '\r')
            ++pos;
    }
    return zeile;
}

// ---------------------------------------------------------------------------------------------
// The QSettings format.

bool leseGeraet(QIODevice& geraet, QSettings::SettingsMap& werte)
{
    // A link in the file's place is never followed out of its folder.
    if (const auto* datei = qobject_cast<QFile*>(&geraet); datei && QFileInfo(datei->fileName()).isSymLink())
        return false;
    return lesen(geraet.readAll(), werte);
}

bool schreibeGeraet(QIODevice& geraet, const QSettings::SettingsMap& werte)
{
    const auto* datei = qobject_cast<QFileDevice*>(&geraet);
    const int handle = datei ? datei->handle() : -1;
    if (handle < 0) {
        t_letzterFehler = EBADF;
        return false;
    }
    // Straight to the temporary file, past the device's buffer, so that no failed byte goes
    // unnoticed; QSettings renames it into place only when this returns true.
    if (::fchmod(handle, 0600) != 0) {
        t_letzterFehler = errno;
        return false;
    }
    const Schreibergebnis ergebnis = files::writeAndSync(handle, text(werte));
    t_letzterFehler = ergebnis.fehlernummer();
    return ergebnis.ok();
}

} // namespace

bool lesen(QByteArrayView text, QSettings::SettingsMap& werte)
{
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    // Binary data is no settings file.
    if (!files::isPlainText(text))
        return false;

    QString abschnitt;
    qsizetype pos = 0;
    while (const auto zeile = naechsteZeile(text, pos)) {
        if (zeile->text.startsWith('[')) {
            const qsizetype ende = zeile->text.indexOf(']');
            if (ende < 0)
                return false;
            const QByteArrayView name = zeile->text.sliced(1, ende - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                abschnitt.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                abschnitt = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                abschnitt = leseSchluessel(name) + u'/';
            continue;
        }
        if (zeile->gleich < 0)
            return false;
        const QString schluessel = abschnitt + leseSchluessel(zeile->text.first(zeile->gleich).trimmed());
        werte.insert(schluessel, leseWert(zeile->text.sliced(zeile->gleich + 1)));
    }
    return true;
}

QByteArray text(const QSettings::SettingsMap& werte)
{
    // Section by section: the keys without one under "[General]" first.
    QMap<QString, QSettings::SettingsMap> abschnitte;
    for (auto it = werte.begin(); it != werte.end(); ++it) {
        const qsizetype schraeg = it.key().indexOf(u'/');
        if (schraeg < 0)
            abschnitte[QString()].insert(it.key(), it.value());
        else
            abschnitte[it.key().left(schraeg)].insert(it.key().sliced(schraeg + 1), it.value());
    }
    QByteArray aus;
    for (auto it = abschnitte.begin(); it != abschnitte.end(); ++it) {
        if (!aus.isEmpty())
            aus += '\n';
        if (it.key().isEmpty()) {
            aus += "[General]";
        } else if (it.key().compare("general"_L1, Qt::CaseInsensitive) == 0) {
            aus += "[%General]";
        } else {
            aus += '[';
            schreibeSchluessel(it.key(), aus);
            aus += ']';
        }
        aus += '\n';
        for (auto eintrag = it->begin(); eintrag != it->end(); ++eintrag) {
            schreibeSchluessel(eintrag.key(), aus);
            aus += '=';
            schreibeWert(eintrag.value(), aus);
            aus += '\n';
        }
    }
    return aus;
}

QSettings::Format format()
{
    static const QSettings::Format registriert = QSettings::registerFormat(u"conf"_s, leseGeraet, schreibeGeraet);
    return registriert;
}

int letzterFehler()
{
    return t_letzterFehler;
}

void fehlerVergessen()
{
    t_letzterFehler = 0;
}

} // namespace IniText
