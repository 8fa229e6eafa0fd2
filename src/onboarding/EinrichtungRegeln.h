#pragma once

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

struct HistoryItem;

/// What the setup wizard computes, free of any view: the chapters and the progress of its steps,
/// the level bars of the microphone test, the practice's success test and the speed comparison.
namespace einrichtung {

/// The twelve steps by their raw values.
inline constexpr int schrittZahl = 12;

/// The chapters' names, in order.
QStringList kapitelNamen();
/// The chapter of the step with this raw value; none when there is no such step.
std::optional<int> kapitel(int roh);
/// The share of the progress bar the step fills: (raw + 1) / 12; none when there is no such step.
std::optional<double> fortschritt(int roh);
/// Only the speed comparison is a dark page.
bool dunkel(int roh);

/// The wizard's palette.
namespace blatt {
inline const QColor papier{0xF4, 0xF0, 0xE8};
inline const QColor karte{0xFF, 0xFF, 0xFF};
inline const QColor tinte{0x1D, 0x1C, 0x22};
inline const QColor grau{0x8A, 0x85, 0x80};
inline const QColor linie{0xE5, 0xE0, 0xD6};
inline const QColor flieder{0x8A, 0x7B, 0xF0};
inline const QColor gruen{0x3F, 0x9B, 0x63};
inline const QColor nacht{0x17, 0x16, 0x1C};
} // namespace blatt

/// The microphone test's level display: 26 bars, rising from bar 13 outwards.
inline constexpr int balkenZahl = 26;
struct Balken {
    float hoehe;  ///< points, 10 to 56
    bool an;      ///< filled with the accent, else with the line colour
};
/// Bar `nr` at the level `pegel` (0 to 1), in single precision.
Balken balken(int nr, float pegel);
/// The microphone is heard once the loudest level passes 0.04.
bool mikrofonGehoert(float pegelSpitze);

/// The practice succeeded: at least 3 characters as the user sees them, white space and line
/// breaks at both ends not counted.
bool probeGelungen(const QString& text);

/// The chosen answers as they are stored: sorted by code point.
QStringList sortierteAntworten(const QSet<QString>& gewaehlt);

/// The speaking speed of the newest history item in words per minute: 150 when there is none,
/// when it lasted 1 s or less or measures under 41; at most 240.
int gemesseneWpm(const QList<HistoryItem>& verlauf);
/// How many times faster than typing at 50 words per minute: 2 below 150, else speed / 50.
int tempoFaktor(int wpm);
/// The typing bar beside the 130-point voice bar: 6500 / max(speed, 51) points.
double tippBalkenBreite(int wpm);

} // namespace einrichtung
