// Self-update of an AppImage installation against the loopback peer: only a correctly signed,
// strictly newer build whose bytes match replaces the running file, with its mode; everything else
// leaves it as it was and says why in German.
#include "update/Aktualisierung.h"
#include "support/TempHome.h"
#include "support/TestZeitgeber.h"
#include "support/Updatefeed.h"
#include "support/Warte.h"
#include "support/WebPeer.h"
#include "update/Aktualisierungsangebot.h"
#include "update/AppImageTausch.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using updatefeed::Feed;
using updatefeed::Schluesselpaar;

class AktualisierungTest : public ::testing::Test
{
protected:
    AktualisierungTest()
    {
        m_appimage = m_home.dataHome() + u"/Velmora-1.0.0-x86_64.AppImage"_s;
        TempHome::write(m_appimage, "die alte Fassung");
        QFile::setPermissions(m_appimage, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        m_neu = QByteArray(300000, '\0');
        for (qsizetype i = 0; i < m_neu.size(); ++i)
            m_neu[i] = char((i * 7919) >> 3);
        m_peer.antworteImmer(u"/builds/velmora.AppImage"_s, PeerAntwort::roh(200, m_neu));
        m_installation.aktualisierungFeed = QUrl(m_peer.basis().toString() + u"/feed.json"_s);
        m_installation.aktualisierungSchluessel = m_schluessel.oeffentlich;
    }

    Feed guterFeed() const
    {
        return {u"2.0.0"_s, m_peer.basis().toString() + u"/builds/velmora.AppImage"_s, m_neu.size(),
                QCryptographicHash::hash(m_neu, QCryptographicHash::Sha256).toHex()};
    }
    void biete(const QByteArray& json) { m_peer.antworteImmer(u"/feed.json"_s, PeerAntwort::json(200, json)); }

    std::unique_ptr<Aktualisierung> neueAktualisierung(const QString& appimage)
    {
        return std::make_unique<Aktualisierung>(m_installation, appimage, u"1.0.0"_s, m_zeit);
    }
    static void warteAuf(Aktualisierung& a, std::initializer_list<Aktualisierung::Zustand> ziele)
    {
        const auto erreicht = [&] { return std::ranges::find(ziele, a.zustand()) != ziele.end(); };
        EXPECT_TRUE(QTest::qWaitFor(erreicht, 60000)) << "stuck in " << int(a.zustand());
    }
    QStringList reste() const
    {
        return QDir(m_home.dataHome()).entryList({u".velmora-update-*"_s}, QDir::Files | QDir::Hidden);
    }

    TempHome m_home;
    WebPeer m_peer;
    Schluesselpaar m_schluessel;
    Installation m_installation;
    std::shared_ptr<TestZeitgeber> m_zeit = std::make_shared<TestZeitgeber>();
    QString m_appimage;
    QByteArray m_neu;
};

} // namespace

TEST_F(AktualisierungTest, AGoodNewerBuildIsOfferedAndReplacesTheAppImageWithItsMode)
{
    biete(updatefeed::json(guterFeed(), m_schluessel.geheim));
    const int modusVorher = TempHome::mode(m_appimage);
    auto aktualisierung = neueAktualisierung(m_appimage);
    ASSERT_TRUE(aktualisierung->aktiv());
    QSignalSpy gezeigt(aktualisierung.get(), &Aktualisierung::zeigen);
    aktualisierung->jetztNachsehen();
    warteAuf(*aktualisierung, {Aktualisierung::Zustand::Angebot});
    EXPECT_EQ(aktualisierung->angeboteneVersion(), u"2.0.0"_s);
    EXPECT_EQ(aktualisierung->text(), u"Velmora 2.0.0 ist verfügbar – du hast 1.0.0."_s);
    EXPECT_GE(gezeigt.size(), 1);
    EXPECT_EQ(TempHome::read(m_appimage), "die alte Fassung") << "nothing before the user's click";

    aktualisierung->installieren();
    warteAuf(*aktualisierung, {Aktualisierung::Zustand::Bereit, Aktualisierung::Zustand::Fehler});
    EXPECT_EQ(aktualisierung->zustand(), Aktualisierung::Zustand::Bereit) << aktualisierung->text().toStdString();
    EXPECT_EQ(TempHome::read(m_appimage), m_neu);
    EXPECT_EQ(TempHome::mode(m_appimage), modusVorher);
    EXPECT_EQ(TempHome::mode(m_appimage), 0755);
    EXPECT_TRUE(reste().isEmpty()) << reste().join(u' ').toStdString();

    QSignalSpy neustart(aktualisierung.get(), &Aktualisierung::neustartGewuenscht);
    aktualisierung->neuStarten();
    ASSERT_EQ(neustart.size(), 1);
    EXPECT_EQ(neustart[0][0].toString(), m_appimage);
}

