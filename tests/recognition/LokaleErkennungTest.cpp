// On-device recognition with the real pocketsphinx engine and its installed English model, on a
// real recording of someone saying "go forward ten meters". Buffers come from another thread, as
// the recorder's capture thread hands them on.
#include "recognition/LokaleErkennung.h"
#include "recognition/PocketsphinxMaschine.h"
#include "support/QtPrinters.h"
#include "support/Umgebung.h"
#include "support/Warte.h"
#include "support/Wav.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString gesprochen = u"go forward ten meters"_s;

/// The recording: 16 kHz mono 16-bit, host byte order.
const QByteArray& aufnahme()
{
    static const QByteArray daten = [] {
        QFile datei(QStringLiteral(VELMORA_TESTAUFNAHME));
        if (!datei.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", VELMORA_TESTAUFNAHME);
        return datei.readAll();
    }();
    return daten;
}

QByteArray alsFloat(const QByteArray& s16)
{
    const auto* samples = reinterpret_cast<const qint16*>(s16.constData());
    QByteArray daten(s16.size() * 2, Qt::Uninitialized);
    auto* werte = reinterpret_cast<float*>(daten.data());
    for (qsizetype i = 0; i < s16.size() / 2; ++i)
        werte[i] = float(samples[i]) / 32768.0f;
    return daten;
}

/// The recording as the recorder hands it on: buffers of 2048 frames.
QList<PcmPuffer> inPuffern(Probenart art = Probenart::Int16)
{
    const QByteArray daten = art == Probenart::Float32 ? alsFloat(aufnahme()) : aufnahme();
    const int proPuffer = 2048 * (art == Probenart::Float32 ? 4 : 2);
    QList<PcmPuffer> puffer;
    for (qsizetype anfang = 0; anfang < daten.size(); anfang += proPuffer)
        puffer.append(PcmPuffer{16000, 1, art, daten.mid(anfang, proPuffer)});
    return puffer;
}

void vonAnderemThread(LokaleErkennung& erkennung, const QList<PcmPuffer>& puffer)
{
    std::thread aufnahmeThread([&] {
        for (const auto& p : puffer)
            erkennung.fuettere(p);
    });
    aufnahmeThread.join();
}

/// The texts a take hands to its callback, and whether each came on the main thread.
struct Teilergebnisse {
    QStringList texte;
    bool nurHauptthread = true;

    std::function<void(QString)> rueckruf()
    {
        return [this](QString text) {
            texte.append(text);
            nurHauptthread = nurHauptthread && QThread::currentThread() == QCoreApplication::instance()->thread();
        };
    }
};

/// Runs `beende` and notes how many partial texts had come when its result arrived.
QCoro::Task<QString> beendeUndZaehle(LokaleErkennung& erkennung, const Teilergebnisse& teile, qsizetype& bisDahin)
{
    const QString text = co_await erkennung.beende();
    bisDahin = teile.texte.size();
    co_return text;
}

/// The threads of this process.
int faeden()
{
    return int(QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void verarbeiteWartendes()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(LokaleErkennungTest, ATakeFedWhileRecordingGivesTheSpokenText)
{
    struct Fall {
        const char* name;
        Probenart art;
        int wiederholungen;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"16-bit", Probenart::Int16, 1, gesprochen},
        {"float", Probenart::Float32, 1, gesprochen},
        {"twice: the stretches of speech joined with a space", Probenart::Int16, 2, gesprochen + u' ' + gesprochen},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QList<PcmPuffer> puffer;
        for (int i = 0; i < fall.wiederholungen; ++i)
            puffer += inPuffern(fall.art);
        LokaleErkennung erkennung;
        // The recorder starts before the engine is ready, and goes on while it loads.
        for (const auto& p : puffer.first(3))
            erkennung.fuettere(p);
        auto start = erkennung.starte(u"en_US"_s, false);
        vonAnderemThread(erkennung, puffer.sliced(3));
        const auto gestartet = warte(std::move(start));
        ASSERT_TRUE(gestartet.ok()) << gestartet.beschreibung().toStdString();
        const auto ergebnis = warte(erkennung.beende());
        ASSERT_TRUE(ergebnis.ok()) << ergebnis.beschreibung().toStdString();
        EXPECT_EQ(ergebnis.wert, fall.erwartet);
    }
}

TEST(LokaleErkennungTest, PartialTextsComeOnTheMainThreadInOrderBeforeTheResult)
{
    // Live: provisional texts as well as the final ones; else the final ones only.
    std::map<bool, Teilergebnisse> teile;
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "not live");
        auto& t = teile[live];
        LokaleErkennung erkennung;
        erkennung.onTeilergebnis = t.rueckruf();
        const auto gestartet = warte(erkennung.starte(u"en"_s, live));
        ASSERT_TRUE(gestartet.ok()) << gestartet.beschreibung().toStdString();
        vonAnderemThread(erkennung, inPuffern());
        qsizetype bisZumErgebnis = -1;
        const auto ergebnis = warte(beendeUndZaehle(erkennung, t, bisZumErgebnis));
        verarbeiteWartendes();

        EXPECT_EQ(ergebnis.wert, gesprochen);
        ASSERT_FALSE(t.texte.isEmpty());
        EXPECT_EQ(t.texte.last(), gesprochen);
        EXPECT_EQ(bisZumErgebnis, t.texte.size()) << "every partial text comes before the result";
        EXPECT_TRUE(t.nurHauptthread);
    }
    EXPECT_GT(teile[true].texte.size(), teile[false].texte.size()) << teile[true].texte.join(u" | "_s).toStdString();
    // Final texts only grow.
    QString vorher;
    for (const QString& text : std::as_const(teile[false].texte)) {
        EXPECT_TRUE(text.startsWith(vorher) && text != vorher) << text.toStdString();
        vorher = text;
    }
}

