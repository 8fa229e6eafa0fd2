#include "core/Files.h"
#include "service/DienstTest.h"
#include "service/VelmoraAPI.h"
#include "support/Wav.h"

#include <QDir>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString transcribePfad = u"/api/transcribe"_s;

/// A quiet hum with some noise, `sekunden` long at `rate`; a low rate keeps long recordings small
/// (4 kHz is the lowest the reader takes).
QString aufnahme(const TempHome& home, double sekunden, int rate = 4000)
{
    std::vector<qint16> samples(size_t(sekunden * rate));
    quint32 zufall = 7;
    for (auto& sample : samples) {
        zufall = zufall * 1664525u + 1013904223u;
        sample = qint16(int(zufall >> 20) - 2048);
    }
    const QString pfad = home.dataHome() + u"/aufnahme.wav"_s;
    wav::schreiben(pfad, samples, rate);
    return pfad;
}

/// The piece files of a running upload, by index.
QMap<int, QByteArray> stueckDateien()
{
    QMap<int, QByteArray> stuecke;
    static const QRegularExpression name(u"^nufo-chunk-(\\d+)-"_s);
    const QDir ordner(files::temporaryDirectory());
    for (const QString& datei : ordner.entryList({u"nufo-chunk-*.m4a"_s}, QDir::Files)) {
        QFile file(ordner.filePath(datei));
        if (file.open(QIODevice::ReadOnly))
            stuecke.insert(name.match(datei).captured(1).toInt(), file.readAll());
    }
    return stuecke;
}

/// Which piece a request carries, told by the piece file's bytes in its body.
int stueckIndex(const PeerAnfrage& anfrage)
{
    const auto stuecke = stueckDateien();
    for (auto it = stuecke.begin(); it != stuecke.end(); ++it) {
        if (anfrage.inhalt.contains(it.value()))
            return it.key();
    }
    return -1;
}

QByteArray grenzeAus(const PeerAnfrage& anfrage)
{
    const QByteArray typ = anfrage.kopfWert("content-type");
    const QByteArray praefix = "multipart/form-data; boundary=";
    return typ.startsWith(praefix) ? typ.mid(praefix.size()) : QByteArray();
}

} // namespace