TEST_F(AktualisierungTest, WhatIsNotAGoodNewerBuildChangesNothingAndSaysWhy)
{
    Schluesselpaar anderer;
    const QString basis = m_peer.basis().toString();
    m_peer.antworteImmer(u"/builds/gekippt.AppImage"_s, PeerAntwort::roh(200, QByteArray(m_neu).replace(1000, 1, "\x01")));
    m_peer.antworteImmer(u"/builds/zu-gross.AppImage"_s, PeerAntwort::roh(200, m_neu + "mehr"));
    m_peer.antworteImmer(u"/builds/nach-datei"_s, PeerAntwort{302, {}, {{"Location", "file:///etc/hostname"}}});
    m_peer.antworteImmer(u"/builds/nach-http"_s,
                         PeerAntwort{302, {}, {{"Location", basis.toLatin1() + "/builds/velmora.AppImage"}}});

    const auto mit = [&](auto aendern) {
        Feed feed = guterFeed();
        aendern(feed);
        return updatefeed::json(feed, m_schluessel.geheim);
    };
    const struct {
        const char* fall;
        QByteArray feed;
        Aktualisierung::Zustand nachSuche;
        QString text; // contained in the answer, after the search or after installing
    } faelle[] = {
        {"a flipped byte", mit([&](Feed& f) { f.adresse = basis + u"/builds/gekippt.AppImage"_s; }),
         Aktualisierung::Zustand::Angebot, u"Prüfsumme"_s},
        {"more bytes than announced", mit([&](Feed& f) { f.adresse = basis + u"/builds/zu-gross.AppImage"_s; }),
         Aktualisierung::Zustand::Angebot, u"größer als angekündigt"_s},
        {"a redirect to a file", mit([&](Feed& f) { f.adresse = basis + u"/builds/nach-datei"_s; }),
         Aktualisierung::Zustand::Angebot, u"unsichere Adresse"_s},
        {"a redirect to plain http", mit([&](Feed& f) { f.adresse = basis + u"/builds/nach-http"_s; }),
         Aktualisierung::Zustand::Angebot, u"unsichere Adresse"_s},
        {"another key", updatefeed::json(guterFeed(), anderer.geheim), Aktualisierung::Zustand::Fehler, u"Signatur"_s},
        {"the same version", mit([](Feed& f) { f.version = u"1.0.0"_s; }), Aktualisierung::Zustand::Aktuell,
         u"Velmora 1.0.0 ist die neueste Version."_s},
        {"an older version", mit([](Feed& f) { f.version = u"0.9.12"_s; }), Aktualisierung::Zustand::Aktuell,
         u"neueste Version"_s},
        {"the same version with a zero more", mit([](Feed& f) { f.version = u"1.0.0.0"_s; }),
         Aktualisierung::Zustand::Aktuell, u"neueste Version"_s},
        {"an impossible size", mit([](Feed& f) { f.groesse = Aktualisierungsangebot::hoechstens + 1; }),
         Aktualisierung::Zustand::Fehler, u"unmögliche Größe"_s},
        {"a build on plain http elsewhere", mit([](Feed& f) { f.adresse = u"http://example.org/v.AppImage"_s; }),
         Aktualisierung::Zustand::Fehler, u"unsicheren Adresse"_s},
        {"a broken feed", "{\"version\": \"2.0.0\", ", Aktualisierung::Zustand::Fehler, u"beschädigt"_s},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        biete(fall.feed);
        auto aktualisierung = neueAktualisierung(m_appimage);
        aktualisierung->jetztNachsehen();
        warteAuf(*aktualisierung, {fall.nachSuche});
        if (fall.nachSuche == Aktualisierung::Zustand::Angebot) {
            aktualisierung->installieren();
            warteAuf(*aktualisierung, {Aktualisierung::Zustand::Fehler, Aktualisierung::Zustand::Bereit});
            EXPECT_EQ(aktualisierung->zustand(), Aktualisierung::Zustand::Fehler);
        }
        EXPECT_TRUE(aktualisierung->text().contains(fall.text)) << aktualisierung->text().toStdString();
        EXPECT_EQ(TempHome::read(m_appimage), "die alte Fassung");
        EXPECT_EQ(TempHome::mode(m_appimage), 0755);
        EXPECT_TRUE(reste().isEmpty());
    }
}

