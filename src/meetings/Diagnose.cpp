#include "meetings/Diagnose.h"

#include "core/Gebiet.h"
#include "core/Zeichen.h"
#include "media/PcmLeser.h"
#include "meetings/Halluzination.h"
#include "meetings/TestBox.h"
#include "recognition/LokaleErkennung.h"
#include "recognition/SofortPolitur.h"
#include "service/VelmoraAPI.h"
#include "session/SessionController.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace mitschreiber {

namespace {

// What the dictionary is shown on: a product name heard wrong, and two words a dictionary corrects.
const QString beispielsatz = u"im CM steht slake und versal"_s;

// The live transcript the safeguard cases are judged against: twelve words.
const QString referenz = u"Wir haben den Webhook auf Quendra umgestellt und die Bauträgerliste neu aufgemappt"_s;

// Ways a re-recognition goes wrong, and the one where it goes right, with the verdict each must get.
struct Sicherung {
    QString name;
    std::optional<QString> cloud;
    Nachbesserung erwartet;
};

QList<Sicherung> sicherungen()
{
    return {
        {u"Cloud liefert nichts"_s, std::nullopt, Nachbesserung::leer()},
        {u"Cloud liefert Leerzeichen"_s, u"   "_s, Nachbesserung::leer()},
        {u"Cloud halluziniert Chinesisch"_s, u"请订阅我的频道 谢谢观看"_s, Nachbesserung::halluziniert()},
        {u"Upload bricht ab (halber Text)"_s, u"Wir haben den Webhook auf"_s, Nachbesserung::zuKurz(5, 12)},
        {u"Cloud ist gut"_s, referenz, Nachbesserung::ersetzen()},
    };
}

// The self-test feeds 0.2 s of 16 kHz audio at a time, as a recorder would, then waits as long.
constexpr int rate = 16000;
constexpr qint64 blockFrames = rate / 5;
constexpr Zeitgeber::Dauer takt = 200ms;

double sekunden(Zeitgeber::Dauer dauer)
{
    return std::chrono::duration<double>(dauer).count();
}

// A report that ends early: its error line first, then what was gathered so far.
QString abgebrochen(const QString& fehlerzeile, const QStringList& bisher)
{
    return (QStringList{fehlerzeile} + bisher).join(u'\n');
}

PcmPuffer alsPuffer(const std::vector<qint16>& samples)
{
    return PcmPuffer{
        .rate = rate,
        .kanaele = 1,
        .art = Probenart::Int16,
        .daten = QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(qint16)))};
}

} // namespace

QString zehntel(double sekunden)
{
    return QString::asprintf("%.1f", sekunden);
}

QString erkanntZeilen(const QString& text)
{
    return u"Erkannt ("_s + gebiet::anzahl(zeichen::wortzahl(text), u"Wort"_s, u"Wörter"_s) + u"):\n"_s
           + zeichen::anfang(text, 400);
}