TEST(LokaleErkennungTest, OtherFormatsAndBuffersAfterTheEndAreIgnored)
{
    // Each holds the whole recording once more: taken in, it would be recognised a second time.
    const auto anders = [](int rate, int kanaele, Probenart art) {
        return QList<PcmPuffer>{PcmPuffer{rate, kanaele, art, aufnahme()}};
    };
    struct Fall {
        const char* name;
        QList<PcmPuffer> vorDemEnde;
        QList<PcmPuffer> nachDemEnde;
    };
    const Fall faelle[] = {
        {"two channels", anders(16000, 2, Probenart::Int16), {}},
        {"another sample kind", anders(16000, 1, Probenart::Andere), {}},
        {"another rate", anders(44100, 1, Probenart::Int16), {}},
        {"fed after beende", {}, inPuffern()},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        LokaleErkennung erkennung;
        const auto gestartet = warte(erkennung.starte(u"en_US"_s, false));
        ASSERT_TRUE(gestartet.ok()) << gestartet.beschreibung().toStdString();
        vonAnderemThread(erkennung, inPuffern() + fall.vorDemEnde);
        erkennung.fuettere(PcmPuffer{16000, 1, Probenart::Int16, {}});
        auto ende = erkennung.beende();
        vonAnderemThread(erkennung, fall.nachDemEnde);
        EXPECT_EQ(warte(std::move(ende)).wert, gesprochen);
    }
}

TEST(LokaleErkennungTest, CancellingEndsTheTakeWithoutResultAndWithoutFurtherTexts)
{
    const int faedenVorher = faeden();
    LokaleErkennung erkennung;
    Teilergebnisse teile;
    erkennung.onTeilergebnis = teile.rueckruf();
    ASSERT_TRUE(warte(erkennung.starte(u"en_US"_s, true)).ok());
    vonAnderemThread(erkennung, inPuffern());
    auto ende = erkennung.beende();
    // Once the worker has ended, all its texts wait in the main thread's queue.
    while (faeden() > faedenVorher)
        QThread::msleep(1);
    erkennung.abbrechen();
    erkennung.abbrechen();

    const auto ausgang = warte(std::move(ende));
    EXPECT_NE(ausgang.fehlerAls<Abgebrochen>(), nullptr) << "a waiting beende is cancelled";
    vonAnderemThread(erkennung, inPuffern());
    verarbeiteWartendes();
    EXPECT_EQ(teile.texte, QStringList());
    EXPECT_EQ(warte(erkennung.beende()).wert, QString()) << "after abbrechen";
}

TEST(LokaleErkennungTest, ATakeEndedBeforeOrWhileStartingHasNoText)
{
    {
        SCOPED_TRACE("beende without starte");
        LokaleErkennung erkennung;
        erkennung.fuettere(inPuffern().first());
        EXPECT_EQ(warte(erkennung.beende()).wert, QString());
    }
    {
        SCOPED_TRACE("cancelled before starte");
        LokaleErkennung erkennung;
        erkennung.abbrechen();
        const auto gestartet = warte(erkennung.starte(u"en_US"_s, true));
        EXPECT_TRUE(gestartet.ok()) << gestartet.beschreibung().toStdString();
        vonAnderemThread(erkennung, inPuffern());
        EXPECT_EQ(warte(erkennung.beende()).wert, QString());
    }
    {
        SCOPED_TRACE("cancelled while the engine loads");
        LokaleErkennung erkennung;
        vonAnderemThread(erkennung, inPuffern());
        auto start = erkennung.starte(u"en_US"_s, false);
        erkennung.abbrechen();
        const auto gestartet = warte(std::move(start));
        EXPECT_TRUE(gestartet.ok()) << gestartet.beschreibung().toStdString();
        EXPECT_EQ(warte(erkennung.beende()).wert, QString());
    }
    {
        SCOPED_TRACE("gone while the engine loads");
        auto erkennung = std::make_unique<LokaleErkennung>();
        auto start = erkennung->starte(u"en_US"_s, false);
        erkennung.reset();
        EXPECT_TRUE(warte(std::move(start)).ok());
    }
}

