#include "core/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool besonders(char16_t z)
{
    return z < 0x20 || z == u'"' || z == u'\\' || (z & 0xf800) == 0xd800;
}

// The first character from `von` on that is not simply converted: a control character, the quote,
// the backslash or a surrogate. A transcript has hardly any, so this walk is most of the writing;
// eight characters at a time where the processor offers it.
const char16_t* naechstesBesonderes(const char16_t* von, const char16_t* bis)
{
#if defined(__SSE2__)
    const __m128i steuer = _mm_set1_epi16(0x1f);
    const __m128i anfuehrung = _mm_set1_epi16(u'"');
    const __m128i rueckstrich = _mm_set1_epi16(u'\\');
    const __m128i maske = _mm_set1_epi16(short(0xf800));
    const __m128i surrogat = _mm_set1_epi16(short(0xd800));
    const __m128i null = _mm_setzero_si128();
    for (; bis - von >= 8; von += 8) {
        const __m128i acht = _mm_loadu_si128(reinterpret_cast<const __m128i*>(von));
        const __m128i treffer = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(_mm_subs_epu16(acht, steuer), null), _mm_cmpeq_epi16(acht, anfuehrung)),
            _mm_or_si128(_mm_cmpeq_epi16(acht, rueckstrich), _mm_cmpeq_epi16(_mm_and_si128(acht, maske), surrogat)));
        if (const int bits = _mm_movemask_epi8(treffer); bits != 0)
            return von + __builtin_ctz(unsigned(bits)) / 2;
    }
#endif
    while (von != bis && !besonders(*von))
        ++von;
    return von;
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
        const char16_t* lauf = naechstesBesonderes(zeichen, ende);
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
