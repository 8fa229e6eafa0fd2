// Pieces of a take uploaded while it is recorded, against the loopback web service. The pieces
// are handed in from another thread, as the recorder's capture thread does.
#include "recognition/StreamingTranskription.h"
#include "service/APIError.h"
#include "service/DienstTest.h"

#include <QDir>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString transcribePfad = u"/api/transcribe"_s;

class StreamingTest : public DienstTest
{
protected:
    StreamingTest() { anmelden(); }

    /// A piece file whose content names it, so the peer can tell the pieces apart.
    QString stueck(int index) const
    {
        const QString pfad = m_home.dataHome() + u"/velmora-teil-"_s + QString::number(index) + u".m4a"_s;
        TempHome::write(pfad, "stueck-" + QByteArray::number(index));
        return pfad;
    }

    static void vonAnderemThread(StreamingTranskription& streaming, const QList<std::pair<int, QString>>& stuecke)
    {
        std::thread aufnahme([&] {
            for (const auto& [index, datei] : stuecke)
                streaming.nimm(index, datei);
        });
        aufnahme.join();
    }

    static int indexVon(const PeerAnfrage& anfrage)
    {
        for (int i = 0; i < 10; ++i) {
            if (anfrage.inhalt.contains("stueck-" + QByteArray::number(i)))
                return i;
        }
        return -1;
    }

    /// Answers the held piece `index` with `antwort`.
    void beantworte(int index, const PeerAntwort& antwort)
    {
        const auto gehalten = m_peer.zurueckgehaltene();
        for (int i = 0; i < gehalten.size(); ++i) {
            if (indexVon(gehalten[i]) == index) {
                m_peer.freigeben(i, antwort);
                return;
            }
        }
        ADD_FAILURE() << "piece " << index << " is not held";
    }
};

} // namespace

TEST_F(StreamingTest, TextsAreJoinedInPieceOrderWhateverOrderTheyFinish)
{
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    StreamingTranskription streaming(u"de"_s);
    const QList<std::pair<int, QString>> stuecke{{0, stueck(0)}, {1, stueck(1)}, {2, stueck(2)}, {3, stueck(3)}};
    vonAnderemThread(streaming, stuecke);
    auto ergebnis = streaming.ergebnis();
    ASSERT_TRUE(m_peer.warteAufGehaltene(4));
    beantworte(2, PeerAntwort::json(200, R"({"text":"es dir"})"));
    beantworte(3, PeerAntwort::json(200, R"({"text":""})"));
    beantworte(0, PeerAntwort::json(200, R"({"text":"Hallo"})"));
    beantworte(1, PeerAntwort::json(200, R"({"text":" wie geht "})"));
    const auto ausgang = warte(std::move(ergebnis));
    EXPECT_EQ(ausgang.wert, u"Hallo wie geht es dir"_s) << ausgang.beschreibung().toStdString();
    for (const auto& [index, datei] : stuecke)
        EXPECT_FALSE(QFile::exists(datei)) << index;
    // A second call waits on the same uploads and gives the same text.
    EXPECT_EQ(warte(streaming.ergebnis()).wert, u"Hallo wie geht es dir"_s);
    EXPECT_EQ(m_peer.anfragen(transcribePfad).size(), 4);
}

TEST_F(StreamingTest, ATakeWithoutPiecesIsEmpty)
{
    StreamingTranskription streaming(u"auto"_s);
    EXPECT_EQ(warte(streaming.ergebnis()).wert, QString());
}

TEST_F(StreamingTest, AFailingPieceFailsTheTakeWithoutWaitingForLaterOnes)
{
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    StreamingTranskription streaming(u"de"_s);
    const QList<std::pair<int, QString>> stuecke{{0, stueck(0)}, {1, stueck(1)}, {2, stueck(2)}};
    vonAnderemThread(streaming, stuecke);
    ASSERT_TRUE(m_peer.warteAufGehaltene(3));
    beantworte(0, PeerAntwort::json(200, R"({"text":"Hallo"})"));
    beantworte(1, PeerAntwort::json(402, "{}")); // no retry after the account's limit
    const auto ausgang = warte(streaming.ergebnis());
    ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr);
    EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), APIError::Art::limitReached);
    EXPECT_EQ(m_peer.zurueckgehaltene().size(), 1) << "piece 2 was not waited for";
    EXPECT_FALSE(QFile::exists(stuecke[0].second));
    EXPECT_FALSE(QFile::exists(stuecke[1].second));
    streaming.abbrechen();
}

TEST_F(StreamingTest, CancellingEndsEveryUploadAndDropsLaterPieces)
{
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    StreamingTranskription streaming(u"de"_s);
    const QList<std::pair<int, QString>> stuecke{{0, stueck(0)}, {1, stueck(1)}};
    vonAnderemThread(streaming, stuecke);
    ASSERT_TRUE(m_peer.warteAufGehaltene(2));
    streaming.abbrechen();

    const QString spaet = stueck(2);
    vonAnderemThread(streaming, {{2, spaet}});
    EXPECT_FALSE(QFile::exists(spaet)) << "deleted at once, never sent";
    EXPECT_EQ(warte(streaming.ergebnis()).wert, QString());

    // The cancelled uploads end and delete their files.
    for (int runde = 0; runde < 200 && (QFile::exists(stuecke[0].second) || QFile::exists(stuecke[1].second)); ++runde)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(QFile::exists(stuecke[0].second));
    EXPECT_FALSE(QFile::exists(stuecke[1].second));
    EXPECT_EQ(m_peer.anfragen(transcribePfad).size(), 2);
}
