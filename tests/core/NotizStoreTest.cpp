#include "core/NotizStore.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

class NotizStoreTest : public ::testing::Test
{
protected:
    QString file() const { return home.data(u"notizen.json"_s); }
    QJsonArray fileArray() const { return QJsonDocument::fromJson(TempHome::read(file())).array(); }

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

} // namespace

TEST_F(NotizStoreTest, WithoutAFileTheStoreIsEmptyAndWritesNothing)
{
    NotizStore store;
    EXPECT_TRUE(store.notizen().isEmpty());
    EXPECT_FALSE(QFile::exists(file()));

    const Notiz zettel = store.neu(u"zettel"_s);
    EXPECT_EQ(zettel.art, u"zettel"_s);
    EXPECT_TRUE(zettel.titel.isEmpty() && zettel.mitschrift.isEmpty() && zettel.freigabeLink.isEmpty());
    EXPECT_LE(qAbs(zettel.datum.secsTo(QDateTime::currentDateTimeUtc())), 5);
    ASSERT_EQ(fileArray().size(), 1);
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
    QList<Notiz> list = store.notizen();
    list.prepend(old);
    store.setNotizen(list);
    const Notiz third = store.neu(u"zettel"_s);
    EXPECT_EQ(store.notizen().at(0).id, third.id);
    EXPECT_EQ(store.notizen().at(1).id, old.id);
    EXPECT_EQ(changed.count(), 4);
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
    const QByteArray before = TempHome::read(file());
    Notiz gone = b;
    gone.titel = u"neu"_s;
    QSignalSpy spy(&store, &NotizStore::notizenChanged);
    store.aktualisieren(gone);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(store.notizen(), QList<Notiz>{changed});
    EXPECT_EQ(TempHome::read(file()), before) << "nothing is written";
}

TEST_F(NotizStoreTest, DeletingAnUnknownNoteStillWrites)
{
    NotizStore store;
    store.neu(u"zettel"_s);
    TempHome::write(file(), "[]");
    QSignalSpy changed(&store, &NotizStore::notizenChanged);
    store.loeschen(notiz(u"unbekannt"_s));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(store.notizen().size(), 1);
    EXPECT_EQ(fileArray().size(), 1);
}

TEST_F(NotizStoreTest, AReadableFileIsRewrittenAtOnceWithTheSameNotes)
{
    const Notiz a = notiz(u"Weekly"_s);
    const Notiz b = notiz(u"Retro"_s);
    TempHome::write(file(), QJsonDocument(QJsonArray{a.toJson(), b.toJson()}).toJson(QJsonDocument::Compact));
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    const NotizStore store;
    EXPECT_EQ(store.notizen(), (QList<Notiz>{a, b}));
    EXPECT_TRUE(TempHome::read(file()).contains("\n    {\n")) << "rewritten pretty-printed";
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
