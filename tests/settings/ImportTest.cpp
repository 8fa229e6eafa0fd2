// The imports with the real stores in a temporary home: one write per import, the notes in front
// with the last file first, and an unreadable file that changes nothing; files read off the main
// thread with their progress, and refused whole beyond what the lists are built for.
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
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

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

    /// Until the import under way has its outcome.
    template <typename Import>
    static bool fertig(const Import& import)
    {
        return QTest::qWaitFor([&import] { return !import.laeuft(); }, 60000);
    }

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
    ASSERT_TRUE(fertig(import));
    EXPECT_EQ(import.stand(), u"3 Einträge übernommen"_s);
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_EQ(liste(heim.data(u"dictionary.json"_s)).size(), 3);

    import.einlesenAus(datei(u"lf.csv"_s, "Kubernetes\nteh;the\n\n\"a, b\"\n"), true);
    ASSERT_TRUE(fertig(import));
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
    ASSERT_TRUE(fertig(import));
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
    ASSERT_TRUE(fertig(import));
    const QByteArray vorher = TempHome::read(heim.data(u"dictionary.json"_s));
    QSignalSpy geaendert(&store, &DataStore::dictionaryChanged);

    const QString nul = datei(u"nul.csv"_s, QByteArray("Wort\0los;Wortlos\n", 17));
    const QString leitung = ordner.filePath(u"leitung.csv"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(leitung).constData(), 0600), 0);
    const struct {
        QString pfad;
        QString stand;
    } faelle[] = {
        {datei(u"latin1.csv"_s, "Gr\xFC\xDF"
                                "e\n"),
         Importregeln::unlesbar(ordner.filePath(u"latin1.csv"_s))},
        {datei(u"gross.csv"_s, QByteArray(Importregeln::hoechstGroesse + 1, 'a')),
         Importregeln::unlesbar(ordner.filePath(u"gross.csv"_s))},
        {nul, u"„nul.csv“ enthält Nullzeichen und ist keine Textdatei."_s},
        {leitung, u"„leitung.csv“ ist eine Pipe, keine Datei."_s},
    };
    for (const auto& fall : faelle) {
        import.einlesenAus(fall.pfad, true);
        ASSERT_TRUE(fertig(import)) << fall.pfad.toStdString();
        EXPECT_EQ(import.stand(), fall.stand);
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
                        datei(u"notes.tar.md"_s, "Text C\n"), datei(u"nul.md"_s, QByteArray("# T\0", 4))});
    // The outcome is told once the notes are written.
    ASSERT_TRUE(fertig(import));
    EXPECT_EQ(import.stand(), u"3 Notizen übernommen, 2 Dateien nicht lesbar"_s);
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
    ASSERT_TRUE(fertig(import));
    EXPECT_EQ(import.stand(), u"nichts übernommen, 1 Datei nicht lesbar"_s);
    EXPECT_EQ(geaendert.size(), 1);
}

// A file of a million short lines: read and worked through off the main thread (which the call
// leaves at once, the status telling the progress), and refused whole with the limit in the
// sentence, since the dictionary would hold more than it is built for. Nothing is written.
TEST_F(ImportTest, AMillionLinesAreReadInTheBackgroundAndRefusedWithTheLimit)
{
    DataStore store;
    QList<DictEntry> bestand;
    for (int i = 0; i < 10; ++i) {
        DictEntry e;
        e.correct = u"Begriff %1"_s.arg(i);
        bestand.append(e);
    }
    ASSERT_TRUE(store.setDictionary(bestand));
    const QByteArray vorher = TempHome::read(heim.data(u"dictionary.json"_s));
    SammelImport import;
    import.setStore(&store);
    QByteArray zeilen;
    for (int i = 0; i < 1'000'000; ++i)
        zeilen += "w" + QByteArray::number(i) + '\n';
    const QString pfad = datei(u"million.csv"_s, zeilen);

    import.einlesenAus(pfad, true);
    EXPECT_TRUE(import.laeuft());
    EXPECT_EQ(import.stand(), u"liest ein … 0 %"_s);
    ASSERT_TRUE(fertig(import));
    EXPECT_EQ(import.stand(),
              u"Das Wörterbuch fasst höchstens 10.000 Einträge, mit „million.csv“ wären es mehr: nichts übernommen."_s);
    EXPECT_EQ(store.dictionary(), bestand);
    EXPECT_EQ(TempHome::read(heim.data(u"dictionary.json"_s)), vorher);
}