TEST_F(DienstTest, ThePieceGoesUpAsAByteExactForm)
{
    anmelden();
    const QByteArray audio("RIFF\r\n--\x00\xff audio \r\n", 20);
    const struct {
        QString datei;
        QString sprache;
        QByteArray endung;
        QByteArray sprachwert;
    } faelle[] = {
        {u"piece.m4a"_s, u"de"_s, "m4a", "de"},
        {u"PIECE.M4A"_s, u"auto"_s, "m4a", ""},
        {u"take.wav"_s, u"Auto"_s, "wav", "Auto"},
        {u"take.caf"_s, u"pt-BR"_s, "wav", "pt-BR"},
        {u"take.m4a"_s, u"de\"\r\n--x"_s, "m4a", ""},
        {u"take.m4a"_s, u"de\n"_s, "m4a", ""},
        {u"take.m4a"_s, u"de\r\nContent-Disposition: form-data; name=\"polish\"\r\n\r\non"_s, "m4a", ""},
    };
    for (const auto& fall : faelle) {
        m_peer.vergiss();
        const QString pfad = m_home.dataHome() + u'/' + fall.datei;
        TempHome::write(pfad, audio);
        const auto ausgang = warte(VelmoraAPI::sendeStueck(pfad, fall.sprache, 3));
        ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
        EXPECT_EQ(*ausgang.wert, u"Hallo Welt"_s);

        const auto anfragen = m_peer.anfragen(transcribePfad);
        ASSERT_EQ(anfragen.size(), 1);
        const PeerAnfrage& anfrage = anfragen[0];
        EXPECT_EQ(anfrage.methode, "POST");
        EXPECT_EQ(anfrage.kopfWert("authorization"), "Bearer zugang-0");
        const QByteArray grenze = grenzeAus(anfrage);
        EXPECT_TRUE(QRegularExpression(u"^velmora-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s)
                        .match(QString::fromLatin1(grenze))
                        .hasMatch())
            << grenze.toStdString();
        const QByteArray erwartet = "--" + grenze
                                    + "\r\n"
                                      "Content-Disposition: form-data; name=\"language\"\r\n\r\n"
                                    + fall.sprachwert
                                    + "\r\n"
                                      "--"
                                    + grenze
                                    + "\r\n"
                                      "Content-Disposition: form-data; name=\"polish\"\r\n\r\noff\r\n"
                                      "--"
                                    + grenze
                                    + "\r\n"
                                      "Content-Disposition: form-data; name=\"file\"; filename=\"a."
                                    + fall.endung
                                    + "\"\r\n"
                                      "Content-Type: audio/"
                                    + fall.endung + "\r\n\r\n" + audio
                                    + "\r\n"
                                      "--"
                                    + grenze + "--\r\n";
        EXPECT_EQ(anfrage.inhalt, erwartet) << fall.datei.toStdString();
    }
}

TEST_F(DienstTest, TheRecognisedTextIsTrimmedAndAnythingElseIsUnreadable)
{
    anmelden();
    const QString pfad = m_home.dataHome() + u"/a.m4a"_s;
    TempHome::write(pfad, "audio");
    const struct {
        QByteArray inhalt;
        std::optional<QString> text; // none: parse error
    } faelle[] = {
        {R"({"text":"  Guten Morgen\n "})", u"Guten Morgen"_s},
        {R"({"text":""})", u""_s},
        {R"({"text":5})", std::nullopt},
        {"{}", std::nullopt},
        {"<html>Wartung</html>", std::nullopt},
    };
    for (const auto& fall : faelle) {
        m_peer.antworte(transcribePfad, PeerAntwort::json(200, fall.inhalt));
        const auto ausgang = warte(VelmoraAPI::sendeStueck(pfad, u"de"_s, 1));
        if (fall.text) {
            EXPECT_EQ(ausgang.wert, fall.text);
        } else {
            ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr) << fall.inhalt.toStdString();
            EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), APIError::Art::parse);
        }
    }
}

TEST_F(DienstTest, APieceIsTriedAgainButNotWhenRetryingCannotHelp)
{
    anmelden();
    const QString pfad = m_home.dataHome() + u"/a.m4a"_s;
    TempHome::write(pfad, "audio");
    using P = PeerAntwort;
    const struct {
        QList<PeerAntwort> antworten;
        int versuche;
        qsizetype sendungen;
        QList<std::chrono::milliseconds> pausen;
        std::optional<APIError::Art> fehler;
    } faelle[] = {
        {{P::json(500, "a"), P::json(500, "b"), P::json(500, "c")}, 3, 3, {500ms, 1000ms}, APIError::Art::http},
        {{P::json(500, "a"), P::json(200, R"({"text":"ok"})")}, 3, 2, {500ms}, std::nullopt},
        {{P::json(402, "{}")}, 3, 1, {}, APIError::Art::limitReached},
        {{P::json(200, "kaputt"), P::json(200, "kaputt"), P::json(200, "kaputt"), P::json(200, "kaputt")},
         4,
         4,
         {500ms, 1000ms, 2000ms},
         APIError::Art::parse},
        {{}, 0, 0, {}, APIError::Art::parse},
    };
    for (const auto& fall : faelle) {
        m_peer.vergiss();
        m_pausen.clear();
        for (const auto& antwort : fall.antworten)
            m_peer.antworte(transcribePfad, antwort);
        const auto ausgang = warte(VelmoraAPI::sendeStueck(pfad, u"de"_s, fall.versuche));
        EXPECT_EQ(m_peer.anfragen(transcribePfad).size(), fall.sendungen) << fall.versuche;
        EXPECT_EQ(m_pausen, fall.pausen);
        if (fall.fehler) {
            ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr);
            EXPECT_EQ(ausgang.fehlerAls<APIError>()->art(), *fall.fehler);
        } else {
            EXPECT_TRUE(ausgang.ok());
        }
    }

    // Signed out: no attempt at all is repeated.
    m_peer.vergiss();
    m_pausen.clear();
    ASSERT_TRUE(warte(VelmoraAPI::signOut()).ok());
    const auto abgemeldet = warte(VelmoraAPI::sendeStueck(pfad, u"de"_s, 3));
    ASSERT_NE(abgemeldet.fehlerAls<APIError>(), nullptr);
    EXPECT_EQ(abgemeldet.fehlerAls<APIError>()->art(), APIError::Art::notSignedIn);
    EXPECT_TRUE(m_pausen.isEmpty());
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST_F(DienstTest, AnUnreadablePieceSendsNothing)
{
    anmelden();
    const auto ausgang = warte(VelmoraAPI::sendeStueck(m_home.dataHome() + u"/fehlt.m4a"_s, u"de"_s, 2));
    EXPECT_NE(ausgang.fehlerAls<DomainFehler>(), nullptr);
    EXPECT_EQ(m_pausen, (QList{500ms}));
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}

