// Pictures of the setup wizard: every step it shows and every motif of the welcome's carousel.
#include "Bilder.h"
#include "Buehne.h"

#include "core/DataStore.h"
#include "onboarding/Einrichtung.h"
#include "platform/linux/LinuxFreigaben.h"
#include "platform/linux/PulseVerbindung.h"
#include "shell/AppState.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::StringLiterals;

TEST(EinrichtungBilder, EveryStepAndEveryMotif)
{
    ASSERT_TRUE(QDir().mkpath(bilder::ordner()));
    const auto uhr = std::make_shared<TestZeitgeber>();
    Einrichtung::setZeitgeber(uhr);
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Animationsuhr animation;
    Buehne buehne;
    ASSERT_NE(buehne.zeige(u"EinrichtungView"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Onboarding"_s), nullptr);
    auto* einrichtung = qvariant_cast<Einrichtung*>(buehne.ansicht()->property("einrichtung"));
    const auto aufnehmen = [&](const QString& name) {
        animation.vorspulen(1500);
        buehne.ordnen();
        bilder::speichere(buehne.bild(), name);
    };
    aufnehmen(u"einrichtung-00-willkommen"_s);
    for (int motiv = 1; motiv < 3; ++motiv) {
        uhr->vorspulen(3.6);
        aufnehmen(u"einrichtung-karussell-"_s + QString::number(motiv));
    }
    const QStringList namen{u"anmelden"_s, u"name"_s,       u"wofuer"_s, u"beruf"_s, u"orte"_s,     u"berechtigungen"_s,
                            u"mikrofontest"_s, u"kurzbefehl"_s, u"probe"_s, u"tempo"_s, u"geschafft"_s};
    for (int roh = 1; roh < 12; ++roh) {
        einrichtung->weiter(roh);
        // The practice says where the dictation is recognised once the installed models were looked at.
        if (namen.at(roh - 1) == u"probe"_s) {
            animation.vorspulen(1500);
            ASSERT_TRUE(wartet([&] {
                const QQuickItem* weg = Buehne::finde(buehne.ansicht(), u"erkennungsweg"_s);
                return weg && !weg->property("text").toString().isEmpty();
            }));
        }
        aufnehmen(u"einrichtung-%1-%2"_s.arg(roh, 2, 10, QChar(u'0')).arg(namen.at(roh - 1)));
    }
    Einrichtung::setZeitgeber(nullptr);
}

TEST(EinrichtungBilder, ThePermissionsStillMissing)
{
    // Neither a sound server nor an X display for the desktop layer.
    qputenv("PULSE_SERVER", "unix:/nirgends/native");
    Freigaben::setAktuell(std::make_shared<LinuxFreigaben>(std::make_shared<PulseVerbindung>(), ":97"_ba));
    const auto uhr = std::make_shared<TestZeitgeber>();
    Einrichtung::setZeitgeber(uhr);
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Animationsuhr animation;
    Buehne buehne;
    ASSERT_NE(buehne.zeige(u"EinrichtungView"_s, {{u"app"_s, QVariant::fromValue(&app)}, {u"ab"_s, u"berechtigungen"_s}},
                          u"Onboarding"_s),
              nullptr);
    auto* einrichtung = qvariant_cast<Einrichtung*>(buehne.ansicht()->property("einrichtung"));
    uhr->vorspulen(0.5);
    EXPECT_FALSE(einrichtung->mikroErlaubt());
    EXPECT_FALSE(einrichtung->hilfenErlaubt());
    animation.vorspulen(1500);
    buehne.ordnen();
    bilder::speichere(buehne.bild(), u"einrichtung-06-berechtigungen-fehlen"_s);
    Freigaben::setAktuell(nullptr);
    Einrichtung::setZeitgeber(nullptr);
    qunsetenv("PULSE_SERVER");
}