QCoro::Task<QString> erkennungsvergleich(QStringList dateien, QString sprache, QList<DictEntry> woerterbuch)
{
    QStringList zeilen{u"Erkennung: auf diesem Rechner gegen Cloud"_s, u"Dateien: "_s + QString::number(dateien.size()),
                       QString()};

    for (const QString& datei : std::as_const(dateien)) {
        zeilen.append(u"── "_s + QFileInfo(datei).fileName());
        QElapsedTimer uhr;
        uhr.start();
        QString lokal;
        try {
            QCoro::Task<QString> erkennung = LokaleErkennung::ausDatei(datei, sprache);
            lokal = co_await erkennung;
        } catch (...) {
            lokal = u"(Fehler)"_s;
        }
        const double lokalSekunden = double(uhr.restart()) / 1000;
        QString cloud;
        try {
            QCoro::Task<QString> erkennung = VelmoraAPI::transcribe(datei, sprache);
            cloud = co_await erkennung;
        } catch (...) {
            cloud = u"(Fehler: "_s + SessionController::verstaendlich(std::current_exception()) + u')';
        }
        const double cloudSekunden = double(uhr.elapsed()) / 1000;
        zeilen.append(u"   LOKAL ["_s + zehntel(lokalSekunden) + u"s] "_s + lokal);
        zeilen.append(u"   CLOUD ["_s + zehntel(cloudSekunden) + u"s] "_s + cloud);
        // An error text is judged like a recognised one: the report shows what the verdict does with it.
        zeilen.append(u"   → Nachbesserung: "_s + pruefeNachbesserung(lokal, cloud, sprache).wort());
        zeilen.append(QString());
    }

    zeilen.append(u"── Wörterbuch auf der Mitschrift"_s);
    zeilen.append(u"   Angeschlossene Einträge: "_s + QString::number(woerterbuch.size()));
    zeilen.append(u"   „"_s + beispielsatz + u"\" → „"_s + SofortPolitur::anwenden(beispielsatz, woerterbuch, {}, false)
                  + u'"');
    zeilen.append(QString());

    zeilen.append(u"── Die Sicherungen, an erfundenen Fällen geprüft"_s);
    for (const Sicherung& fall : sicherungen()) {
        const Nachbesserung verdikt = pruefeNachbesserung(referenz, fall.cloud, sprache);
        zeilen.append(u"   "_s + (verdikt == fall.erwartet ? u"✓"_s : u"✗"_s) + u"  "_s + fall.name + u" → "_s
                      + verdikt.wort());
    }
    co_return zeilen.join(u'\n');
}

QCoro::Task<QString> selbsttest(QString datei, QString sprache, std::shared_ptr<Zeitgeber> zeit)
{
    QStringList zeilen{u"Selbsttest der Live-Erkennung"_s, u"Datei: "_s + QFileInfo(datei).fileName()};

    // Converted to what the recogniser takes as it is read.
    std::unique_ptr<PcmLeser> leser;
    try {
        leser = std::make_unique<PcmLeser>(datei, rate);
    } catch (...) {
        co_return abgebrochen(u"FEHLER: Datei nicht lesbar"_s, zeilen);
    }
    const double laenge = double(leser->frames().value_or(0)) / rate;
    zeilen.append(u"Länge: "_s + zehntel(laenge) + u" s"_s);

    QCoro::Task<bool> vorbereitung = LokaleErkennung::vorbereiten(sprache);
    if (!co_await vorbereitung)
        co_return abgebrochen(u"FEHLER: Sprachdaten für "_s + sprache + u" fehlen"_s, zeilen);

    LokaleErkennung erkennung;
    const auto box = std::make_shared<TestBox>(zeit);
    const Zeitgeber::Dauer start = zeit->jetzt();
    erkennung.onTeilergebnis = [box, start](QString stand) { box->melde(stand, start); };
    std::optional<QString> startfehler;
    try {
        QCoro::Task<void> gestartet = erkennung.starte(sprache, true);
        co_await gestartet;
    } catch (...) {
        startfehler = SessionController::verstaendlich(std::current_exception());
    }
    if (startfehler)
        co_return abgebrochen(u"FEHLER beim Start: "_s + *startfehler, zeilen);

    for (;;) {
        std::vector<qint16> block;
        try {
            block = leser->lies(blockFrames);
        } catch (...) {
            break; // what was read so far is recognised
        }
        if (block.empty())
            break;
        erkennung.fuettere(alsPuffer(block));
        co_await zeit->schlafe(takt);
    }

    QString text;
    try {
        QCoro::Task<QString> ende = erkennung.beende();
        text = co_await ende;
    } catch (...) {
        // A failed end leaves the text empty.
    }

    zeilen.append(box->bericht());
    zeilen.append(u"Gesamt bis Abschluss: "_s + zehntel(sekunden(zeit->jetzt() - start)) + u" s (Aufnahme war "_s
                  + zehntel(laenge) + u" s)"_s);
    zeilen.append(erkanntZeilen(text));
    co_return zeilen.join(u'\n');
}

} // namespace mitschreiber
