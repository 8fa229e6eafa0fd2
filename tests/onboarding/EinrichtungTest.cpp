#include "onboarding/Einrichtung.h"

#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;

TEST(Einrichtung, OpensAtTheNamedStepAndAnUnknownNameAtTheWelcome)
{
    const std::pair<QString, int> faelle[] = {
        {u"willkommen"_s, 0}, {u"probe"_s, 9}, {u"geschafft"_s, 11}, {u"Probe"_s, 0}, {u""_s, 0}, {u"tempo2"_s, 0},
    };
    for (const auto& [name, roh] : faelle) {
        Einrichtung e;
        e.setAb(name);
        EXPECT_EQ(e.schritt(), roh) << name.toStdString();
        EXPECT_EQ(e.startSchritt(), roh) << name.toStdString();
    }
    EXPECT_EQ(Einrichtung::ausRoh(12), std::nullopt);
    EXPECT_EQ(Einrichtung::ausRoh(-1), std::nullopt);
    EXPECT_EQ(Einrichtung::ausName(u"kurzbefehl"_s), Einrichtung::Kurzbefehl);
}

TEST(Einrichtung, BackNeverGoesBeforeTheStepOpenedAt)
{
    struct Fall {
        const char* ab;
        int vorgehen;    // steps forward, one at a time
        int zurueck;     // presses of back
        int erwartet;
    };
    const Fall faelle[] = {
        {"willkommen", 0, 1, 0},
        {"willkommen", 3, 1, 2},
        {"willkommen", 3, 9, 0},
        {"probe", 0, 1, 9},
        {"probe", 2, 1, 10},
        {"probe", 2, 5, 9},
    };
    for (const Fall& f : faelle) {
        Einrichtung e;
        e.setAb(QString::fromLatin1(f.ab));
        for (int i = 0; i < f.vorgehen; ++i)
            e.weiter(e.schritt() + 1);
        EXPECT_EQ(e.zurueckMoeglich(), f.vorgehen > 0) << f.ab << f.vorgehen;
        for (int i = 0; i < f.zurueck; ++i)
            e.zurueck();
        EXPECT_EQ(e.schritt(), f.erwartet) << f.ab << " +" << f.vorgehen << " -" << f.zurueck;
    }
}

TEST(Einrichtung, TheHeaderFollowsTheStep)
{
    Einrichtung e;
    e.setAb(u"probe"_s);
    EXPECT_EQ(e.kapitel(), 5);
    EXPECT_DOUBLE_EQ(e.fortschritt(), 10.0 / 12);
    EXPECT_FALSE(e.dunkel());
    e.weiter(Einrichtung::Tempo);
    EXPECT_EQ(e.kapitel(), 6);
    EXPECT_TRUE(e.dunkel());
    e.weiter(Einrichtung::Geschafft);
    EXPECT_FALSE(e.dunkel());
    EXPECT_DOUBLE_EQ(e.fortschritt(), 1.0);
    // An unknown step is no move.
    e.weiter(12);
    EXPECT_EQ(e.schritt(), Einrichtung::Geschafft);
}

TEST(Einrichtung, SkippingEndsTheWizardOnEveryStepButTheLast)
{
    for (int roh = 0; roh < 12; ++roh) {
        Einrichtung e;
        QSignalSpy fertig(&e, &Einrichtung::fertig);
        e.weiter(roh);
        e.ueberspringen();
        EXPECT_EQ(fertig.size(), roh == Einrichtung::Geschafft ? 0 : 1) << roh;
        EXPECT_EQ(e.ueberspringbar(), roh != Einrichtung::Geschafft) << roh;
        EXPECT_EQ(e.schritt(), roh) << roh;
    }
    Einrichtung e;
    QSignalSpy fertig(&e, &Einrichtung::fertig);
    e.weiter(Einrichtung::Geschafft);
    e.loslegen();
    EXPECT_EQ(fertig.size(), 1);
}

namespace {
/// A wizard on the test's clock, with the layer of permissions the program starts with (all given).
struct EinrichtungAufDerUhr {
    EinrichtungAufDerUhr() { Einrichtung::setZeitgeber(uhr); }
    ~EinrichtungAufDerUhr() { Einrichtung::setZeitgeber(nullptr); }
    std::shared_ptr<TestZeitgeber> uhr = std::make_shared<TestZeitgeber>();
};
} // namespace

TEST(Einrichtung, ThePermissionsStepMovesOnOnceSeveralBeatsAfterBothAreGranted)
{
    EinrichtungAufDerUhr auf;
    Einrichtung e;
    e.weiter(Einrichtung::Berechtigungen);
    QSignalSpy schritte(&e, &Einrichtung::schrittChanged);
    auf.uhr->vorspulen(0.5);
    EXPECT_EQ(e.schritt(), Einrichtung::Berechtigungen);
    auf.uhr->vorspulen(0.6);
    EXPECT_EQ(e.schritt(), Einrichtung::Berechtigungen);
    auf.uhr->vorspulen(0.1);
    EXPECT_EQ(e.schritt(), Einrichtung::Mikrofontest);
    auf.uhr->vorspulen(3.0);
    EXPECT_EQ(schritte.size(), 1);
}

TEST(Einrichtung, GoingBackWithinTheDelayCancelsTheMove)
{
    EinrichtungAufDerUhr auf;
    Einrichtung e;
    e.weiter(Einrichtung::Berechtigungen);
    auf.uhr->vorspulen(0.5);
    auf.uhr->vorspulen(0.3);
    e.zurueck();
    auf.uhr->vorspulen(0.45);
    EXPECT_EQ(e.schritt(), Einrichtung::Orte);
    auf.uhr->vorspulen(5.0);
    EXPECT_EQ(e.schritt(), Einrichtung::Orte);
}

TEST(Einrichtung, TheAccessibilityCardSwitchesOnFirstAndOpensTheSettingsSecond)
{
    EinrichtungAufDerUhr auf;
    Einrichtung e;
    QSignalSpy einstellungen(&e, &Einrichtung::hilfenEinstellungen);
    EXPECT_FALSE(e.hilfenSchonGefragt());
    e.hilfenAktion();
    EXPECT_TRUE(e.hilfenSchonGefragt());
    EXPECT_EQ(einstellungen.size(), 0);
    e.hilfenAktion();
    EXPECT_EQ(einstellungen.size(), 1);
    // The desktop never asks for the microphone: its card opens the settings.
    QSignalSpy mikrofon(&e, &Einrichtung::mikrofonEinstellungen);
    EXPECT_TRUE(e.mikroSchonGefragt());
    e.mikrofonAktion();
    EXPECT_EQ(mikrofon.size(), 1);
}