TEST_F(DienstTest, CancellingAPieceStopsItsRetries)
{
    anmelden();
    const QString pfad = m_home.dataHome() + u"/a.m4a"_s;
    TempHome::write(pfad, "audio");
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    const Abbruch abbruch;
    auto aufruf = VelmoraAPI::sendeStueck(pfad, u"de"_s, 3, abbruch);
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    abbruch.ausloesen();
    const auto ausgang = warte(std::move(aufruf));
    EXPECT_NE(ausgang.fehlerAls<Abgebrochen>(), nullptr);
    EXPECT_TRUE(m_pausen.isEmpty());
    EXPECT_EQ(m_peer.anfragen().size(), 1);
}

TEST_F(DienstTest, AWholeRecordingGoesUpInPiecesFourAtATime)
{
    anmelden();
    // 1090 s: nine pieces of 120 s and one of 10 s.
    const QString datei = aufnahme(m_home, 1090);
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));

    QList<std::pair<int, int>> fortschritt;
    auto aufruf = VelmoraAPI::transcribe(datei, u"de"_s, [&fortschritt](int fertig, int gesamt) {
        fortschritt.append({fertig, gesamt});
    });
    ASSERT_TRUE(m_peer.warteAufGehaltene(4));
    EXPECT_FALSE(m_peer.warteAufGehaltene(5, 300ms)) << "never more than four at a time";
    EXPECT_EQ(stueckDateien().size(), 10);

    // Answer in a scrambled order; each piece says which it is.
    int beantwortet = 0;
    while (beantwortet < 10) {
        ASSERT_TRUE(m_peer.warteAufGehaltene(std::min(4, 10 - beantwortet)));
        const auto gehalten = m_peer.zurueckgehaltene();
        const int wahl = beantwortet % 2 == 0 ? int(gehalten.size()) - 1 : 0;
        const int index = stueckIndex(gehalten[wahl]);
        ASSERT_GE(index, 0);
        m_peer.freigeben(wahl,
                         PeerAntwort::json(200, index == 3 ? R"({"text":"  "})"
                                                           : "{\"text\":\"t" + QByteArray::number(index) + "\"}"));
        ++beantwortet;
    }
    const auto ausgang = warte(std::move(aufruf));
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(*ausgang.wert, u"t0 t1 t2 t4 t5 t6 t7 t8 t9"_s);
    EXPECT_EQ(m_peer.hoechstensGleichzeitigGehalten(), 4);
    EXPECT_EQ(fortschritt.size(), 10);
    for (int i = 0; i < fortschritt.size(); ++i)
        EXPECT_EQ(fortschritt[i], std::make_pair(i + 1, 10));
    EXPECT_TRUE(stueckDateien().isEmpty()) << "the pieces are deleted";
    EXPECT_TRUE(QFile::exists(datei)) << "the recording stays";
    for (const auto& anfrage : m_peer.anfragen(transcribePfad))
        EXPECT_TRUE(anfrage.inhalt.contains("filename=\"a.m4a\""));
}

