#include "session/WakeWord.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The tables of the detector, written out again so a lost or misspelled entry shows.
const QStringList names{
    u"velmora"_s,  u"velmoras"_s, u"welmora"_s,  u"welmoras"_s, u"felmora"_s, u"belmora"_s, u"vellmora"_s,
    u"wellmora"_s, u"fellmora"_s, u"velmorra"_s, u"velmorah"_s, u"velmore"_s, u"nufo"_s,    u"nufos"_s,
    u"nuffo"_s,    u"nuffos"_s,   u"nuffoh"_s,   u"nufoh"_s,    u"nufoe"_s,   u"nufoo"_s,   u"nufow"_s,
    u"nufu"_s,     u"nuhfo"_s,    u"nuhfoh"_s,   u"noofo"_s,    u"noofoh"_s,  u"noufo"_s,   u"nuefo"_s,
    u"newfo"_s,    u"nuvo"_s,     u"nuvos"_s,    u"nuvoh"_s,    u"nupho"_s,   u"nofo"_s,    u"nofoh"_s,
    u"knufo"_s,    u"gnufo"_s,    u"neufo"_s,
};
const QStringList weakNames{u"ufo"_s, u"tofu"_s, u"nova"_s, u"juno"_s, u"belmondo"_s, u"palmyra"_s, u"memoria"_s};
const QStringList greetings{u"hey"_s,  u"hei"_s,   u"hay"_s, u"he"_s,   u"ey"_s,   u"ay"_s,  u"hi"_s, u"hallo"_s,
                            u"halo"_s, u"hello"_s, u"ok"_s,  u"okay"_s, u"okey"_s, u"oke"_s, u"yo"_s, u"hej"_s};

std::optional<QString> command(const QString& transcript)
{
    const auto match = WakeWord::detect(transcript);
    return match ? std::optional(match->command) : std::nullopt;
}

QString capitalised(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1);
}

struct Fall {
    QString transcript;
    std::optional<QString> command;
};

void pruefe(const std::vector<Fall>& faelle)
{
    for (const auto& [transcript, erwartet] : faelle)
        EXPECT_EQ(command(transcript), erwartet) << transcript.toStdString();
}

} // namespace

TEST(WakeWordTest, TheCommandFollowsTheNameAndFillers)
{
    pruefe({
        {u"Hey Velmora, schreib dem Team, dass ich später komme."_s, u"Schreib dem Team, dass ich später komme"_s},
        {u"Velmora bitte mach das Licht aus"_s, u"Mach das Licht aus"_s},
        {u"Velmora, kannst du mal die Mail senden?"_s, u"Die Mail senden"_s},
        {u"Okay Nufo: 3 Termine eintragen"_s, u"3 Termine eintragen"_s},
        {u"Nufo, öffne den Kalender"_s, u"Öffne den Kalender"_s},
        // The command is the transcript as given: case, umlauts and "ß" stay.
        {u"Hallo Velmora, ÄNDERE das"_s, u"ÄNDERE das"_s},
        {u"Hey Velmora, übersetze „Straße“"_s, u"Übersetze „Straße"_s},
        // Only the last word is never skipped, even when it is a filler.
        {u"Hey Velmora bitte"_s, u"Bitte"_s},
        {u"Velmora, kannst du mal bitte"_s, u"Bitte"_s},
        // Only the first six words are looked at, so the skipping of fillers ends there.
        {u"Hey Velmora bitte bitte bitte bitte bitte mach das"_s, u"Bitte bitte mach das"_s},
    });
}

TEST(WakeWordTest, NoCommandWithoutNameOrWithoutAUsableRest)
{
    pruefe({
        {u""_s, std::nullopt},
        {u" ,.!"_s, std::nullopt},
        {u"Hey"_s, std::nullopt},
        {u"Hey Velmora"_s, std::nullopt},
        {u"Velmora!!!"_s, std::nullopt},
        {u"Hey Velmora x"_s, std::nullopt},
        {u"Hey Velmora, x!"_s, std::nullopt},
        {u"Hallo, wie geht's"_s, std::nullopt},
        {u"Mach das Licht aus"_s, std::nullopt},
        // The name is the first word, or the second after a greeting; never later.
        {u"Ich sage Velmora, mach das Licht aus"_s, std::nullopt},
        {u"Hey du Velmora, mach das Licht aus"_s, std::nullopt},
        {u"Na Velmora, mach das Licht aus"_s, std::nullopt},
    });
}

