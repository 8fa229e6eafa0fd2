// The pages' models over the real stores in a fresh home: every user action is one assignment of a
// whole list (one change signal, one file write) or one assignment of the settings record.
#include "hub/personalisation/BausteineModell.h"
#include "hub/personalisation/PoliturModell.h"
#include "hub/personalisation/UmformerModell.h"
#include "hub/personalisation/WoerterbuchModell.h"

#include "core/ConfigStore.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

QStringList feld(const QVariantList& zeilen, const QString& name)
{
    QStringList werte;
    for (const QVariant& zeile : zeilen)
        werte.append(zeile.toMap().value(name).toString());
    return werte;
}

/// One of the two list pages, with what a test needs to fill and read it.
struct ListenSeite {
    QString name;
    std::function<AuswahlModell*(DataStore*)> modell;
    std::function<void(DataStore&, const QStringList&)> fuellen;
    std::function<QStringList(const DataStore&)> texte;
    void (DataStore::*signal)();
    QString datei;
};

QList<ListenSeite> listenSeiten()
{
    return {
        {u"Wörterbuch"_s,
         [](DataStore* s) {
             auto* m = new WoerterbuchModell;
             m->setStore(s);
             return m;
         },
         [](DataStore& s, const QStringList& texte) {
             QList<DictEntry> liste;
             for (const QString& t : texte)
                 liste.append(DictEntry{QUuid::createUuid(), t, t, false});
             s.setDictionary(liste);
         },
         [](const DataStore& s) {
             QStringList texte;
             for (const DictEntry& e : s.dictionary())
                 texte.append(e.correct);
             return texte;
         },
         &DataStore::dictionaryChanged, u"dictionary.json"_s},
        {u"Bausteine"_s,
         [](DataStore* s) {
             auto* m = new BausteineModell;
             m->setStore(s);
             return m;
         },
         [](DataStore& s, const QStringList& texte) {
             QList<Snippet> liste;
             for (const QString& t : texte)
                 liste.append(Snippet{QUuid::createUuid(), t, t});
             s.setSnippets(liste);
         },
         [](const DataStore& s) {
             QStringList texte;
             for (const Snippet& b : s.snippets())
                 texte.append(b.trigger);
             return texte;
         },
         &DataStore::snippetsChanged, u"snippets.json"_s},
    };
}

QStringList ids(const DataStore& store, const QString& seite)
{
    QStringList ids;
    if (seite == u"Wörterbuch"_s) {
        for (const DictEntry& e : store.dictionary())
            ids.append(AuswahlModell::text(e.id));
    } else {
        for (const Snippet& b : store.snippets())
            ids.append(AuswahlModell::text(b.id));
    }
    return ids;
}

class PersonalisierungsModell : public ::testing::Test
{
protected:
    TempHome m_home;
    DataStore m_store;
};

} // namespace

TEST_F(PersonalisierungsModell, TheSelectionDeletesInOneWriteKeepingOrderOverBothLists)
{
    for (const ListenSeite& seite : listenSeiten()) {
        SCOPED_TRACE(seite.name.toStdString());
        seite.fuellen(m_store, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s});
        const std::unique_ptr<AuswahlModell> modell(seite.modell(&m_store));
        const QStringList kennungen = ids(m_store, seite.name);

        modell->waehlen(kennungen[3]);
        EXPECT_EQ(modell->beschriftung(), u"1 löschen"_s);
        modell->waehlen(kennungen[1]);
        modell->waehlen(kennungen[4]);
        modell->waehlen(kennungen[0]);
        modell->waehlen(kennungen[0]); // chosen again: out
        EXPECT_EQ(modell->auswahlTexte(), (QStringList{kennungen[3], kennungen[1], kennungen[4]}));
        EXPECT_EQ(modell->beschriftung(), u"3 löschen"_s);

        // A row's own delete button takes the entry out of the choice too.
        QSignalSpy geaendert(&m_store, seite.signal);
        modell->loeschen(kennungen[4]);
        EXPECT_EQ(geaendert.size(), 1);
        EXPECT_EQ(modell->beschriftung(), u"2 löschen"_s);

        // An id chosen for an entry that is gone meanwhile is skipped.
        modell->waehlen(AuswahlModell::text(QUuid::createUuid()));
        EXPECT_EQ(modell->beschriftung(), u"3 löschen"_s);
        modell->loescheAuswahl();
        EXPECT_EQ(geaendert.size(), 2);
        EXPECT_EQ(seite.texte(m_store), (QStringList{u"a"_s, u"c"_s}));
        EXPECT_TRUE(modell->auswahlTexte().isEmpty());

        // What a later run reads is what the page left.
        const DataStore neu;
        EXPECT_EQ(seite.texte(neu), (QStringList{u"a"_s, u"c"_s}));
    }
}

