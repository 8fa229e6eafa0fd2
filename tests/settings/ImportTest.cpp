// The imports with the real stores in a temporary home: one write per import, the notes in front
// with the last file first, and an unreadable file that changes nothing.
#include "core/DataStore.h"
#include "core/NotizStore.h"
#include "settings/Importregeln.h"
#include "settings/NotizImport.h"
#include "settings/SammelImport.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class ImportTest : public ::testing::Test
{
protected:
    QString datei(const QString& name, const QByteArray& inhalt, std::optional<QDateTime> geaendert = {})
    {
        const QString pfad = ordner.filePath(name);
        TempHome::write(pfad, inhalt);
        if (geaendert) {
            QFile f(pfad);
            EXPECT_TRUE(f.open(QIODevice::ReadWrite));
            EXPECT_TRUE(f.setFileTime(*geaendert, QFileDevice::FileModificationTime));
        }
        return pfad;
    }
    static QJsonArray liste(const QString& pfad) { return QJsonDocument::fromJson(TempHome::read(pfad)).array(); }

    TempHome heim;
    QTemporaryDir ordner;
};

} // namespace

TEST_F(ImportTest, ADictionaryFileIsOneWriteAndCrlfReadsLikeLf)
{
    DataStore store;
    SammelImport import;
    import.setStore(&store);
    QSignalSpy geaendert(&store, &DataStore::dictionaryChanged);

    import.einlesenAus(datei(u"crlf.csv"_s, "Kubernetes\r\nteh;the\r\n\r\n\"a, b\"\r\n"), true);
    EXPECT_EQ(import.stand(), u"3 Einträge übernommen"_s);
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_EQ(liste(heim.data(u"dictionary.json"_s)).size(), 3);

    import.einlesenAus(datei(u"lf.csv"_s, "Kubernetes\nteh;the\n\n\"a, b\"\n"), true);
    EXPECT_EQ(import.stand(), u"nichts Neues gefunden"_s);
    EXPECT_EQ(geaendert.size(), 1);
}

TEST_F(ImportTest, SnippetsComeInAsOneWrite)
{
    DataStore store;
    SammelImport import;
    import.setStore(&store);
    QSignalSpy geaendert(&store, &DataStore::snippetsChanged);
    import.einlesenAus(datei(u"b.txt"_s, "#\nadr;Hauptstraße 1;Berlin\nmfg\tMit freundlichen Grüßen\n"), false);
    EXPECT_EQ(import.stand(), u"2 Einträge übernommen"_s);
    EXPECT_EQ(geaendert.size(), 1);
    ASSERT_EQ(store.snippets().size(), 2);
    EXPECT_EQ(store.snippets()[0].content, u"Hauptstraße 1, Berlin"_s);
}

TEST_F(ImportTest, AnUnreadableFileSaysSoAndChangesNothing)
{
    DataStore store;
    SammelImport import;
    import.setStore(&store);
    import.einlesenAus(datei(u"x.csv"_s, "Wort\n"), true);
    const QByteArray vorher = TempHome::read(heim.data(u"dictionary.json"_s));
    QSignalSpy geaendert(&store, &DataStore::dictionaryChanged);

    for (const QString& pfad : {datei(u"latin1.csv"_s, "Gr\xFC\xDF""e\n"),
                                datei(u"gross.csv"_s, QByteArray(Importregeln::hoechstGroesse + 1, 'a'))}) {
        import.einlesenAus(pfad, true);
        EXPECT_EQ(import.stand(), Importregeln::unlesbar(pfad));
    }
    EXPECT_EQ(geaendert.size(), 0);
    EXPECT_EQ(TempHome::read(heim.data(u"dictionary.json"_s)), vorher);
}

TEST_F(ImportTest, NotesGoInFrontWithTheLastFileFirstInOneWrite)
{
    NotizStore ablage;
    const Notiz alt = ablage.neu(u"zettel"_s);
    NotizImport import;
    import.setAblage(&ablage);
    QSignalSpy geaendert(&ablage, &NotizStore::notizenChanged);
    const QDateTime mai = QDateTime(QDate(2024, 5, 1), QTime(9, 30), Qt::UTC);

    import.einlesenAus({datei(u"A.md"_s, "# Alpha\nText A", mai), datei(u"B.md"_s, "Text B"),
                        datei(u"kaputt.md"_s, "\xFF\xFE"), datei(u"leer.md"_s, "\n  \n"),
                        datei(u"notes.tar.md"_s, "Text C\n")});
    // The outcome is told once the notes are written.
    ablage.abschliessen();
    EXPECT_EQ(import.stand(), u"3 Notizen übernommen, 1 Datei nicht lesbar"_s);
    EXPECT_EQ(geaendert.size(), 1);
    const QList<Notiz>& notizen = ablage.notizen();
    ASSERT_EQ(notizen.size(), 4);
    EXPECT_EQ(notizen[0].titel, u"notes.tar"_s);
    EXPECT_EQ(notizen[0].mitschrift, u"Text C\n"_s);
    EXPECT_EQ(notizen[1].titel, u"B"_s);
    EXPECT_EQ(notizen[1].mitschrift, u"Text B"_s);
    EXPECT_EQ(notizen[2].titel, u"Alpha"_s);
    EXPECT_EQ(notizen[2].datum, mai);
    EXPECT_EQ(notizen[3].id, alt.id);
    EXPECT_EQ(liste(heim.data(u"notizen.json"_s)).size(), 4);

    import.einlesenAus({datei(u"nochmal-kaputt.md"_s, "\xC3")});
    EXPECT_EQ(import.stand(), u"nichts übernommen, 1 Datei nicht lesbar"_s);
    EXPECT_EQ(geaendert.size(), 1);
}