TEST(AktualisierungsangebotTest, OnlyAStrictlyNewerVersionIsNewerWhateverItsZeros)
{
    const struct {
        const char* angeboten;
        const char* laufend;
        bool neuer;
    } faelle[] = {
        {"1.0.0.0", "1.0.0", false}, {"1.0", "1.0.0", false},    {"1", "1.0.0.0", false}, {"1.0.0", "1.0.0.0", false},
        {"1.0.0.1", "1.0", true},    {"1.0.1", "1.0.0.0", true}, {"2", "1.9.9", true},    {"0.9.12", "1.0.0", false},
    };
    for (const auto& f : faelle) {
        Aktualisierungsangebot angebot;
        angebot.version = QVersionNumber::fromString(QString::fromLatin1(f.angeboten));
        EXPECT_EQ(angebot.istNeuer(QString::fromLatin1(f.laufend)), f.neuer) << f.angeboten << " against " << f.laufend;
    }
}

TEST_F(AktualisierungTest, LooksQuietlyAfterTheLaunchAndOnceADay)
{
    Feed feed = guterFeed();
    feed.version = u"1.0.0"_s;
    biete(updatefeed::json(feed, m_schluessel.geheim));
    auto aktualisierung = neueAktualisierung(m_appimage);
    QSignalSpy gezeigt(aktualisierung.get(), &Aktualisierung::zeigen);
    aktualisierung->starten();
    ASSERT_TRUE(m_peer.warteAufAnfragen(1));
    warteAuf(*aktualisierung, {Aktualisierung::Zustand::Ruhe});
    EXPECT_EQ(gezeigt.size(), 0) << "being up to date is no news at launch";

    biete(updatefeed::json(guterFeed(), m_schluessel.geheim));
    m_zeit->vorspulen(23h);
    EXPECT_EQ(m_peer.anfragen(u"/feed.json"_s).size(), 1);
    m_zeit->vorspulen(1h);
    warteAuf(*aktualisierung, {Aktualisierung::Zustand::Angebot});
    EXPECT_EQ(m_peer.anfragen(u"/feed.json"_s).size(), 2);
    EXPECT_EQ(gezeigt.size(), 1) << "a new build is shown";
}

TEST_F(AktualisierungTest, InactiveWithoutAnAppImageOrAFeed)
{
    const QString keinAppImage = m_home.dataHome() + u"/velmora"_s;
    TempHome::write(keinAppImage, "x");
    qputenv("APPIMAGE", QFile::encodeName(keinAppImage));
    EXPECT_TRUE(appimage::laufende().isEmpty()) << "not an .AppImage";
    qputenv("APPIMAGE", QFile::encodeName(m_home.dataHome() + u"/fehlt.AppImage"_s));
    EXPECT_TRUE(appimage::laufende().isEmpty()) << "missing";
    qputenv("APPIMAGE", QFile::encodeName(m_appimage));
    EXPECT_EQ(appimage::laufende(), m_appimage);
    qunsetenv("APPIMAGE");
    EXPECT_TRUE(appimage::laufende().isEmpty());

    biete(updatefeed::json(guterFeed(), m_schluessel.geheim));
    auto ohneAppImage = neueAktualisierung(QString());
    m_installation.aktualisierungFeed.clear();
    auto ohneFeed = neueAktualisierung(m_appimage);
    for (Aktualisierung* a : {ohneAppImage.get(), ohneFeed.get()}) {
        EXPECT_FALSE(a->aktiv());
        a->starten();
        QSignalSpy gezeigt(a, &Aktualisierung::zeigen);
        a->jetztNachsehen();
        EXPECT_EQ(gezeigt.size(), 1) << "the entry always answers";
        EXPECT_TRUE(a->text().contains(u"Paketverwaltung"_s));
    }
    QTest::qWait(50);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}
