#include "core/NotizStore.h"

#include "core/ListFile.h"

#include "support/TempHome.h"
#include "support/TestZeitgeber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

class NotizStoreTest : public ::testing::Test
{
protected:
    QString file() const { return home.data(u"notizen.json"_s); }
    QJsonArray fileArray() const { return QJsonDocument::fromJson(TempHome::read(file())).array(); }
    QStringList titelImFile() const
    {
        QStringList titel;
        for (const auto& wert : fileArray())
            titel.append(wert.toObject().value(u"titel"_s).toString());
        return titel;
    }
    // Lets the store's thread and the queued calls run until `bedingung` holds.
    static bool warte(const std::function<bool()>& bedingung) { return QTest::qWaitFor(bedingung, 60000); }

    TempHome home;
};

Notiz notiz(const QString& titel)
{
    Notiz n;
    n.titel = titel;
    n.mitschrift = u"Wir sprachen über „Zahlen“."_s;
    n.freigabeToken = u"abc"_s;
    n.freigabeLink = u"https://example.org/n/abc"_s;
    return n;
}

QStringList titel(const QList<Notiz>& notizen)
{
    QStringList t;
    for (const Notiz& n : notizen)
        t.append(n.titel);
    return t;
}

} // namespace

TEST_F(NotizStoreTest, WithoutAFileTheStoreIsEmptyAndWritesNothing)
{
    NotizStore store;
    EXPECT_TRUE(store.geladen());
    EXPECT_TRUE(store.notizen().isEmpty());
    EXPECT_FALSE(QFile::exists(file()));

    const Notiz zettel = store.neu(u"zettel"_s);
    EXPECT_EQ(zettel.art, u"zettel"_s);
    EXPECT_TRUE(zettel.titel.isEmpty() && zettel.mitschrift.isEmpty() && zettel.freigabeLink.isEmpty());
    EXPECT_LE(qAbs(zettel.datum.secsTo(QDateTime::currentDateTimeUtc())), 5);
    // Written on the store's thread, a moment later.
    ASSERT_TRUE(warte([this] { return fileArray().size() == 1; }));
    EXPECT_EQ(TempHome::mode(file()), 0600);
}

TEST_F(NotizStoreTest, NewNotesGoInFrontAndTheStoreNeverSorts)
{
    NotizStore store;
    QSignalSpy changed(&store, &NotizStore::notizenChanged);
    const Notiz first = store.neu(u"mitschrift"_s);
    const Notiz second = store.neu(u"mitschrift"_s);
    EXPECT_NE(first.id, second.id);
    ASSERT_EQ(store.notizen().size(), 2);
    EXPECT_EQ(store.notizen().at(0).id, second.id);

    // An import puts an older note in front; it stays there.
    Notiz old = notiz(u"Alt"_s);
    old.datum = QDateTime(QDate(2020, 1, 1), QTime(9, 0), Qt::UTC);
    store.voranstellen({old});
    const Notiz third = store.neu(u"zettel"_s);
    EXPECT_EQ(store.notizen().at(0).id, third.id);
    EXPECT_EQ(store.notizen().at(1).id, old.id);
    EXPECT_EQ(changed.count(), 4);
    store.abschliessen();
    EXPECT_EQ(fileArray().size(), 4);
}

TEST_F(NotizStoreTest, UpdateKeepsThePositionAndNeverAdds)
{
    NotizStore store;
    const Notiz a = store.neu(u"mitschrift"_s);
    const Notiz b = store.neu(u"mitschrift"_s);
    Notiz changed = a;
    changed.zusammenfassung = u"Kurz gesagt: alles gut."_s;
    store.aktualisieren(changed);
    EXPECT_EQ(store.notizen(), (QList<Notiz>{b, changed}));

    store.loeschen(b);
    store.abschliessen();
    const QByteArray before = TempHome::read(file());
    Notiz gone = b;
    gone.titel = u"neu"_s;
    QSignalSpy spy(&store, &NotizStore::notizenChanged);
    store.aktualisieren(gone);
    store.abschliessen();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(store.notizen(), QList<Notiz>{changed});
    EXPECT_EQ(TempHome::read(file()), before) << "nothing is written";
}

TEST_F(NotizStoreTest, DeletingAnUnknownNoteStillWrites)
{
    NotizStore store;
    store.neu(u"zettel"_s);
    store.abschliessen();
    TempHome::write(file(), "[]");
    QSignalSpy changed(&store, &NotizStore::notizenChanged);
    store.loeschen(notiz(u"unbekannt"_s));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(store.notizen().size(), 1);
    store.abschliessen();
    EXPECT_EQ(fileArray().size(), 1);
}