// A long file that stays within the limit tells its progress, percent by percent upwards, before
// its outcome; an entry added meanwhile stays.
TEST_F(ImportTest, ALongFileTellsItsProgressAndKeepsWhatChangedMeanwhile)
{
    DataStore store;
    SammelImport import;
    import.setStore(&store);
    QByteArray zeilen;
    for (int i = 0; i < 400'000; ++i)
        zeilen += "teh;the;" + QByteArray::number(i % 50) + "\n";
    const QString pfad = datei(u"wiederholt.csv"_s, zeilen);
    QStringList staende;
    QObject::connect(&import, &SammelImport::standChanged, [&] { staende.append(import.stand()); });

    import.einlesenAus(pfad, true);
    DictEntry eigener;
    eigener.correct = u"Eigenes"_s;
    ASSERT_TRUE(store.setDictionary({eigener}));
    ASSERT_TRUE(fertig(import));
    EXPECT_EQ(import.stand(), u"1 Eintrag übernommen"_s);
    ASSERT_EQ(store.dictionary().size(), 2);
    EXPECT_EQ(store.dictionary()[0], eigener);
    EXPECT_EQ(store.dictionary()[1].correct, u"the"_s);

    QList<int> prozente;
    for (const QString& stand : staende.mid(0, staende.size() - 1)) {
        static const QRegularExpression muster(u"^liest ein … (\\d+) %$"_s);
        const QRegularExpressionMatch treffer = muster.match(stand);
        ASSERT_TRUE(treffer.hasMatch()) << stand.toStdString();
        prozente.append(treffer.captured(1).toInt());
    }
    EXPECT_GE(prozente.size(), 3) << staende.join(u" | "_s).toStdString();
    EXPECT_TRUE(std::is_sorted(prozente.cbegin(), prozente.cend()));
}

// The notes import reads its files off the main thread, telling which one it reads; files that
// would make the notes file larger than the program is built for (256 MB) are refused whole.
TEST_F(ImportTest, NotesAreReadInTheBackgroundAndANotesFileTooLargeIsRefused)
{
    NotizStore ablage;
    NotizImport import;
    import.setAblage(&ablage);
    import.einlesenAus({datei(u"a.md"_s, "# A\nText"), datei(u"b.md"_s, "# B\nText")});
    EXPECT_TRUE(import.laeuft());
    EXPECT_EQ(import.stand(), u"liest Datei 1 von 2 …"_s);
    ASSERT_TRUE(fertig(import));
    EXPECT_EQ(import.stand(), u"2 Notizen übernommen"_s);

    // A smaller limit than the program's, for a store that is quick to make: 60 MiB of transcript.
    import.setGrenze(64 * 1024 * 1024);
    Notiz jahr;
    jahr.mitschrift = QString(60 * 1024 * 1024, u'x');
    ablage.voranstellen({jahr});
    const auto mebibytes = [](int anzahl) { return QByteArray(anzahl * 1024 * 1024, 'y'); };
    import.einlesenAus({datei(u"passt.md"_s, mebibytes(2))});
    ASSERT_TRUE(fertig(import));
    EXPECT_EQ(import.stand(), u"1 Notiz übernommen"_s);

    QSignalSpy geaendert(&ablage, &NotizStore::notizenChanged);
    const QByteArray vorher = TempHome::read(heim.data(u"notizen.json"_s));
    import.einlesenAus({datei(u"drei.md"_s, mebibytes(3)), datei(u"zwei.md"_s, mebibytes(2))});
    ASSERT_TRUE(fertig(import));
    EXPECT_EQ(import.stand(),
              u"Mit diesen Dateien wären die Notizen größer als 64 MB: nichts übernommen."_s);
    EXPECT_EQ(geaendert.size(), 0);
    EXPECT_EQ(ablage.notizen().size(), 4);
    ablage.abschliessen();
    EXPECT_EQ(TempHome::read(heim.data(u"notizen.json"_s)), vorher);
    EXPECT_LE(vorher.size(), 64 * 1024 * 1024);
    EXPECT_EQ(Importregeln::notizenZuGrossStand(), u"Mit diesen Dateien wären die Notizen größer als 256 MB: nichts übernommen."_s);
}
