#include "platform/linux/X11Tastenpositionen.h"

namespace {

// An X11 key code is the Linux evdev code plus 8.
constexpr unsigned int evdevVersatz = 8;

struct Position {
    unsigned int evdev;
    qint64 mac;
};

// Physical key positions: Linux evdev codes (linux/input-event-codes.h) to macOS virtual key codes.
// Fn is no X11 key (its evdev code lies beyond the 255 key codes of X11), so it never shows.
// clang-format off
constexpr Position positionen[] = {
    {1, 53},                                                    // Escape
    {2, 18}, {3, 19}, {4, 20}, {5, 21}, {6, 23},                // 1 2 3 4 5
    {7, 22}, {8, 26}, {9, 28}, {10, 25}, {11, 29},              // 6 7 8 9 0
    {12, 27}, {13, 24},                                         // - =
    {14, 51},                                                   // Backspace
    {15, 48},                                                   // Tab
    {16, 12}, {17, 13}, {18, 14}, {19, 15}, {20, 17},           // Q W E R T
    {21, 16}, {22, 32}, {23, 34}, {24, 31}, {25, 35},           // Y U I O P
    {26, 33}, {27, 30},                                         // [ ]
    {28, 36},                                                   // Return
    {29, 59},                                                   // left Control
    {30, 0}, {31, 1}, {32, 2}, {33, 3}, {34, 5},                // A S D F G
    {35, 4}, {36, 38}, {37, 40}, {38, 37},                      // H J K L
    {39, 41}, {40, 39}, {41, 50},                               // ; ' `
    {42, 56},                                                   // left Shift
    {43, 42},                                                   // backslash
    {44, 6}, {45, 7}, {46, 8}, {47, 9}, {48, 11},               // Z X C V B
    {49, 45}, {50, 46},                                         // N M
    {51, 43}, {52, 47}, {53, 44},                               // , . /
    {54, 60},                                                   // right Shift
    {55, 67},                                                   // keypad *
    {56, 58},                                                   // left Alt = left Option
    {57, 49},                                                   // Space
    {58, 57},                                                   // Caps Lock
    {59, 122}, {60, 120}, {61, 99}, {62, 118}, {63, 96},        // F1 ... F5
    {64, 97}, {65, 98}, {66, 100}, {67, 101}, {68, 109},        // F6 ... F10
    {69, 71},                                                   // Num Lock = keypad Clear
    {71, 89}, {72, 91}, {73, 92}, {74, 78},                     // keypad 7 8 9 -
    {75, 86}, {76, 87}, {77, 88}, {78, 69},                     // keypad 4 5 6 +
    {79, 83}, {80, 84}, {81, 85}, {82, 82}, {83, 65},           // keypad 1 2 3 0 .
    {86, 10},                                                   // the ISO key left of Z (< > on German keyboards)
    {87, 103}, {88, 111},                                       // F11 F12
    {89, 94},                                                   // JIS Ro
    {96, 76},                                                   // keypad Enter
    {97, 62},                                                   // right Control
    {98, 75},                                                   // keypad /
    {100, 61},                                                  // right Alt (AltGr) = right Option
    {102, 115}, {103, 126}, {104, 116}, {105, 123},             // Home Up PageUp Left
    {106, 124}, {107, 119}, {108, 125}, {109, 121},             // Right End Down PageDown
    {110, 114},                                                 // Insert = Help
    {111, 117},                                                 // Delete = forward delete
    {117, 81},                                                  // keypad =
    {121, 95},                                                  // keypad , (JIS)
    {124, 93},                                                  // JIS Yen
    {125, 55},                                                  // left Super = left Command
    {126, 54},                                                  // right Super = right Command
    {127, 110},                                                 // Menu
    {183, 105}, {184, 107}, {185, 113}, {186, 106},             // F13 ... F16
    {187, 64}, {188, 79}, {189, 80}, {190, 90},                 // F17 ... F20
};
// clang-format on

} // namespace

std::optional<qint64> X11Tastenpositionen::taste(unsigned int x11Taste)
{
    for (const Position& p : positionen) {
        if (p.evdev + evdevVersatz == x11Taste)
            return p.mac;
    }
    return std::nullopt;
}

std::vector<unsigned int> X11Tastenpositionen::x11Tasten(qint64 mac)
{
    std::vector<unsigned int> tasten;
    for (const Position& p : positionen) {
        if (p.mac == mac)
            tasten.push_back(p.evdev + evdevVersatz);
    }
    return tasten;
}

std::optional<qint64> X11Tastenpositionen::tasteVon(quint32 nativerCode) const
{
    return taste(nativerCode);
}