// Which note an editor's save brings back when the store no longer holds it: one another editor
// removed as empty comes back in its place by date; one the user deleted stays deleted, unless the
// user asks for it again (recording into it).
TEST_F(NotizStoreTest, AnEditorBringsBackANoteRemovedAsEmptyButNotOneTheUserDeleted)
{
    struct Fall {
        const char* name;
        std::function<void(NotizStore&, const Notiz&)> entfernen;
        std::function<void(NotizStore&, const Notiz&)> schreiben;
        bool zurueck;
    };
    const std::vector<Fall> faelle{
        {"removed as empty, kept", [](NotizStore& s, const Notiz& n) { s.leerEntfernen(n); },
         [](NotizStore& s, const Notiz& n) { s.bewahren(n); }, true},
        {"deleted by the user, kept", [](NotizStore& s, const Notiz& n) { s.loeschen(n); },
         [](NotizStore& s, const Notiz& n) { s.bewahren(n); }, false},
        {"deleted by the user, updated", [](NotizStore& s, const Notiz& n) { s.loeschen(n); },
         [](NotizStore& s, const Notiz& n) { s.aktualisieren(n); }, false},
        {"deleted by the user, restored", [](NotizStore& s, const Notiz& n) { s.loeschen(n); },
         [](NotizStore& s, const Notiz& n) { s.wiederherstellen(n); }, true},
    };
    for (const Fall& fall : faelle) {
        NotizStore store;
        store.setNotizen({});
        Notiz alt = notiz(u"alt"_s);
        alt.datum = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
        Notiz mitte = notiz(u"mitte"_s);
        mitte.datum = QDateTime(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC);
        Notiz neu = notiz(u"neu"_s);
        neu.datum = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
        store.setNotizen({neu, mitte, alt});

        fall.entfernen(store, mitte);
        mitte.gedanken = u"Milch"_s;
        fall.schreiben(store, mitte);
        store.abschliessen();
        const QStringList erwartet = fall.zurueck ? QStringList{u"neu"_s, u"mitte"_s, u"alt"_s}
                                                  : QStringList{u"neu"_s, u"alt"_s};
        EXPECT_EQ(titel(store.notizen()), erwartet) << fall.name;
        EXPECT_EQ(titelImFile(), erwartet) << fall.name;
        if (fall.zurueck) {
            EXPECT_EQ(store.finde(mitte.id)->gedanken, u"Milch"_s) << fall.name;
        }
    }
}

TEST_F(NotizStoreTest, AReadableFileIsReadAsItIsAndClosedToOthers)
{
    const Notiz a = notiz(u"Weekly"_s);
    const Notiz b = notiz(u"Retro"_s);
    const QByteArray kompakt = QJsonDocument(QJsonArray{a.toJson(), b.toJson()}).toJson(QJsonDocument::Compact);
    TempHome::write(file(), kompakt);
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    const NotizStore store;
    EXPECT_EQ(store.notizen(), (QList<Notiz>{a, b}));
    EXPECT_EQ(TempHome::read(file()), kompakt) << "reading writes nothing";
    EXPECT_EQ(TempHome::mode(file()), 0600);
}

TEST_F(NotizStoreTest, AnUnreadableFileIsKeptAsideBeforeTheFirstChange)
{
    QJsonObject incomplete = notiz(u"Ohne Link"_s).toJson();
    incomplete.remove(u"freigabeLink"_s);
    const QByteArray damaged = QJsonDocument(QJsonArray{notiz(u"Gut"_s).toJson(), incomplete}).toJson();
    TempHome::write(file(), damaged);

    NotizStore store;
    EXPECT_TRUE(store.notizen().isEmpty());
    EXPECT_EQ(TempHome::read(file()), damaged);

    store.neu(u"zettel"_s);
    store.abschliessen();
    EXPECT_EQ(fileArray().size(), 1);
    const QStringList aside = QDir(home.data()).entryList({u"notizen.unlesbar-*.json"_s});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(TempHome::read(home.data(aside.first())), damaged);
}

TEST_F(NotizStoreTest, TheSharedStoreIsOneAndLivesOnTheMainThread)
{
    NotizStore* fromWorker = nullptr;
    std::thread worker([&fromWorker] { fromWorker = NotizStore::geteilt(); });
    worker.join();
    EXPECT_EQ(fromWorker, NotizStore::geteilt());
    EXPECT_EQ(fromWorker->thread(), QThread::currentThread());
}

