#include "app/Diagnoseschalter.h"

#include "core/BerichtSchreiber.h"
#include "core/DataStore.h"
#include "meetings/Diagnose.h"
#include "recognition/Cleaner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace diagnoseschalter {

QString politurProbe()
{
    return u"Also ähm ich wollte nur kurz sagen, dass wir das Angebot an die Firma Berger, äh nein, an die "
           u"Firma Brandt bis spätestens Freitag rausschicken, und der Thomas hat gesagt, äh, er liefert die "
           u"Zahlen dann bis Mittwoch, also ja, genau."_s;
}

QString politurBericht(double sekunden, PolishLevel stufe, const QString& roh, const QString& fertig)
{
    return u"Weg: Velmora-Proxy\nDauer: "_s + QString::asprintf("%.2f", sekunden) + u" s\nPoliturstufe: "_s
        + polishLevelName(stufe) + u"\n\nROH:\n"_s + roh + u"\n\nFERTIG:\n"_s + fertig;
}

QCoro::Task<void> politurtest(Befehlszeile zeile, std::function<AppConfig()> einstellungen, const DataStore* store)
{
    if (!zeile.hat(Befehlszeile::Schalter::politurtest))
        co_return;
    QElapsedTimer uhr;
    uhr.start();
    const Cleaner cleaner(einstellungen(), store);
    // As for an e-mail: the mail program of the desktop.
    QCoro::Task<QString> polieren = cleaner.clean(politurProbe(), u"Thunderbird"_s, u"thunderbird"_s);
    QString fertig;
    try {
        fertig = co_await polieren;
    } catch (...) {
        co_return; // silent, as every diagnostic switch
    }
    const double sekunden = double(uhr.nsecsElapsed()) / 1e9;
    BerichtSchreiber::schreiben(BerichtSchreiber::Bericht::politur,
                                politurBericht(sekunden, einstellungen().polishLevel, politurProbe(), fertig));
}

namespace {

// Both reports judge the note-taker as it runs for German speakers.
const QString sprache = u"de"_s;

bool istAufnahme(const QString& pfad)
{
    const QString endung = QFileInfo(pfad).suffix();
    return endung == u"wav"_s || endung == u"m4a"_s;
}

} // namespace

QList<Aufnahme> aufnahmen(const QString& ordner)
{
    QList<Aufnahme> liste;
    const QFileInfoList eintraege = QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& eintrag : eintraege) {
        const QDateTime geaendert = eintrag.lastModified();
        liste.append({eintrag.filePath(), geaendert.isValid() ? std::optional(geaendert) : std::nullopt});
    }
    return liste;
}

std::optional<QString> neuesteAufnahme(const QList<Aufnahme>& liste)
{
    QList<Aufnahme> kandidaten = liste;
    kandidaten.removeIf([](const Aufnahme& aufnahme) { return !istAufnahme(aufnahme.pfad); });
    // The first of the newest: a strictly newer one only takes its place.
    const auto neueste =
        std::max_element(kandidaten.cbegin(), kandidaten.cend(),
                         [](const Aufnahme& a, const Aufnahme& b) { return a.geaendert < b.geaendert; });
    if (neueste == kandidaten.cend())
        return std::nullopt;
    return neueste->pfad;
}

QCoro::Task<void> erkennungsvergleich(Befehlszeile zeile, Woerterbuch woerterbuch)
{
    const std::optional<QString> wert = zeile.wert(Befehlszeile::Schalter::erkennungsvergleich);
    if (!wert)
        co_return;
    const QString ordner = DataStore::audioDirectory();
    QStringList dateien;
    for (const QString& name : Befehlszeile::erkennungsdateien(*wert)) {
        const QString pfad = ordner + u'/' + name;
        if (QFileInfo::exists(pfad))
            dateien.append(pfad);
    }
    QCoro::Task<QString> vergleich = mitschreiber::erkennungsvergleich(dateien, sprache, woerterbuch());
    const QString bericht = co_await vergleich;
    BerichtSchreiber::schreiben(BerichtSchreiber::Bericht::erkennung, bericht);
}

QCoro::Task<void> selbsttest(Befehlszeile zeile, std::shared_ptr<Zeitgeber> zeit)
{
    if (!zeile.hat(Befehlszeile::Schalter::selbsttest))
        co_return;
    const std::optional<QString> datei = neuesteAufnahme(aufnahmen(DataStore::audioDirectory()));
    if (!datei)
        co_return;
    QCoro::Task<QString> test = mitschreiber::selbsttest(*datei, sprache, zeit);
    const QString bericht = co_await test;
    BerichtSchreiber::schreiben(BerichtSchreiber::Bericht::selbsttest, bericht);
}

} // namespace diagnoseschalter
