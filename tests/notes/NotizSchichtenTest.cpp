// The desktop layers of the note exports: the file manager asked on a private session bus (and
// the folder opened when none answers), and the chat application started from the first installed
// desktop entry in its order.
#include "platform/linux/FreedesktopDateimanager.h"
#include "platform/linux/GioAnwendungsstarter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// A file manager on the bus that notes what it is asked to show.
class FremderDateimanager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList gezeigt;
public Q_SLOTS:
    void ShowItems(const QStringList& adressen, const QString&) { gezeigt += adressen; }
};

/// A session bus of its own for one test.
class EigenerBus
{
public:
    EigenerBus()
    {
        m_daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--nopidfile"_s, u"--print-address=1"_s});
        if (m_daemon.waitForStarted(5000) && QTest::qWaitFor([this] { return m_daemon.canReadLine(); }, 60000))
            adresse = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~EigenerBus()
    {
        QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
    QDBusConnection verbinden(const QString& wer)
    {
        name = wer;
        return QDBusConnection::connectToBus(adresse, wer);
    }

    QString adresse;
    QString name;

private:
    QProcess m_daemon;
};

/// A desktop entry whose program writes its own name into `marke`.
void eintragSchreiben(const QString& ordner, const QString& name, const QString& marke)
{
    QDir().mkpath(ordner + u"/applications"_s);
    QFile datei(ordner + u"/applications/"_s + name);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write((u"[Desktop Entry]\nType=Application\nName=Chat\nExec=sh -c \"echo "_s + name + u" > "_s + marke +
                 u"\"\n"_s)
                    .toUtf8());
}

} // namespace

TEST(NotizSchichten, TheFileManagerOnTheBusIsAskedToShowTheFile)
{
    EigenerBus bus;
    ASSERT_FALSE(bus.adresse.isEmpty());
    QDBusConnection verbindung = bus.verbinden(u"velmora-dateimanager-test"_s);
    ASSERT_TRUE(verbindung.isConnected());
    QList<QUrl> ordner;
    FreedesktopDateimanager manager([&](const QUrl& o) { ordner.append(o); }, verbindung);

    // No file manager yet: the folder opens.
    manager.zeigen(u"/tmp/notizen/Plan.html"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ordner.isEmpty(); }, 60000));
    EXPECT_EQ(ordner, QList<QUrl>{QUrl::fromLocalFile(u"/tmp/notizen"_s)});

    FremderDateimanager fremd;
    ASSERT_TRUE(verbindung.registerService(u"org.freedesktop.FileManager1"_s));
    ASSERT_TRUE(verbindung.registerObject(u"/org/freedesktop/FileManager1"_s, &fremd, QDBusConnection::ExportAllSlots));
    manager.zeigen(u"/tmp/notizen/Plan Q3.html"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fremd.gezeigt.isEmpty(); }, 60000));
    EXPECT_EQ(fremd.gezeigt, QStringList{u"file:///tmp/notizen/Plan%20Q3.html"_s});
    EXPECT_EQ(ordner.size(), 1);
}

TEST(NotizSchichten, TheChatApplicationStartsFromTheFirstInstalledEntry)
{
    TempHome heim;
    const QString marke = heim.data(u"gestartet"_s);
    const QString eins = heim.data(u"daten-eins"_s);
    const QString zwei = heim.data(u"daten-zwei"_s);
    const QByteArray vorherDirs = qgetenv("XDG_DATA_DIRS");
    const QByteArray vorherHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", heim.data(u"leer"_s).toUtf8());
    qputenv("XDG_DATA_DIRS", (eins + u':' + zwei).toUtf8());

    GioAnwendungsstarter starter;
    EXPECT_FALSE(starter.starten(Anwendungsstarter::slack));

    // The Snap entry comes last; the Flatpak one in a later folder still comes before it.
    eintragSchreiben(eins, u"slack_slack.desktop"_s, marke);
    eintragSchreiben(zwei, u"com.slack.Slack.desktop"_s, marke);
    EXPECT_TRUE(starter.starten(Anwendungsstarter::slack));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marke) && QFile(marke).size() > 0; }, 60000));
    QFile gelesen(marke);
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    EXPECT_EQ(gelesen.readAll().trimmed(), "com.slack.Slack.desktop");
    gelesen.close();
    QFile::remove(marke);

    eintragSchreiben(zwei, u"slack.desktop"_s, marke);
    EXPECT_TRUE(starter.starten(Anwendungsstarter::slack));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marke) && QFile(marke).size() > 0; }, 60000));
    ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
    EXPECT_EQ(gelesen.readAll().trimmed(), "slack.desktop");

    qputenv("XDG_DATA_DIRS", vorherDirs);
    qputenv("XDG_DATA_HOME", vorherHome);
}

#include "NotizSchichtenTest.moc"
