#include "shell/Symbole.h"

#include <QDebug>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Code points of fonts-materialdesignicons-webfont 1.6.50; the font's own glyph name beside each.
constexpr std::array<std::pair<QStringView, char16_t>, 104> tabelle{{
    {u"mic.fill", 0xF36C},                      // microphone
    {u"record.circle", 0xF43E},                 // radiobox-marked
    {u"note.text", 0xF39E},                     // note-text
    {u"checkmark", 0xF12C},                     // check
    {u"sparkles", 0xF068},                      // auto-fix
    {u"xmark", 0xF156},                         // close
    {u"trash", 0xF1C0},                         // delete
    {u"return", 0xF311},                        // keyboard-return
    {u"doc.on.clipboard.fill", 0xF14E},         // clipboard-text
    {u"exclamationmark.triangle.fill", 0xF026}, // alert
    {u"doc.on.doc", 0xF18F},                    // content-copy
    {u"arrow.up", 0xF05D},                      // arrow-up
    {u"bell", 0xF09A},                          // bell
    {u"calendar", 0xF0ED},                      // calendar
    {u"video.fill", 0xF567},                    // video
    {u"wifi.slash", 0xF5AA},                    // wifi-off
    // account-alert
    {u"person.crop.circle.badge.questionmark", 0xF005},
    {u"mic.slash", 0xF36D},                // microphone-off
    {u"hand.raised", 0xF2C7},              // hand-pointing-right
    {u"waveform", 0xF430},                 // pulse
    {u"exclamationmark.triangle", 0xF02A}, // alert-outline
    {u"arrow.uturn.backward", 0xF54C},     // undo
    {u"arrow.down.doc", 0xF220},           // file-import
    {u"bolt.fill", 0xF241},                // flash
    {u"square.and.arrow.down", 0xF1DA},    // download
    // the hub's sidebar, page headers and design kit
    {u"mic", 0xF36C},                                // microphone
    {u"bolt", 0xF241},                               // flash
    {u"book.closed", 0xF0BA},                        // book
    {u"scissors", 0xF190},                           // content-cut
    {u"textformat", 0xF27F},                         // format-size
    {u"wand.and.rays", 0xF068},                      // auto-fix
    {u"chart.bar", 0xF128},                          // chart-bar
    {u"person.2", 0xF00E},                           // account-multiple
    {u"gift", 0xF2A1},                               // gift
    {u"gearshape", 0xF493},                          // settings
    {u"questionmark.circle", 0xF625},                // help-circle-outline
    {u"flag.checkered", 0xF23C},                     // flag-checkered
    {u"flame", 0xF238},                              // fire
    {u"bell.slash", 0xF09B},                         // bell-off
    {u"rectangle.portrait.and.arrow.right", 0xF343}, // logout
    {u"plus", 0xF415},                               // plus
    {u"play.circle", 0xF40D},                        // play-circle-outline
    // the note windows
    {u"chevron.left", 0xF141},        // chevron-left
    {u"square.and.arrow.up", 0xF496}, // share
    {u"arrow.clockwise", 0xF450},     // refresh
    {u"hourglass", 0xF51F},           // timer-sand
    {u"lightbulb", 0xF336},           // lightbulb-outline
    // the history
    {u"waveform.badge.mic", 0xF370},                 // microphone-variant
    {u"app.dashed", 0xF485},                         // select
    {u"play.fill", 0xF40A},                          // play
    {u"stop.fill", 0xF4DB},                          // stop
    {u"chevron.down", 0xF140},                       // chevron-down
    {u"chevron.right", 0xF142},                      // chevron-right
    // the personalisation pages
    {u"pencil", 0xF3EB},                             // pencil
    {u"arrow.right", 0xF054},                        // arrow-right
    {u"square", 0xF131},                             // checkbox-blank-outline
    {u"checkmark.square.fill", 0xF132},              // checkbox-marked
    {u"star", 0xF4D2},                               // star-outline
    {u"arrow.counterclockwise", 0xF450},             // refresh
    {u"largecircle.fill.circle", 0xF43E},            // radiobox-marked
    {u"circle", 0xF43D},                             // radiobox-blank
    {u"message", 0xF361},                            // message
    {u"paperplane", 0xF48A},                         // send
    {u"camera", 0xF100},                             // camera
    {u"phone", 0xF3F2},                              // phone
    {u"number", 0xF423},                             // pound
    {u"briefcase", 0xF0D6},                          // briefcase
    {u"envelope", 0xF1EE},                           // email
    {u"tray.full", 0xF2FB},                          // inbox
    {u"doc.text", 0xF219},                           // file-document
    {u"globe", 0xF1E7},                              // earth
    // the notes pages and the scratch-note window
    {u"magnifyingglass", 0xF349},                    // magnify
    {u"xmark.circle.fill", 0xF159},                  // close-circle
    {u"sun.max", 0xF599},                            // weather-sunny
    {u"checkmark.circle.fill", 0xF5E0},              // check-circle
    {u"arrow.up.left.and.arrow.down.right", 0xF616}, // arrow-expand
    // the settings window's sidebar
    {u"slider.horizontal.3", 0xF62E}, // tune
    {u"laptopcomputer", 0xF322},      // laptop
    {u"flask", 0xF093},               // flask
    {u"cable.connector", 0xF201},     // ethernet-cable
    {u"waveform.path", 0xF430},       // pulse
    {u"person.circle", 0xF009},       // account-circle
    {u"creditcard", 0xF19B},          // credit-card
    {u"checkmark.shield", 0xF483},    // security
    {u"checkmark.icloud", 0xF160},    // cloud-check
    // the insights page and its share cards
    {u"infinity", 0xF456},              // repeat
    {u"wand.and.stars", 0xF068},        // auto-fix
    {u"bubble.left", 0xF182},           // comment-outline
    {u"ellipsis.message", 0xF366},      // message-processing
    {u"speedometer", 0xF4C5},           // speedometer
    {u"hare", 0xF46E},                  // run
    {u"text.alignleft", 0xF262},        // format-align-left
    {u"arrow.up.to.line", 0xF623},      // format-vertical-align-top
    {u"clock", 0xF150},                 // clock
    {u"character.book.closed", 0xF61D}, // dictionary
    {u"arrow.up.right", 0xF05C},        // arrow-top-right
    {u"arrow.down.right", 0xF043},      // arrow-bottom-right
    {u"arrow.down.to.line", 0xF621},    // format-vertical-align-bottom
    // the setup wizard
    {u"checkmark.seal.fill", 0xF124},   // certificate
    {u"terminal", 0xF18D},              // console
    {u"lock", 0xF33E},                  // lock
    {u"hand.tap", 0xF1B7},              // cursor-pointer
    {u"hands.clap", 0xF64C},            // human-handsup
    {u"arrow.uturn.left", 0xF54D},      // undo-variant
}};

} // namespace

QString Symbole::schriftfamilie()
{
    return u"Material Design Icons"_s;
}

QString Symbole::glyphe(QStringView name)
{
    for (const auto& [symbol, zeichen] : tabelle) {
        if (symbol == name)
            return QString(QChar(zeichen));
    }
    qWarning().noquote() << "Unbekanntes Symbol:" << name;
    return {};
}

QStringList Symbole::namen()
{
    QStringList alle;
    for (const auto& [symbol, zeichen] : tabelle)
        alle.append(symbol.toString());
    return alle;
}