TEST(LokaleErkennungTest, LanguagesWithoutAnInstalledModelAreNotAvailable)
{
    struct Fall {
        QString code;
        QString gebietsschema; ///< the application's locale, for "auto"
        bool verfuegbar;
    };
    const Fall faelle[] = {
        {u"en_US"_s, u"de_DE"_s, true}, {u"en-GB"_s, u"de_DE"_s, true}, {u"en"_s, u"de_DE"_s, true},
        {u"auto"_s, u"en_US"_s, true},  {QString(), u"en_GB"_s, true},  {u"de_DE"_s, u"en_US"_s, false},
        {u"de"_s, u"en_US"_s, false},   {u"fr"_s, u"en_US"_s, false},   {u"auto"_s, u"de_DE"_s, false},
        {QString(), u"de_AT"_s, false},
    };
    const QLocale vorher;
    for (const auto& fall : faelle) {
        SCOPED_TRACE((u"'"_s + fall.code + u"' in "_s + fall.gebietsschema).toStdString());
        QLocale::setDefault(QLocale(fall.gebietsschema));
        EXPECT_EQ(warte(LokaleErkennung::vorbereiten(fall.code)).wert, fall.verfuegbar);
        if (fall.verfuegbar)
            continue;
        LokaleErkennung erkennung;
        const auto start = warte(erkennung.starte(fall.code, false));
        const auto datei = warte(LokaleErkennung::ausDatei(u"/nicht/da.wav"_s, fall.code));
        for (const auto* fehler :
             {start.fehlerAls<LokaleErkennung::Fehler>(), datei.fehlerAls<LokaleErkennung::Fehler>()}) {
            ASSERT_NE(fehler, nullptr);
            EXPECT_EQ(fehler->fall(), LokaleErkennung::Fehler::Fall::spracheNichtVerfuegbar);
            EXPECT_EQ(fehler->sprache(), fall.code);
            EXPECT_EQ(fehler->beschreibung(),
                      u"Für „"_s + fall.code + u"“ gibt es kein Sprachmodell auf diesem Rechner"_s);
        }
    }
    QLocale::setDefault(vorher);
}

TEST(LokaleErkennungTest, AModelFolderLackingAFileIsNotAvailable)
{
    const QString installiert = PocketsphinxMaschine::modellordner() + u"/en-us"_s;
    struct Fall {
        QString fehlt;
        bool verfuegbar;
    };
    const Fall faelle[] = {
        {QString(), true},
        {u"cmudict-en-us.dict"_s, false},
        {u"en-us.lm.bin"_s, false}, // the phone model beside it is no word model
        {u"en-us"_s, false},        // the acoustic model
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fehlt.toStdString());
        const QTemporaryDir modelle;
        const QString ordner = modelle.filePath(u"en-us"_s);
        ASSERT_TRUE(QDir().mkpath(ordner));
        for (const QString& name : QDir(installiert).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (name != fall.fehlt) {
                ASSERT_TRUE(QFile::link(installiert + u'/' + name, ordner + u'/' + name));
            }
        }
        const Umgebung umgebung("VELMORA_SPRACHMODELLE", QFile::encodeName(modelle.path()));

        const auto modell = PocketsphinxMaschine::Anbieter().modell(QLocale(u"en_US"_s));
        EXPECT_EQ(modell, fall.verfuegbar ? std::optional(ordner) : std::nullopt);
        if (!fall.verfuegbar) {
            LokaleErkennung erkennung;
            EXPECT_EQ(warte(erkennung.starte(u"en_US"_s, false)).beschreibung(),
                      u"Für „en_US“ gibt es kein Sprachmodell auf diesem Rechner"_s);
        }
    }
}

TEST(LokaleErkennungTest, AWholeFileIsRecognisedAndItsMediaErrorPassedOn)
{
    const QTemporaryDir ordner;
    const QString wav = ordner.filePath(u"aufnahme.wav"_s);
    const auto& daten = aufnahme();
    wav::schreiben(wav, {reinterpret_cast<const qint16*>(daten.constData()), size_t(daten.size() / 2)}, 16000);
    const auto text = warte(LokaleErkennung::ausDatei(wav, u"en_US"_s));
    ASSERT_TRUE(text.ok()) << text.beschreibung().toStdString();
    EXPECT_EQ(text.wert, gesprochen);

    const QString kaputt = ordner.filePath(u"kaputt.wav"_s);
    QFile datei(kaputt);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(4096, 'x'));
    datei.close();
    for (const QString& pfad : {kaputt, ordner.filePath(u"fehlt.wav"_s)}) {
        SCOPED_TRACE(pfad.toStdString());
        const auto ausgang = warte(LokaleErkennung::ausDatei(pfad, u"en_US"_s));
        const auto* fehler = ausgang.fehlerAls<DomainFehler>();
        ASSERT_NE(fehler, nullptr);
        EXPECT_EQ(fehler->domain(), u"FFmpeg"_s);
    }
}