// A store read in the background: what is changed before the file is read is made again on the
// notes read, and whatever waited for them runs once they are there.
TEST_F(NotizStoreTest, ChangesBeforeTheFileIsReadAreMadeOnTheNotesRead)
{
    Notiz alt = notiz(u"Alt"_s);
    Notiz zweite = notiz(u"Zweite"_s);
    TempHome::write(file(), ListFile::text(QJsonArray{alt.toJson(), zweite.toJson()}));

    NotizStore store(NotizStore::Laden::spaeter);
    EXPECT_FALSE(store.geladen());
    EXPECT_TRUE(store.notizen().isEmpty());
    int gelaufen = 0;
    store.wennGeladen(&store, [&] {
        ++gelaufen;
        EXPECT_EQ(store.notizen().size(), 3);
    });
    const Notiz neu = store.neu(u"zettel"_s);
    zweite.gedanken = u"dazu"_s;
    store.aktualisieren(zweite);
    EXPECT_EQ(store.notizen().size(), 1) << "only what changed so far";

    QSignalSpy geladen(&store, &NotizStore::geladenChanged);
    ASSERT_TRUE(warte([&] { return store.geladen(); }));
    EXPECT_EQ(geladen.count(), 1);
    EXPECT_EQ(gelaufen, 1);
    EXPECT_EQ(titel(store.notizen()), (QStringList{QString(), u"Alt"_s, u"Zweite"_s}));
    EXPECT_EQ(store.notizen().at(0).id, neu.id);
    EXPECT_EQ(store.notizen().at(2).gedanken, u"dazu"_s);
    store.abschliessen();
    EXPECT_EQ(titelImFile(), (QStringList{QString(), u"Alt"_s, u"Zweite"_s}));

    // Once read, a waiting job runs at once.
    store.wennGeladen(nullptr, [&] { ++gelaufen; });
    EXPECT_EQ(gelaufen, 2);
}

// A burst of changes is one write, from a copy of the list as it stood; a failed write is told
// once, and what waits is written when the store goes.
TEST_F(NotizStoreTest, ABurstOfChangesIsOneWriteAndAFailureIsToldOnce)
{
    QDir().mkpath(home.data());
    const auto zeit = std::make_shared<TestZeitgeber>();
    {
        NotizStore store(NotizStore::Laden::jetzt, nullptr, zeit);
        QSignalSpy fehlgeschlagen(&store, &NotizStore::speichernFehlgeschlagen);
        // A folder in the file's place: every write fails.
        QDir().mkpath(file());
        for (int i = 0; i < 5; ++i)
            store.neu(u"zettel"_s);
        int erfahren = 0;
        store.nachDemSchreiben(&store, [&](const Schreibergebnis& ergebnis) {
            ++erfahren;
            EXPECT_FALSE(ergebnis);
        });
        ASSERT_TRUE(warte([&] { return erfahren == 1; }));
        EXPECT_EQ(fehlgeschlagen.count(), 1);
        EXPECT_FALSE(fehlgeschlagen.first().first().toString().isEmpty());

        // The place is free again: the next change is written, and the last one when the store goes.
        QDir(file()).removeRecursively();
        store.neu(u"mitschrift"_s);
        ASSERT_TRUE(warte([this] { return fileArray().size() == 6; }));
        store.neu(u"mitschrift"_s);
        EXPECT_EQ(fehlgeschlagen.count(), 1);
    }
    EXPECT_EQ(fileArray().size(), 7);
}

// What a failed write held is not lost once the disk has room again: a new try a little later
// writes it without any further change, and so does quitting; quitting that still cannot write
// says so and leaves the way to a later try.
TEST_F(NotizStoreTest, AFailedWriteWaitsUntilALaterTryOrQuittingWritesIt)
{
    for (const bool spaeter : {true, false}) {
        SCOPED_TRACE(spaeter ? "a later try" : "quitting");
        QDir().mkpath(home.data());
        QFile::remove(file());
        const auto zeit = std::make_shared<TestZeitgeber>();
        NotizStore store(NotizStore::Laden::jetzt, nullptr, zeit);
        store.neu(u"zettel"_s);
        ASSERT_TRUE(warte([this] { return fileArray().size() == 1; }));

        QDir().rename(file(), file() + u".weg"_s);
        QDir().mkpath(file());
        QSignalSpy fehlgeschlagen(&store, &NotizStore::speichernFehlgeschlagen);
        store.neu(u"mitschrift"_s);
        ASSERT_TRUE(warte([&] { return fehlgeschlagen.count() == 1; }));
        EXPECT_TRUE(store.wartet());
        // A try while the way is still blocked fails again, and waits for the next.
        zeit->vorspulen(std::chrono::milliseconds(Nachholen::zuerstNach));
        ASSERT_TRUE(warte([&] { return fehlgeschlagen.count() == 2; }));

        QDir(file()).removeRecursively();
        QDir().rename(file() + u".weg"_s, file());
        if (spaeter) {
            // The second try comes twice as long after the first.
            zeit->vorspulen(std::chrono::milliseconds(Nachholen::zuerstNach));
            EXPECT_EQ(fileArray().size(), 1);
            zeit->vorspulen(std::chrono::milliseconds(Nachholen::zuerstNach));
            ASSERT_TRUE(warte([this] { return fileArray().size() == 2; }));
            ASSERT_TRUE(warte([&] { return !store.wartet(); }));
        } else {
            EXPECT_TRUE(store.abschliessen());
            EXPECT_EQ(fileArray().size(), 2);
        }
        EXPECT_FALSE(store.wartet());
        EXPECT_EQ(fehlgeschlagen.count(), 2);

        // Quitting while the way is blocked: told, the store still holds the change for later.
        QDir().rename(file(), file() + u".weg"_s);
        QDir().mkpath(file());
        store.neu(u"zettel"_s);
        const Schreibergebnis beimBeenden = store.abschliessen();
        EXPECT_FALSE(beimBeenden);
        EXPECT_FALSE(beimBeenden.satz().isEmpty());
        EXPECT_TRUE(store.wartet());
        QDir(file()).removeRecursively();
        QDir().rename(file() + u".weg"_s, file());
        EXPECT_EQ(fileArray().size(), 2) << "the file stays as it was";
        EXPECT_TRUE(store.abschliessen());
        EXPECT_EQ(fileArray().size(), 3);
    }
}

