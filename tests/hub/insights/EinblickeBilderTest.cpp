// Pictures of the insights page for people to look at: empty and filled through the hub, each of
// the six share cards in its overlay, and a card as the PNG file its save writes.
#include "Bilder.h"
#include "Buehne.h"

#include "core/DataStore.h"
#include "hub/insights/KartenBild.h"
#include "shell/AppState.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class EinblickeBilder : public ::testing::Test
{
protected:
    EinblickeBilder() { EXPECT_TRUE(QDir().mkpath(bilder::ordner())); }

    QQuickItem* imFenster(const QString& name) { return Buehne::finde(buehne.fenster().contentItem(), name); }
    void aufnehmen(const QString& name)
    {
        buehne.ordnen();
        bilder::speichere(buehne.bild(), name);
    }

    void zeigeEinblicke(qreal hoehe)
    {
        QQuickItem* hub = buehne.zeige(u"HubView"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Hub"_s);
        ASSERT_NE(hub, nullptr);
        hub->setHeight(hoehe);
        buehne.fenster().resize(int(hub->width()) + 2 * Buehne::rand, int(hoehe) + 2 * Buehne::rand);
        buehne.klicke(buehne.teil(u"punkt_einblicke"_s));
        ASSERT_TRUE(wartet([&] { return imFenster(u"einblickeSeite"_s) != nullptr; }));
        ASSERT_TRUE(wartet([&] { return !buehne.teil(u"stapel"_s)->property("busy").toBool(); }));
        buehne.wegBewegen();
    }

    /// Ten weeks of dictations in several applications, most of them in the mornings.
    void fuellen()
    {
        const QStringList woerter{u"Projekt"_s,  u"Angebot"_s,  u"morgen"_s,  u"Kunden"_s,   u"Termin"_s,
                                  u"Rechnung"_s, u"Danke"_s,    u"Garten"_s,  u"Meeting"_s,  u"Entwurf"_s,
                                  u"Zahlen"_s,   u"Quartal"_s,  u"Bericht"_s, u"schnell"_s,  u"Wochenende"_s};
        const struct {
            QString app, bundle;
        } apps[] = {{u"Thunderbird"_s, u"thunderbird"_s}, {u"Slack"_s, u"slack"_s}, {u"Code"_s, u"code"_s},
                    {u"Firefox"_s, u"firefox-esr"_s},     {u"Signal"_s, u"signal-desktop"_s}, {{}, {}}};
        const QDateTime jetzt = QDateTime::currentDateTime();
        QList<HistoryItem> verlauf;
        for (int i = 0; i < 140; ++i) {
            const int tag = (i * 7) % 67;
            if (tag % 5 == 3)
                continue;
            HistoryItem item;
            const QTime zeit(8 + (i * 5) % 13, (i * 17) % 60);
            item.date = QDateTime(jetzt.date().addDays(-tag), zeit).toUTC();
            if (item.date > jetzt.toUTC())
                item.date = jetzt.toUTC().addSecs(-60 * i);
            QStringList text;
            for (int w = 0; w < 20 + (i * 13) % 60; ++w)
                text.append(woerter[(i * 3 + w * w) % woerter.size()]);
            item.cleaned = text.join(u' ');
            item.appName = apps[i % 6].app;
            item.bundleId = apps[i % 6].bundle;
            item.seconds = 10 + (i % 20);
            verlauf.append(item);
        }
        std::sort(verlauf.begin(), verlauf.end(), [](const auto& a, const auto& b) { return a.date > b.date; });
        store.setHistory(verlauf);
        store.setDictionary(QList<DictEntry>(12));
    }

    const TempHome home;
    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

} // namespace

TEST_F(EinblickeBilder, ThePageEmptyAndFilled)
{
    ASSERT_NO_FATAL_FAILURE(zeigeEinblicke(1320));
    aufnehmen(u"einblicke-leer"_s);
    fuellen();
    aufnehmen(u"einblicke-voll"_s);
}

TEST_F(EinblickeBilder, TheSixCardsAndTheSavedImage)
{
    fuellen();
    ASSERT_NO_FATAL_FAILURE(zeigeEinblicke(700));
    buehne.klicke(imFenster(u"teilenKnopf"_s));
    ASSERT_TRUE(wartet([&] {
        QQuickItem* karte = imFenster(u"karte"_s);
        return karte && karte->isVisible() && imFenster(u"schliessen"_s)->parentItem()->opacity() == 1.0;
    }));
    const QStringList namen{u"hoehepunkte"_s, u"woerter"_s, u"serie"_s, u"tempo"_s, u"aktivitaet"_s, u"orte"_s};
    for (const QString& name : namen) {
        aufnehmen(u"einblicke-karte-"_s + name);
        buehne.klicke(imFenster(u"weiter"_s));
    }

    QObject* popup = imFenster(u"teilenLader"_s)->property("item").value<QObject*>();
    auto* bild = popup->findChild<KartenBild*>(u"kartenBild"_s);
    ASSERT_TRUE(bild);
    const QString pfad = QDir(bilder::ordner()).filePath(u"einblicke-karte-gespeichert.png"_s);
    bild->setzeWahl([&](QWindow*, const QString&) -> std::optional<QString> { return pfad; });
    QSignalSpy gesichert(bild, &KartenBild::gesichert);
    buehne.klicke(imFenster(u"weiter"_s)); // the tempo card, with its gauge
    buehne.klicke(imFenster(u"weiter"_s));
    buehne.klicke(imFenster(u"weiter"_s));
    buehne.klicke(imFenster(u"sichern"_s));
    ASSERT_TRUE(wartet([&] { return gesichert.size() == 1; }));
    EXPECT_TRUE(gesichert.first().first().toBool());
}
