#include "app/Befehlszeile.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;
using Schalter = Befehlszeile::Schalter;

TEST(BefehlszeileTest, SwitchesAreWholeArgumentsTakenOnceInTheirOrder)
{
    const struct {
        const char* warum;
        QStringList argumente;
        QList<Schalter> gegeben;
    } faelle[] = {
        {"none", {u"velmora"_s}, {}},
        {"both note windows", {u"velmora"_s, u"--notiz"_s, u"--zettel"_s}, {Schalter::notiz, Schalter::zettel}},
        {"handled in their order, not as given",
         {u"velmora"_s, u"--zettel"_s, u"--notiz"_s},
         {Schalter::notiz, Schalter::zettel}},
        {"twice counts once", {u"velmora"_s, u"--titel"_s, u"--titel"_s}, {Schalter::titel}},
        {"exact and case-sensitive",
         {u"velmora"_s, u"--Notiz"_s, u"--NOTIZ"_s, u"-notiz"_s, u"notiz"_s, u"--notiz=1"_s, u"--not"_s, u" --notiz"_s},
         {}},
        {"unknown arguments are ignored",
         {u"velmora"_s, u"--unbekannt"_s, u"datei.txt"_s, u"--meldung"_s},
         {Schalter::meldung}},
        {"the program's own name is none", {u"--notiz"_s}, {}},
        {"nothing at all", {}, {}},
        {"a value may be a switch too",
         {u"velmora"_s, u"--fehler"_s, u"--kalender"_s},
         {Schalter::kalender, Schalter::fehler}},
        {"every switch, given backwards",
         {u"velmora"_s, u"--fehler"_s, u"Text"_s, u"--kalenderbericht"_s, u"--kalender"_s, u"--meldung"_s, u"--titel"_s,
          u"--selbsttest"_s, u"--erkennungsvergleich"_s, u"a.wav"_s, u"--politurtest"_s, u"--zettel"_s, u"--notiz"_s,
          u"--einrichtung"_s},
         {Schalter::einrichtung, Schalter::notiz, Schalter::zettel, Schalter::politurtest,
          Schalter::erkennungsvergleich, Schalter::selbsttest, Schalter::titel, Schalter::meldung, Schalter::kalender,
          Schalter::kalenderbericht, Schalter::fehler}},
    };
    for (const auto& fall : faelle) {
        const Befehlszeile zeile(fall.argumente);
        EXPECT_EQ(zeile.gegeben(), fall.gegeben) << fall.warum;
        for (const Schalter schalter : fall.gegeben)
            EXPECT_TRUE(zeile.hat(schalter)) << fall.warum;
    }
}

TEST(BefehlszeileTest, AValueIsTheArgumentAfterTheFirstSwitch)
{
    const struct {
        const char* warum;
        QStringList argumente;
        Schalter schalter;
        std::optional<QString> wert;
    } faelle[] = {
        {"a message", {u"velmora"_s, u"--fehler"_s, u"Hallo Welt"_s}, Schalter::fehler, u"Hallo Welt"_s},
        {"the last argument has none", {u"velmora"_s, u"--fehler"_s}, Schalter::fehler, std::nullopt},
        {"not given", {u"velmora"_s, u"Hallo"_s}, Schalter::fehler, std::nullopt},
        {"the first of two",
         {u"velmora"_s, u"--fehler"_s, u"erste"_s, u"--fehler"_s, u"zweite"_s},
         Schalter::fehler,
         u"erste"_s},
        {"whatever follows", {u"velmora"_s, u"--fehler"_s, u"--notiz"_s}, Schalter::fehler, u"--notiz"_s},
        {"an empty argument", {u"velmora"_s, u"--fehler"_s, u""_s}, Schalter::fehler, u""_s},
        {"the program's name is no switch", {u"--fehler"_s, u"Hallo"_s}, Schalter::fehler, std::nullopt},
        {"another spelling is no switch", {u"velmora"_s, u"--Fehler"_s, u"Hallo"_s}, Schalter::fehler, std::nullopt},
        {"recordings",
         {u"velmora"_s, u"--erkennungsvergleich"_s, u"a.wav,,b.m4a"_s},
         Schalter::erkennungsvergleich,
         u"a.wav,,b.m4a"_s},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Befehlszeile(fall.argumente).wert(fall.schalter), fall.wert) << fall.warum;
}

TEST(BefehlszeileTest, EverySwitchHasItsName)
{
    const struct {
        Schalter schalter;
        QString name;
    } faelle[] = {
        {Schalter::einrichtung, u"--einrichtung"_s},
        {Schalter::notiz, u"--notiz"_s},
        {Schalter::zettel, u"--zettel"_s},
        {Schalter::politurtest, u"--politurtest"_s},
        {Schalter::erkennungsvergleich, u"--erkennungsvergleich"_s},
        {Schalter::selbsttest, u"--selbsttest"_s},
        {Schalter::titel, u"--titel"_s},
        {Schalter::meldung, u"--meldung"_s},
        {Schalter::kalender, u"--kalender"_s},
        {Schalter::kalenderbericht, u"--kalenderbericht"_s},
        {Schalter::fehler, u"--fehler"_s},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Befehlszeile::name(fall.schalter), fall.name);
        EXPECT_EQ(Befehlszeile({u"velmora"_s, fall.name}).gegeben(), QList<Schalter>{fall.schalter});
    }
}

TEST(BefehlszeileTest, RecordingsArePlainFileNamesOnly)
{
    const struct {
        QString wert;
        QStringList namen;
    } faelle[] = {
        {u"a.wav,,b.m4a"_s, {u"a.wav"_s, u"b.m4a"_s}},
        {u"eine.wav"_s, {u"eine.wav"_s}},
        {u""_s, {}},
        {u",,,"_s, {}},
        {u"../x,a/b,/etc/passwd,.,..,gut.wav"_s, {u"gut.wav"_s}},
        {u"..wav,...,a b.wav"_s, {u"..wav"_s, u"..."_s, u"a b.wav"_s}},
        // Nothing is trimmed: a name with a leading space is another name.
        {u"a.wav, b.wav"_s, {u"a.wav"_s, u" b.wav"_s}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Befehlszeile::erkennungsdateien(fall.wert), fall.namen) << fall.wert.toStdString();
}

// The manual page describes every switch, and says where the program lives and how it ends on a
// desktop without a tray as well as with one.
TEST(BefehlszeileTest, TheManualNamesEverySwitchAndTheDesktopWithoutATray)
{
    QFile datei(QStringLiteral(VELMORA_HANDBUCH));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // As it reads: roff's escaped hyphens plain, lines joined.
    const QString handbuch = QString::fromUtf8(datei.readAll()).replace(u"\\-"_s, u"-"_s).simplified().remove(u"\""_s);
    for (const auto& [schalter, name] : RawValues<Schalter>::cases) {
        const QRegularExpression ganz(QRegularExpression::escape(Befehlszeile::name(schalter)) + u"(?![\\w-])"_s);
        EXPECT_TRUE(handbuch.contains(ganz)) << Befehlszeile::name(schalter).toStdString();
    }
    EXPECT_TRUE(handbuch.contains(u"ohne Infobereich"_s)) << handbuch.toStdString();
    EXPECT_TRUE(handbuch.contains(u".BR velmora --beenden ."_s)) << handbuch.toStdString();
}
