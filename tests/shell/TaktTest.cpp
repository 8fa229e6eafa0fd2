// The overlays' pure rules: the waveform's bars, the shimmer's dots, the springs, the mark's
// measures and the symbol table.
#include "shell/Takt.h"
#include "shell/NufoMark.h"
#include "shell/Symbole.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr double pi = std::numbers::pi;

TEST(TaktTest, SecondsCountFromTheFirstOf2001InUtc)
{
    const QDateTime anfang(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    EXPECT_DOUBLE_EQ(takt::sekundenSeit2001(anfang), 0.0);
    EXPECT_DOUBLE_EQ(takt::sekundenSeit2001(anfang.addMSecs(86'400'250)), 86400.25);
    // The same instant in another zone.
    EXPECT_DOUBLE_EQ(takt::sekundenSeit2001(QDateTime(QDate(2001, 1, 1), QTime(1, 0), QTimeZone(3600))), 0.0);
    EXPECT_DOUBLE_EQ(takt::sekundenSeit2001(QDateTime(QDate(2024, 3, 1), QTime(12, 0), QTimeZone::utc())), 730987200.0);
}

struct Balken {
    double level;
    int nr;
    double t;
    double hoehe;
};

TEST(TaktTest, WaveformBarsRippleWithTheLevelUpTo18Points)
{
    // 9 t + 0.7 nr picks the phase: π/2 is the crest, −π/2 the trough, 0 the middle.
    const Balken faelle[] = {
        {0, 0, 0, 3.6},
        {0, 0, pi / 18, 4.2},
        {0, 0, -pi / 18, 3.0},
        {1, 0, pi / 18, 17.2},
        {1, 0, -pi / 18, 3.0},
        {0.5, 0, 0, 3 + 7.7 * 0.5},
        {2, 0, pi / 18, 18.0},
        {2, 0, 0, 16.6},
        {1, 5, (pi / 2 - 3.5) / 9, 17.2},
        {1, 12, (-pi / 2 - 8.4) / 9, 3.0},
    };
    for (const Balken& f : faelle) {
        SCOPED_TRACE(testing::Message() << "level " << f.level << ", bar " << f.nr << ", t " << f.t);
        EXPECT_NEAR(takt::balkenhoehe(f.level, f.nr, f.t), f.hoehe, 1e-9);
    }
}

struct Punkt {
    int nr;
    double t;
    double deckkraft;
    double groesse;
};

TEST(TaktTest, ShimmerDotsPulseInTurnAndRestHalfTheTime)
{
    const Punkt faelle[] = {
        {0, pi / 10, 1.0, 1.15},                 // at the crest
        {0, pi / 30, 0.675, 0.975},              // sin = 0.5
        {1, 0, 0.35, 0.8},                       // behind: at rest
        {3, (pi / 2 + 1.65) / 5, 1.0, 1.15},     // the crest has travelled to dot 3
        {7, (3 * pi / 2 + 3.85) / 5, 0.35, 0.8}, // the trough: clamped to rest
    };
    for (const Punkt& f : faelle) {
        SCOPED_TRACE(testing::Message() << "dot " << f.nr << ", t " << f.t);
        const double puls = takt::punktPuls(f.nr, f.t);
        EXPECT_NEAR(takt::punktDeckkraft(puls), f.deckkraft, 1e-9);
        EXPECT_NEAR(takt::punktGroesse(puls), f.groesse, 1e-9);
    }
}

// Runs SpringAnimation's own integration (16 ms steps) from 0 to 1: the largest value reached and
// the time after which it stays within 2 % of the target.
std::pair<double, double> feder(double antwort, double anteil)
{
    const double kraft = takt::federKraft(antwort, anteil);
    const double daempfung = takt::federDaempfung(antwort, anteil);
    double wert = 0, tempo = 0, hoechster = 0, ruhigAb = 0;
    for (int schritt = 1; schritt <= 200; ++schritt) {
        tempo = tempo + kraft * (1 - wert) - daempfung * tempo;
        wert += tempo * 0.016;
        hoechster = std::max(hoechster, wert);
        if (std::abs(1 - wert) > 0.02)
            ruhigAb = schritt * 0.016;
    }
    return {hoechster, ruhigAb};
}

TEST(TaktTest, SpringsSettleLikeTheirResponseAndDampingFraction)
{
    // Overshoot of a damped spring: exp(−π ζ / √(1 − ζ²)).
    for (const auto& [antwort, anteil] : {std::pair{0.25, 0.7}, {0.3, 0.8}, {0.34, 0.72}, {0.25, 0.85}}) {
        SCOPED_TRACE(testing::Message() << "response " << antwort << ", damping " << anteil);
        const auto [hoechster, ruhigAb] = feder(antwort, anteil);
        const double ueberschwingen = std::exp(-pi * anteil / std::sqrt(1 - anteil * anteil));
        EXPECT_NEAR(hoechster - 1, ueberschwingen, 0.01);
        EXPECT_GT(ruhigAb, 0.3 * antwort);
        EXPECT_LT(ruhigAb, 1.2 * antwort);
    }
    EXPECT_LE(feder(0.3, 1.0).first, 1.0 + 1e-3);
}

TEST(NufoMarkTest, SizedByTheSmallerSideAndCentred)
{
    const NufoMark::Masse breit = NufoMark::masse(QSizeF(40, 20));
    EXPECT_EQ(breit.mitte, QPointF(20, 10));
    EXPECT_DOUBLE_EQ(breit.d, 20);
    EXPECT_DOUBLE_EQ(2 * breit.r, 12);
    EXPECT_DOUBLE_EQ(breit.halo(), 9.6);
    // A small mark keeps a visible rim.
    EXPECT_DOUBLE_EQ(NufoMark::masse(QSizeF(10, 10)).rand, 0.5);
    EXPECT_DOUBLE_EQ(NufoMark::masse(QSizeF(200, 300)).rand, 1.2);
}

TEST(SymboleTest, EveryNameTheViewsUseHasAGlyph)
{
    // The symbol names written in the modules' views: a Symbol's name, a bar button's symbol.
    const QRegularExpression benannt(uR"re(\b(?:(?:Symbol|Verlaufssymbol)\s*\{[^}]*?\bname|symbol):\s*"([^"]+)")re"_s);
    QStringList benutzt;
    for (const QString& pfad : {u":/Velmora/Shell"_s, u":/Velmora/Hub"_s}) {
        const QDir modul(pfad);
        const QStringList dateien = modul.entryList({u"*.qml"_s}, QDir::Files);
        ASSERT_FALSE(dateien.isEmpty()) << pfad.toStdString();
        for (const QString& datei : dateien) {
            QFile f(modul.filePath(datei));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
            for (const auto& treffer : benannt.globalMatch(QString::fromUtf8(f.readAll())))
                benutzt.append(treffer.captured(1));
        }
    }
    ASSERT_GE(benutzt.size(), 10);
    for (const QString& name : std::as_const(benutzt)) {
        EXPECT_TRUE(Symbole::namen().contains(name)) << name.toStdString();
        EXPECT_EQ(Symbole::glyphe(name).size(), 1) << name.toStdString();
    }
    EXPECT_EQ(Symbole::glyphe(u"checkmark"), QString(QChar(0xF12C)));
    EXPECT_EQ(Symbole::glyphe(u"sparkles"), QString(QChar(0xF068)));
}

TEST(SymboleTest, TheHubsSidebarHeadersAndKitHaveTheirGlyphs)
{
    for (const QString& name : {u"mic"_s,
                                u"record.circle"_s,
                                u"note.text"_s,
                                u"bolt"_s,
                                u"book.closed"_s,
                                u"scissors"_s,
                                u"textformat"_s,
                                u"wand.and.rays"_s,
                                u"chart.bar"_s,
                                u"person.2"_s,
                                u"gift"_s,
                                u"gearshape"_s,
                                u"questionmark.circle"_s,
                                u"flag.checkered"_s,
                                u"flame"_s,
                                u"bell"_s,
                                u"bell.slash"_s,
                                u"sparkles"_s,
                                u"rectangle.portrait.and.arrow.right"_s,
                                u"plus"_s,
                                u"play.circle"_s,
                                u"xmark"_s}) {
        EXPECT_EQ(Symbole::glyphe(name).size(), 1) << name.toStdString();
    }
}

TEST(SymboleTest, AnUnknownNameHasNoGlyph)
{
    EXPECT_TRUE(Symbole::glyphe(u"gibt.es.nicht").isEmpty());
    EXPECT_FALSE(Symbole::namen().contains(u"gibt.es.nicht"_s));
}

} // namespace