// Quitting while a large file is still being read does not wait for the read when no change
// waits for it; a change made before the read ended still reaches the file, and the session's end
// (after which the program may go on) lets the read finish.
TEST_F(NotizStoreTest, QuittingDuringTheReadWaitsForItOnlyWhenAChangeNeedsIt)
{
    QList<Notiz> gross;
    for (int i = 0; i < 200; ++i) {
        Notiz n = notiz(u"Meeting %1"_s.arg(i));
        n.mitschrift = QString(120'000, QChar(u'a' + i % 26));
        gross.append(n);
    }
    {
        NotizStore schreiber;
        schreiber.setNotizen(gross);
        ASSERT_TRUE(schreiber.abschliessen());
    }
    const QByteArray vorher = TempHome::read(file());
    {
        NotizStore store(NotizStore::Laden::spaeter);
        store.laden();
        EXPECT_TRUE(store.abschliessen());
        EXPECT_FALSE(store.geladen()) << "the read was stopped, not waited for";
        EXPECT_EQ(TempHome::read(file()), vorher);
        // A later use reads the file anew, whole.
        ASSERT_TRUE(warte([&] {
            store.laden();
            return store.geladen();
        }));
        EXPECT_EQ(store.notizen().size(), 200);
    }
    {
        // The session's end, which may yet be cancelled, lets the read finish.
        NotizStore store(NotizStore::Laden::spaeter);
        store.laden();
        EXPECT_TRUE(store.abschliessen(NotizStore::Abschluss::sichern));
        EXPECT_TRUE(store.geladen());
    }
    {
        NotizStore store(NotizStore::Laden::spaeter);
        store.laden();
        store.neu(u"zettel"_s);
        EXPECT_TRUE(store.abschliessen());
        EXPECT_TRUE(store.geladen());
    }
    EXPECT_EQ(fileArray().size(), 201);
}

TEST_F(NotizStoreTest, ANoteIsWrittenAsQtWritesItByteForByte)
{
    QString schwierig = u"Zeile eins\nZeile \"zwei\"\t— ä 😀 \\ / \b\f\r"_s;
    schwierig += QChar(0x01);
    schwierig += QChar(0x7f);
    schwierig += QChar(0xd800); // a lone high surrogate before an ordinary letter
    schwierig += u'x';
    schwierig += QChar(0xdc00); // a lone low one
    schwierig += QChar(0xd83d); // a high one at the very end
    const std::vector<Notiz> faelle = [&] {
        Notiz leer;
        Notiz voll = notiz(schwierig);
        voll.gedanken = schwierig;
        voll.mitschrift = QString(120'000, u'ü');
        voll.zusammenfassung = schwierig + schwierig;
        Notiz bruch = notiz(u"Bruch"_s);
        bruch.datum = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
        Notiz alt = notiz(u"Alt"_s);
        alt.datum = QDateTime(QDate(1999, 12, 31), QTime(23, 0), Qt::UTC);
        return std::vector<Notiz>{leer, voll, bruch, alt};
    }();
    QJsonArray array;
    QList<Notiz> liste;
    for (const Notiz& n : faelle) {
        QByteArray eigen;
        n.listeneintrag(eigen);
        QByteArray qt;
        ListFile::eintragAnhaengen(qt, n.toJson());
        EXPECT_EQ(eigen, qt) << n.titel.toStdString();
        array.append(n.toJson());
        liste.append(n);
    }
    NotizStore store;
    store.setNotizen(liste);
    store.abschliessen();
    EXPECT_EQ(TempHome::read(file()), QJsonDocument(array).toJson(QJsonDocument::Indented));
    EXPECT_EQ(NotizStore().notizen(), liste);
}
