// Pictures of the history page and its sheet for people to look at: the page empty and filled, the
// sheet of a dictation, of an agent answer, while it runs again and with a message. PNG files in
// the folder named by VELMORA_BILDER, else in the build folder's "bilder".
#include "Bilder.h"
#include "Buehne.h"

#include "core/DataStore.h"
#include "service/DienstTest.h"
#include "shell/AppState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

class DiktatBilder : public DienstTest
{
protected:
    DiktatBilder() { EXPECT_TRUE(QDir().mkpath(bilder::ordner())); }

    void aufnehmen(const QString& name)
    {
        buehne.ordnen();
        const QImage bild = buehne.bild();
        bilder::speichere(bild, name);
    }
    QQuickItem* imFenster(const QString& name) { return Buehne::finde(buehne.fenster().contentItem(), name); }

    void zeigeHub()
    {
        ASSERT_NE(buehne.zeige(u"HubView"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Hub"_s), nullptr);
        ASSERT_TRUE(wartet([&] { return imFenster(u"diktatSeite"_s) != nullptr; }));
        ASSERT_TRUE(wartet([&] { return !buehne.teil(u"stapel"_s)->property("busy").toBool(); }));
    }

    void oeffne(const HistoryItem& item)
    {
        buehne.klicke(Buehne::finde(buehne.teil(u"zeile_"_s + item.id.toString(QUuid::WithoutBraces)), u"text"_s));
        ASSERT_TRUE(wartet([&] {
            QQuickItem* feld = imFenster(u"textfeld"_s);
            return feld && feld->isVisible() && imFenster(u"blatt"_s)->parentItem()->opacity() == 1.0;
        }));
    }

    void schliesse()
    {
        buehne.klicke(imFenster(u"schliessen"_s));
        ASSERT_TRUE(wartet([&] { return imFenster(u"blatt"_s) == nullptr; }));
    }

    static HistoryItem eintrag(const QDateTime& wann, const QString& raw, const QString& text, const QString& app,
                               const QString& bundle = {}, const QString& mode = u"diktat"_s)
    {
        HistoryItem item;
        item.date = wann.toUTC();
        item.raw = raw;
        item.cleaned = text;
        item.appName = app;
        item.bundleId = bundle;
        item.mode = mode;
        item.seconds = 6;
        return item;
    }

    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

} // namespace

TEST_F(DiktatBilder, ThePageAndTheSheet)
{
    // One application with an icon of its own, from its desktop entry.
    QImage symbol(64, 64, QImage::Format_ARGB32);
    symbol.fill(QColor(0x3D, 0x7E, 0xD8));
    const QString symbolPfad = m_home.dataHome() + u"/beispiel.png"_s;
    ASSERT_TRUE(symbol.save(symbolPfad));
    TempHome::write(m_home.dataHome() + u"/applications/org.example.Schreiber.desktop"_s,
                    "[Desktop Entry]\nType=Application\nName=Schreiber\nIcon=" + symbolPfad.toUtf8() + "\n");

    zeigeHub();
    aufnehmen(u"diktat-leer"_s);

    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDateTime heute(jetzt.date(), QTime(9, 12));
    const QList<HistoryItem> verlauf{
        eintrag(heute.addSecs(3 * 3600), u"also ich wollte nur sagen dass das meeting auf morgen verschoben ist"_s,
                u"Kurze Info: Das Meeting ist auf morgen verschoben."_s, u"Schreiber"_s, u"org.example.Schreiber"_s),
        eintrag(heute, u"schreib eine kurze antwort an anna dass ich zusage"_s,
                u"Hallo Anna,\nich bin dabei und freue mich. Bis dann!"_s, u"Thunderbird"_s, u"thunderbird"_s,
                u"agent"_s),
        eintrag(heute.addDays(-1).addSecs(6 * 3600), {}, u"Einkaufsliste: Milch, Brot, Tomaten"_s, {}),
        eintrag(heute.addDays(-1), u"die zahlen für das dritte quartal sehen gut aus"_s,
                u"Die Zahlen für das dritte Quartal sehen gut aus."_s, u"Firefox"_s, u"firefox-esr"_s),
        eintrag(heute.addDays(-9), u"interview"_s, u"Interview mit Herrn Berg, Teil 1"_s, u"interview.m4a"_s, {},
                u"datei"_s),
    };
    store.setHistory(verlauf);
    ASSERT_TRUE(wartet([&] { return imFenster(u"zeile_"_s + verlauf.at(4).id.toString(QUuid::WithoutBraces)) != nullptr; }));
    QQuickItem* zeile = buehne.teil(u"zeile_"_s + verlauf.at(3).id.toString(QUuid::WithoutBraces));
    buehne.zeigeAuf(zeile);
    ASSERT_TRUE(wartet([&] {
        QQuickItem* knopf = Buehne::finde(zeile, u"kopieren"_s);
        return knopf && knopf->isVisible();
    }));
    ASSERT_TRUE(wartet([&] { return Buehne::finde(buehne.teil(u"zeile_"_s + verlauf.at(0).id.toString(QUuid::WithoutBraces)), u"appSymbol"_s)->isVisible(); }));
    aufnehmen(u"diktat-voll"_s);

    oeffne(verlauf.at(0));
    aufnehmen(u"diktat-blatt"_s);
    schliesse();

    oeffne(verlauf.at(1));
    aufnehmen(u"diktat-blatt-agent"_s);
    schliesse();

    // Running again: the language model holds its answer back.
    anmelden();
    m_peer.antworteImmer(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    AppConfig config = app.config();
    config.polishLevel = PolishLevel::standard;
    app.setConfig(config);
    oeffne(verlauf.at(3));
    buehne.klicke(imFenster(u"neu"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"laeuft"_s)->isVisible(); }));
    aufnehmen(u"diktat-blatt-laeuft"_s);
    ASSERT_TRUE(wartet([&] { return m_peer.zurueckgehaltene().size() == 1; }));
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"Die Zahlen des dritten Quartals sehen gut aus."})"));
    ASSERT_TRUE(wartet([&] { return !imFenster(u"laeuft"_s)->isVisible(); }));
    schliesse();

    // No raw text and no recording: the message in the status line.
    oeffne(verlauf.at(2));
    buehne.klicke(imFenster(u"neu"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"meldung"_s)->isVisible(); }));
    aufnehmen(u"diktat-blatt-meldung"_s);
    schliesse();
}