TEST_F(PersonalisierungsModell, TheDictionarySheetAppendsAndEditsInPlaceThroughTheStore)
{
    WoerterbuchModell modell;
    modell.setStore(&m_store);
    QSignalSpy geaendert(&m_store, &DataStore::dictionaryChanged);

    auto antwort = modell.sichern(QVariant(), {}, {});
    EXPECT_FALSE(antwort.value(u"schliessen"_s).toBool());
    EXPECT_EQ(geaendert.size(), 0);

    antwort = modell.sichern(QVariant(), u"btw"_s, u"by the way"_s);
    EXPECT_TRUE(antwort.value(u"schliessen"_s).toBool());
    modell.sichern(QVariant(), {}, u"Velmora"_s);
    EXPECT_EQ(geaendert.size(), 2);
    const QVariantList zeilen = modell.eintraege();
    EXPECT_EQ(feld(zeilen, u"links"_s), (QStringList{u"btw"_s, u"Velmora"_s}));
    EXPECT_EQ(feld(zeilen, u"rechts"_s), (QStringList{u"by the way"_s, QString()}));
    EXPECT_EQ(modell.chips(), (QStringList{u"by the way"_s, u"Velmora"_s}));

    // The sheet gets the row's map back and keeps its id, kind and place.
    modell.sichern(zeilen.first(), {}, u"by the way!"_s);
    EXPECT_EQ(geaendert.size(), 3);
    ASSERT_EQ(m_store.dictionary().size(), 2);
    EXPECT_EQ(AuswahlModell::text(m_store.dictionary().first().id), zeilen.first().toMap().value(u"id"_s));
    EXPECT_EQ(m_store.dictionary().first(),
              (DictEntry{m_store.dictionary().first().id, {}, u"by the way!"_s, true}));

    // Deleted while its sheet was open: closes, writes nothing.
    modell.loeschen(zeilen.first().toMap().value(u"id"_s).toString());
    antwort = modell.sichern(zeilen.first(), u"x"_s, u"y"_s);
    EXPECT_TRUE(antwort.value(u"schliessen"_s).toBool());
    EXPECT_EQ(geaendert.size(), 4);
    EXPECT_EQ(DataStore().dictionary(), m_store.dictionary());
}

TEST_F(PersonalisierungsModell, TheSnippetSheetStoresLineBreaksAndShowsThemAsSpaces)
{
    BausteineModell modell;
    modell.setStore(&m_store);
    QSignalSpy geaendert(&m_store, &DataStore::snippetsChanged);
    EXPECT_FALSE(modell.sichern(QVariant(), u"x"_s, {}).value(u"schliessen"_s).toBool());
    EXPECT_TRUE(modell.sichern(QVariant(), u"gruss"_s, u"Liebe Grüße\nAnna"_s).value(u"schliessen"_s).toBool());
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_EQ(feld(modell.bausteine(), u"zeile"_s), QStringList{u"Liebe Grüße Anna"_s});
    EXPECT_EQ(DataStore().snippets().first().content, u"Liebe Grüße\nAnna"_s);
}