TEST(WakeWordTest, ANearMissCountsOnlyAfterAGreetingAndWithinItsDistance)
{
    pruefe({
        // seven letters: two edits allowed
        {u"Hey Velmoa, mach das Licht aus"_s, u"Mach das Licht aus"_s},
        {u"Hey Vilmara, mach das Licht aus"_s, u"Mach das Licht aus"_s},
        {u"Hey Vilmaro, mach das Licht aus"_s, std::nullopt},
        // four letters: one edit
        {u"Hey Nufi, mach das Licht aus"_s, u"Mach das Licht aus"_s},
        {u"Hey Nafi, mach das Licht aus"_s, std::nullopt},
        // three letters: one edit
        {u"Hallo Nuf, mach das Licht aus"_s, u"Mach das Licht aus"_s},
        // Without a greeting only the listed spellings count.
        {u"Velmoa, mach das Licht aus"_s, std::nullopt},
        {u"Nufi, mach das Licht aus"_s, std::nullopt},
        // A weak name too far from every spelling to pass as a near miss.
        {u"Hey Tofu, mach das Licht aus"_s, u"Mach das Licht aus"_s},
        {u"Tofu, mach das Licht aus"_s, std::nullopt},
    });
}

TEST(WakeWordTest, HyphensCaseAndAccentsDoNotChangeTheName)
{
    for (const QString& name :
         {u"Velmora"_s, u"Vel-mora"_s, u"VELMORA"_s, u"Vèlmora"_s, u"Ve\u0300lmora"_s, u"Velmöra"_s, u"-Velmora-"_s}) {
        EXPECT_EQ(command(name + u", mach das Licht aus"_s), u"Mach das Licht aus"_s) << name.toStdString();
        EXPECT_EQ(command(u"Hey "_s + name + u" mach das Licht aus"_s), u"Mach das Licht aus"_s) << name.toStdString();
    }
    // "ß" counts as "ss": "weissmora" is three edits from "welmora", where "weißmora" would be two.
    EXPECT_EQ(command(u"Hey Weißmora, mach das Licht aus"_s), std::nullopt);
    EXPECT_EQ(command(u"Hey Weimora, mach das Licht aus"_s), u"Mach das Licht aus"_s);
}

TEST(WakeWordTest, TheCommandIsReturnedWholeAndTrimmed)
{
    const QString lang = u"schreib eine Nachricht an Anna, Ben und Carla, dass das Treffen morgen um zehn Uhr "
                         u"im großen Raum beginnt und sie die Unterlagen mitbringen sollen"_s;
    pruefe({
        {u"Hey Velmora, "_s + lang + u'.', capitalised(lang)},
        {u"Velmora, \"Termin um 3 eintragen\"!"_s, u"Termin um 3 eintragen"_s},
        {u"Hey Velmora – schreib: 'bis gleich' –"_s, u"Schreib: 'bis gleich"_s},
        {u"Velmora — „erinnere mich“ —— ?!"_s, u"Erinnere mich"_s},
        {u"Velmora, mach das Licht aus;:.\n"_s, u"Mach das Licht aus"_s},
    });
}

TEST(WakeWordTest, EveryListedSpellingIsTheNameEvenWithoutGreeting)
{
    for (const QString& name : names) {
        EXPECT_EQ(command(name + u", mach das Licht aus"_s), u"Mach das Licht aus"_s) << name.toStdString();
        EXPECT_EQ(command(capitalised(name) + u" bitte mach das Licht aus"_s), u"Mach das Licht aus"_s)
            << name.toStdString();
    }
}

TEST(WakeWordTest, AWeakNameIsTheNameOnlyAfterAGreeting)
{
    for (const QString& name : weakNames) {
        EXPECT_EQ(command(capitalised(name) + u", mach das Licht aus"_s), std::nullopt) << name.toStdString();
        EXPECT_EQ(command(u"Hey "_s + capitalised(name) + u", mach das Licht aus"_s), u"Mach das Licht aus"_s)
            << name.toStdString();
    }
}

TEST(WakeWordTest, EveryGreetingLeadsToTheName)
{
    for (const QString& greeting : greetings) {
        EXPECT_EQ(command(capitalised(greeting) + u" Velmora, mach das Licht aus"_s), u"Mach das Licht aus"_s)
            << greeting.toStdString();
        // After a greeting the name is looked for in the second word only.
        EXPECT_EQ(command(capitalised(greeting) + u", mach das Licht aus"_s), std::nullopt) << greeting.toStdString();
    }
}
