#include "core/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace json {

namespace {

char hex(char16_t ziffer)
{
    return char(ziffer < 10 ? '0' + ziffer : 'a' + ziffer - 10);
}

void escape(QByteArray& ziel, char16_t zeichen)
{
    const char kurz[] = {'\\', 'u', hex((zeichen >> 12) & 0xf), hex((zeichen >> 8) & 0xf), hex((zeichen >> 4) & 0xf),
                         hex(zeichen & 0xf)};
    ziel.append(kurz, sizeof kurz);
}

} // namespace

void zeichenkette(QByteArray& ziel, QStringView text)
{
    // At most three bytes per UTF-16 unit but for the six-byte escapes of control characters,
    // which are rare: reserved once, grown only for those.
    ziel.reserve(ziel.size() + text.size() * 3 + 2);
    ziel.append('"');
    const char16_t* zeichen = text.utf16();
    const char16_t* const ende = zeichen + text.size();
    while (zeichen != ende) {
        // A run that needs nothing but the conversion to UTF-8 is converted in one go.
        const char16_t* lauf = zeichen;
        while (lauf != ende && *lauf >= 0x20 && *lauf != u'"' && *lauf != u'\\' && (*lauf < 0xd800 || *lauf > 0xdfff))
            ++lauf;
        if (lauf != zeichen) {
            ziel.append(QStringView(zeichen, lauf).toUtf8());
            zeichen = lauf;
            continue;
        }
        const char16_t z = *zeichen++;
        switch (z) {
        case u'"': ziel.append("\\\"", 2); break;
        case u'\\': ziel.append("\\\\", 2); break;
        case u'\b': ziel.append("\\b", 2); break;
        case u'\f': ziel.append("\\f", 2); break;
        case u'\n': ziel.append("\\n", 2); break;
        case u'\r': ziel.append("\\r", 2); break;
        case u'\t': ziel.append("\\t", 2); break;
        default:
            if (z < 0x20) {
                escape(ziel, z);
            } else if (z <= 0xdbff && zeichen != ende && *zeichen >= 0xdc00 && *zeichen <= 0xdfff) {
                // A surrogate pair: one character, four bytes of UTF-8.
                ziel.append(QStringView(zeichen - 1, 2).toUtf8());
                ++zeichen;
            } else {
                escape(ziel, z);
            }
        }
    }
    ziel.append('"');
}

void zahl(QByteArray& ziel, double wert)
{
    // Qt's own writer, on an array of the one number: its choice between fixed and exponent
    // form, kept exactly. A record holds a number or two, so this costs nothing that counts.
    const QByteArray text = QJsonDocument(QJsonArray{wert}).toJson(QJsonDocument::Compact);
    ziel.append(text.constData() + 1, text.size() - 2);
}

} // namespace json
