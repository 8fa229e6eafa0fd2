// What the pages write reaches the clean-up and the polish through the real stores: the sheets'
// entries and snippets change the instant result, the transformers' switches decide what reaches
// the prompt the loopback service receives, the style keys change the style lines, and the polish
// level chosen on its page picks the prompt.
#include "hub/personalisation/BausteineModell.h"
#include "hub/personalisation/PoliturModell.h"
#include "hub/personalisation/StilModell.h"
#include "hub/personalisation/UmformerModell.h"
#include "hub/personalisation/UmformerRegeln.h"
#include "hub/personalisation/WoerterbuchModell.h"

#include "core/UserDefaults.h"
#include "hub/Vorgabe.h"
#include "recognition/Cleaner.h"
#include "service/DienstTest.h"

using namespace Qt::StringLiterals;

namespace {

const QString kreuzLlmPfad = u"/api/llm"_s;

class PersonalisierungKreuz : public DienstTest
{
protected:
    PersonalisierungKreuz()
    {
        anmelden();
        for (const auto key : {DefaultsKey::stilEmail, DefaultsKey::aufraeumenListen, DefaultsKey::umformerAn})
            UserDefaults::geteilt()->entfernen(key);
    }

    /// The system prompt the service received for a polish of `text` at `config`'s level.
    QString systemPrompt(const AppConfig& config)
    {
        m_peer.antworte(kreuzLlmPfad, PeerAntwort::json(200, R"({"text":"Poliert."})"));
        const auto ausgang = warte(Cleaner(config, &m_store).clean(u"hallo welt"_s, {}, {}));
        EXPECT_EQ(ausgang.wert, u"Poliert."_s);
        const auto anfragen = m_peer.anfragen(kreuzLlmPfad);
        return anfragen.isEmpty() ? QString() : jsonVon(anfragen.last()).value("system"_L1).toString();
    }

    DataStore m_store;
};

} // namespace

TEST_F(PersonalisierungKreuz, AnEntryAndASnippetFromTheSheetsChangeTheInstantResult)
{
    const Cleaner cleaner(AppConfig{}, &m_store);
    const QString satz = u"ich komme btw später und schreibe meine E-Mail"_s;
    const QString vorher = cleaner.sofort(satz);
    EXPECT_TRUE(vorher.contains(u"btw"_s)) << vorher.toStdString();

    WoerterbuchModell woerter;
    woerter.setStore(&m_store);
    woerter.sichern(QVariant(), u"btw"_s, u"by the way"_s);
    BausteineModell bausteine;
    bausteine.setStore(&m_store);
    bausteine.sichern(QVariant(), u"meine E-Mail"_s, u"Anna Berger aus Köln"_s);

    const QString nachher = cleaner.sofort(satz);
    EXPECT_TRUE(nachher.contains(u"by the way"_s)) << nachher.toStdString();
    EXPECT_TRUE(nachher.contains(u"Anna Berger aus Köln"_s)) << nachher.toStdString();
    EXPECT_FALSE(nachher.contains(u"btw"_s));
    EXPECT_FALSE(nachher.contains(u"meine E-Mail"_s));
}

TEST_F(PersonalisierungKreuz, OnlyTheRuleSwitchedOnReachesThePromptWhateverTheHeaderSwitchHolds)
{
    UmformerModell modell;
    modell.setStore(&m_store);
    modell.standardAnlegen();
    modell.umschalten(modell.karten().at(1).toMap().value(u"id"_s).toString());
    const QString an = UmformerRegeln::vorlagen().at(0).anweisung;
    const QString aus = UmformerRegeln::vorlagen().at(1).anweisung;

    AppConfig config;
    config.polishLevel = PolishLevel::standard;
    for (const bool kopfschalter : {false, true}) {
        UserDefaults::geteilt()->setzen(DefaultsKey::umformerAn, kopfschalter);
        const QString prompt = systemPrompt(config);
        EXPECT_TRUE(prompt.contains(an)) << kopfschalter;
        EXPECT_FALSE(prompt.contains(aus)) << kopfschalter;
    }
}

TEST_F(PersonalisierungKreuz, ACardOnTheMailTabAndTheListSwitchChangeTheStyleLinesForThunderbird)
{
    const QString vorher = Cleaner::stilAnweisung(u"thunderbird"_s);
    EXPECT_TRUE(vorher.startsWith(u"STIL: Förmlich"_s)) << vorher.toStdString();

    // What the page's card and switch write, through the views' front of the user defaults.
    const StilModell tafel;
    Vorgabe karte;
    karte.setSchluessel(tafel.schluessel(2));
    karte.setWert(2);
    Vorgabe listen;
    listen.setSchluessel(tafel.schalter().at(1).toMap().value(u"schluessel"_s).toString());
    listen.setWert(true);

    const QString nachher = Cleaner::stilAnweisung(u"thunderbird"_s);
    EXPECT_TRUE(nachher.startsWith(u"STIL: Ganz locker"_s)) << nachher.toStdString();
    EXPECT_TRUE(nachher.contains(u"Spiegelstrichen"_s));
    // Another kind of application keeps its style.
    EXPECT_TRUE(Cleaner::stilAnweisung(u"org.gnome.gedit"_s).startsWith(u"STIL: Förmlich"_s));
}

TEST_F(PersonalisierungKreuz, APolisherBuiltFromTheStateAfterStarkSendsTheStrongPrompt)
{
    AppState app(AppConfig{}, &m_store, nullptr);
    PoliturModell modell;
    modell.setApp(&app);
    modell.waehlen(u"standard"_s);
    const QString mittel = systemPrompt(app.config());
    EXPECT_FALSE(mittel.contains(u"Holprige Sätze glätten"_s));

    modell.waehlen(u"strong"_s);
    const QString stark = systemPrompt(app.config());
    EXPECT_TRUE(stark.contains(u"Holprige Sätze glätten"_s)) << stark.toStdString();
}
