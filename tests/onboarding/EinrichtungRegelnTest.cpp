#include "onboarding/EinrichtungRegeln.h"

#include "core/Records.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

TEST(EinrichtungRegeln, EveryStepHasItsChapterAndItsShareOfTheProgress)
{
    const int kapitel[] = {0, 1, 1, 2, 2, 2, 3, 4, 4, 5, 6, 6};
    for (int roh = 0; roh < 12; ++roh) {
        EXPECT_EQ(einrichtung::kapitel(roh), kapitel[roh]) << roh;
        EXPECT_DOUBLE_EQ(*einrichtung::fortschritt(roh), (roh + 1) / 12.0) << roh;
        EXPECT_EQ(einrichtung::dunkel(roh), roh == 10) << roh;
    }
    for (int roh : {-1, 12, 99}) {
        EXPECT_EQ(einrichtung::kapitel(roh), std::nullopt) << roh;
        EXPECT_EQ(einrichtung::fortschritt(roh), std::nullopt) << roh;
    }
    EXPECT_EQ(einrichtung::kapitelNamen(),
              (QStringList{u"Los geht's"_s, u"Konto"_s, u"Du"_s, u"Freigaben"_s, u"Einrichten"_s, u"Üben"_s, u"Fertig"_s}));
}

TEST(EinrichtungRegeln, TheLevelBarsRiseFromTheMiddle)
{
    struct Fall {
        float pegel;
        int nr;
        double hoehe;
        bool an;
    };
    const Fall faelle[] = {
        {0.0f, 0, 10, false},     {0.0f, 6, 10, false},     {0.0f, 13, 10, false},   {0.0f, 25, 10, false},
        {0.03f, 0, 10, false},    {0.03f, 6, 11.61, false}, {0.03f, 13, 29.32, true}, {0.03f, 25, 10, false},
        {0.05f, 0, 10, false},    {0.05f, 6, 24.49, true},  {0.05f, 13, 42.2, true}, {0.05f, 25, 11.84, false},
        {0.1f, 0, 41.51, true},   {0.1f, 6, 56, true},      {0.1f, 13, 56, true},    {0.1f, 25, 44.04, true},
        {0.1225f, 0, 56, true},
    };
    for (const Fall& f : faelle) {
        const einrichtung::Balken b = einrichtung::balken(f.nr, f.pegel);
        EXPECT_NEAR(b.hoehe, f.hoehe, 0.006) << f.pegel << " / " << f.nr;
        EXPECT_EQ(b.an, f.an) << f.pegel << " / " << f.nr;
    }
}

TEST(EinrichtungRegeln, OnlyALevelAboveTheThresholdIsHeard)
{
    EXPECT_FALSE(einrichtung::mikrofonGehoert(0.0f));
    EXPECT_FALSE(einrichtung::mikrofonGehoert(0.04f));
    EXPECT_TRUE(einrichtung::mikrofonGehoert(0.0401f));
}

TEST(EinrichtungRegeln, ThePracticeNeedsThreeVisibleCharacters)
{
    const std::pair<QString, bool> faelle[] = {
        {u""_s, false},
        {u"   \n\n  "_s, false},
        {u"  ab  "_s, false},
        {u"  abc  "_s, true},
        // "é" written as e + accent counts once
        {u"e\u0301e\u0301"_s, false},
        {u"e\u0301e\u0301e\u0301"_s, true},
        {u"\nHallo\n"_s, true},
    };
    for (const auto& [text, gelungen] : faelle)
        EXPECT_EQ(einrichtung::probeGelungen(text), gelungen) << text.toStdString();
}

TEST(EinrichtungRegeln, AnswersAreSortedByCodePoint)
{
    EXPECT_EQ(einrichtung::sortierteAntworten({u"Slack / Teams"_s, u"E-Mail"_s, u"Code-Editor"_s}),
              (QStringList{u"Code-Editor"_s, u"E-Mail"_s, u"Slack / Teams"_s}));
    EXPECT_EQ(einrichtung::sortierteAntworten({u"WhatsApp & Chats"_s, u"Dokumente"_s}),
              (QStringList{u"Dokumente"_s, u"WhatsApp & Chats"_s}));
    // Not by the locale: capitals before small letters, umlauts after "z", and a character
    // beyond the basic plane after every one within it.
    EXPECT_EQ(einrichtung::sortierteAntworten({u"zeta"_s, u"Zeta"_s, u"Äpfel"_s, u"\U0001F600"_s, u"\uFFFD"_s}),
              (QStringList{u"Zeta"_s, u"zeta"_s, u"Äpfel"_s, u"\uFFFD"_s, u"\U0001F600"_s}));
    EXPECT_TRUE(einrichtung::sortierteAntworten({}).isEmpty());
}

namespace {
QList<HistoryItem> einrichtungsVerlauf(const QString& text, double sekunden)
{
    HistoryItem item;
    item.cleaned = text;
    item.seconds = sekunden;
    return {item};
}
QString einrichtungsWorte(int anzahl, const QString& trenner = u" "_s)
{
    QStringList worte;
    for (int i = 0; i < anzahl; ++i)
        worte << u"Wort"_s;
    return worte.join(trenner);
}
} // namespace

TEST(EinrichtungRegeln, TheSpeedOfTheNewestItemAgainstTyping)
{
    struct Fall {
        const char* name;
        QList<HistoryItem> verlauf;
        int wpm;
        int faktor;
        double balken;
    };
    const Fall faelle[] = {
        {"none", {}, 150, 3, 43.33},
        {"1.0 s", einrichtungsVerlauf(einrichtungsWorte(30), 1.0), 150, 3, 43.33},
        {"12 in 10 s", einrichtungsVerlauf(einrichtungsWorte(12), 10), 72, 2, 90.28},
        {"30 in 10 s", einrichtungsVerlauf(einrichtungsWorte(30), 10), 180, 3, 36.11},
        {"50 in 10 s", einrichtungsVerlauf(einrichtungsWorte(50), 10), 240, 4, 27.08},
        {"5 in 10 s", einrichtungsVerlauf(einrichtungsWorte(5), 10), 150, 3, 43.33},
        {"40 per minute", einrichtungsVerlauf(einrichtungsWorte(40), 60), 150, 3, 43.33},
        {"41 per minute", einrichtungsVerlauf(einrichtungsWorte(41), 60), 41, 2, 127.45},
        {"line breaks only", einrichtungsVerlauf(einrichtungsWorte(30, u"\n"_s), 10), 150, 3, 43.33},
        {"several spaces", einrichtungsVerlauf(u"  eins   zwei    drei  "_s + einrichtungsWorte(9), 10), 72, 2, 90.28},
        {"200 per minute", einrichtungsVerlauf(einrichtungsWorte(200), 60), 200, 4, 32.5},
    };
    for (const Fall& f : faelle) {
        const int wpm = einrichtung::gemesseneWpm(f.verlauf);
        EXPECT_EQ(wpm, f.wpm) << f.name;
        EXPECT_EQ(einrichtung::tempoFaktor(wpm), f.faktor) << f.name;
        EXPECT_NEAR(einrichtung::tippBalkenBreite(wpm), f.balken, 0.005) << f.name;
    }
}