TEST_F(DienstTest, OneFailingPieceFailsTheWholeRecordingAndLeavesNoPiece)
{
    anmelden();
    const QString datei = aufnahme(m_home, 250); // three pieces
    m_peer.antworteMit(transcribePfad, [](const PeerAnfrage& anfrage) {
        return stueckIndex(anfrage) == 1 ? PeerAntwort::json(500, "Stück 2 kaputt")
                                         : PeerAntwort::mit(PeerAntwort::Art::zurueckhalten);
    });
    // Should the other two not be cancelled, they are answered after a long while.
    bool spaetBeantwortet = false;
    QTimer::singleShot(20s, &m_peer, [this, &spaetBeantwortet] {
        spaetBeantwortet = true;
        while (!m_peer.zurueckgehaltene().isEmpty())
            m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"spät"})"));
    });

    QList<std::pair<int, int>> fortschritt;
    const auto ausgang = warte(VelmoraAPI::transcribe(datei, u"de"_s, [&fortschritt](int f, int g) {
        fortschritt.append({f, g});
    }));
    EXPECT_FALSE(spaetBeantwortet) << "the other pieces were cancelled, not waited for";
    ASSERT_NE(ausgang.fehlerAls<APIError>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(ausgang.fehlerAls<APIError>()->status(), 500);
    EXPECT_EQ(ausgang.fehlerAls<APIError>()->text(), u"Stück 2 kaputt"_s);
    EXPECT_TRUE(fortschritt.isEmpty());
    EXPECT_LE(m_peer.anfragen(transcribePfad).size(), 3) << "a failed piece is not sent again";
    EXPECT_TRUE(stueckDateien().isEmpty());
    EXPECT_TRUE(QFile::exists(datei));
}

TEST_F(DienstTest, CancellingAWholeRecordingReachesEveryPiece)
{
    anmelden();
    const QString datei = aufnahme(m_home, 1090);
    m_peer.antworteImmer(transcribePfad, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    const Abbruch abbruch;
    auto aufruf = VelmoraAPI::transcribe(datei, u"de"_s, {}, abbruch);
    ASSERT_TRUE(m_peer.warteAufGehaltene(4));
    abbruch.ausloesen();
    const auto ausgang = warte(std::move(aufruf));
    EXPECT_NE(ausgang.fehlerAls<Abgebrochen>(), nullptr) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(m_peer.anfragen(transcribePfad).size(), 4) << "no piece starts after the cancellation";
    EXPECT_TRUE(stueckDateien().isEmpty());
    EXPECT_TRUE(QFile::exists(datei));
}

TEST_F(DienstTest, AShortRecordingIsOnePieceAndSilenceIsAnEmptyText)
{
    anmelden();
    const QString datei = aufnahme(m_home, 30);
    m_peer.antworte(transcribePfad, PeerAntwort::json(200, R"({"text":""})"));
    QList<std::pair<int, int>> fortschritt;
    const auto ausgang = warte(VelmoraAPI::transcribe(datei, u"auto"_s, [&fortschritt](int f, int g) {
        fortschritt.append({f, g});
    }));
    ASSERT_TRUE(ausgang.ok()) << ausgang.beschreibung().toStdString();
    EXPECT_EQ(*ausgang.wert, QString());
    EXPECT_EQ(fortschritt, (QList<std::pair<int, int>>{{1, 1}}));
    EXPECT_TRUE(stueckDateien().isEmpty());
}

TEST_F(DienstTest, ARecordingThatCannotBeReadSendsNothing)
{
    anmelden();
    const QString datei = m_home.dataHome() + u"/kaputt.wav"_s;
    TempHome::write(datei, "kein Audio");
    const auto ausgang = warte(VelmoraAPI::transcribe(datei, u"de"_s));
    EXPECT_NE(ausgang.fehlerAls<DomainFehler>(), nullptr);
    EXPECT_TRUE(m_peer.anfragen().isEmpty());
}