TEST_F(PersonalisierungsModell, TransformersBuiltInsFlipCapAndLabels)
{
    UmformerModell modell;
    modell.setStore(&m_store);
    QSignalSpy geaendert(&m_store, &DataStore::rulesChanged);

    modell.standardAnlegen();
    EXPECT_EQ(geaendert.size(), 2);
    EXPECT_EQ(feld(modell.karten(), u"title"_s), (QStringList{u"Polieren"_s, u"Prompt-Bauer"_s}));
    modell.standardAnlegen();
    EXPECT_EQ(geaendert.size(), 2);

    // The flip of one card: one write, only that rule.
    const QString zweite = modell.karten().at(1).toMap().value(u"id"_s).toString();
    modell.umschalten(zweite);
    EXPECT_EQ(geaendert.size(), 3);
    EXPECT_EQ(feld(modell.karten(), u"enabled"_s), (QStringList{u"true"_s, u"false"_s}));
    EXPECT_FALSE(DataStore().rules().at(1).enabled);

    // Ten rules from the file: ten cards, eight of them labelled.
    QList<Rule> zehn;
    for (int i = 0; i < 10; ++i)
        zehn.append(Rule{QUuid::createUuid(), u"R%1"_s.arg(i), u"tu %1"_s.arg(i), true});
    m_store.setRules(zehn);
    EXPECT_EQ(feld(modell.karten(), u"kuerzel"_s), (QStringList{u"Alt+1"_s, u"Alt+2"_s, u"Alt+3"_s, u"Alt+4"_s,
                                                                 u"Alt+5"_s, u"Alt+6"_s, u"Alt+7"_s, u"Alt+8"_s,
                                                                 {}, {}}));

    // Full: the sheet stays open with its line; nothing is written.
    geaendert.clear();
    const QVariantMap antwort = modell.sichern(QVariant(), u"Neu"_s, u"Mach was"_s);
    EXPECT_FALSE(antwort.value(u"schliessen"_s).toBool());
    EXPECT_EQ(antwort.value(u"hinweis"_s).toString(), u"Höchstens 8 Umformer – lösche zuerst einen."_s);
    EXPECT_EQ(geaendert.size(), 0);

    // "Löschen" writes once, also when nothing matched.
    modell.loeschen(modell.karten().first().toMap().value(u"id"_s).toString());
    modell.loeschen(AuswahlModell::text(QUuid::createUuid()));
    EXPECT_EQ(geaendert.size(), 2);
    EXPECT_EQ(modell.karten().size(), 9);
    EXPECT_EQ(modell.karten().first().toMap().value(u"kuerzel"_s), u"Alt+1"_s);
}

TEST_F(PersonalisierungsModell, ChoosingALevelAssignsTheRecordOnceAlsoForTheCurrentRow)
{
    AppState app(AppConfig{}, &m_store, nullptr);
    int gesichert = 0;
    app.onConfigChange = [&](const AppConfig&) { ++gesichert; };
    PoliturModell modell;
    modell.setApp(&app);
    EXPECT_EQ(modell.aktuell(), u"sofort"_s);
    QSignalSpy aktuell(&modell, &PoliturModell::aktuellChanged);

    modell.waehlen(u"strong"_s);
    EXPECT_EQ(gesichert, 1);
    EXPECT_EQ(modell.aktuell(), u"strong"_s);
    EXPECT_EQ(aktuell.size(), 1);
    const auto datei = [&] {
        return QJsonDocument::fromJson(TempHome::read(m_home.data(u"config.json"_s))).object();
    };
    EXPECT_EQ(datei().value("polishLevel"_L1).toString(), u"strong"_s);
    const QJsonObject vorher = datei();

    // The current row again: the same record saved again.
    QFile::remove(m_home.data(u"config.json"_s));
    modell.waehlen(u"strong"_s);
    EXPECT_EQ(gesichert, 2);
    EXPECT_EQ(datei(), vorher);

    // Another assignment of the record moves the current level.
    AppConfig anders = app.config();
    anders.polishLevel = PolishLevel::light;
    app.setConfig(anders);
    EXPECT_EQ(modell.aktuell(), u"light"_s);

    modell.waehlen(u"gibt es nicht"_s);
    EXPECT_EQ(gesichert, 3);
}
