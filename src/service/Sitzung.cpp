#include "service/Sitzung.h"

#include "core/ConfigStore.h"
#include "core/Einmalsignal.h"
#include "core/Files.h"
#include "core/Wecker.h"
#include "platform/Schluesselbund.h"
#include "service/APIError.h"
#include "service/Dienstumgebung.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

/// The token files of earlier builds: ours in the data folder, and the one in the folder of the
/// builds before them, which is never copied into the data folder.
QStringList tokenDateien()
{
    return {ConfigStore::directory() + u"/session.json"_s, ConfigStore::fruehererOrdner() + u"/session.json"_s};
}

/// An older token file: an object of strings. Anything else counts as an empty object.
QJsonObject leseTokenDatei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument dokument = QJsonDocument::fromJson(datei.readAll());
    if (!dokument.isObject())
        return {};
    const QJsonObject objekt = dokument.object();
    for (auto it = objekt.begin(); it != objekt.end(); ++it) {
        if (!it.value().isString())
            return {};
    }
    return objekt;
}

/// The token `key` of the older token files; empty when they hold none.
QString ausTokenDatei(QLatin1StringView key)
{
    for (const QString& pfad : tokenDateien()) {
        if (const QString wert = leseTokenDatei(pfad).value(key).toString(); !wert.isEmpty())
            return wert;
    }
    return {};
}

/// Removes `keys` from the older token files; a file with nothing left in it goes.
void entferneAusTokenDatei(std::initializer_list<QLatin1StringView> keys)
{
    for (const QString& pfad : tokenDateien()) {
        QJsonObject objekt = leseTokenDatei(pfad);
        bool geaendert = false;
        for (const QLatin1StringView key : keys) {
            if (objekt.contains(key)) {
                objekt.remove(key);
                geaendert = true;
            }
        }
        if (!geaendert)
            continue;
        if (objekt.isEmpty())
            QFile::remove(pfad);
        else
            files::writeAtomically(pfad, QJsonDocument(objekt).toJson(QJsonDocument::Compact));
    }
}

QString nichtErreichbar()
{
    return u"Schlüsselbund nicht erreichbar: Er hat nicht rechtzeitig geantwortet. "
           u"Ist er gesperrt, entsperre ihn und versuche es erneut."_s;
}

/// The first reading of the keychain, which goes on in the background while its callers wait at
/// most the time limit.
struct Lesen {
    Einmalsignal fertig;
    std::exception_ptr fehler;
    QString access;
    QString refresh;
};

/// The tokens in memory, for the environment they were read in. Main thread only.
struct Speicher {
    quint64 umgebung = 0;
    bool gelesen = false;
    QString access;
    QString refresh;
    std::shared_ptr<Lesen> lesen;
    quint64 abmeldungen = 0;

    QString& wert(QLatin1StringView key) { return key == Sitzung::accessToken ? access : refresh; }
};

Speicher& speicher()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    static Speicher s;
    if (const quint64 stand = Dienstumgebung::stand(); s.umgebung != stand) {
        const quint64 abmeldungen = s.abmeldungen;
        s = Speicher{};
        s.umgebung = stand;
        s.abmeldungen = abmeldungen;
    }
    return s;
}

QCoro::Task<void> wecke(std::shared_ptr<Einmalsignal> signal, std::shared_ptr<Wecker> wecker)
{
    co_await signal->warte();
    wecker->wecken();
}

/// Waits for `signal` at most the keychain's time limit; false when the time ran out.
QCoro::Task<bool> rechtzeitig(std::shared_ptr<Einmalsignal> signal)
{
    if (signal->ausgeloest())
        co_return true;
    auto wecker = std::make_shared<Wecker>();
    wecke(signal, wecker); // goes on by itself until the signal fires
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &uhr, [wecker] { wecker->wecken(); });
    uhr.start(Dienstumgebung::aktuell().schluesselbundFrist);
    co_await *wecker;
    co_return signal->ausgeloest();
}

/// One change of the keychain, awaited at most the time limit: a call that does not answer in time
/// throws "nicht erreichbar" and goes on in the background.
struct Aenderung {
    Einmalsignal fertig;
    std::exception_ptr fehler;
};

QCoro::Task<void> fuehreAus(std::shared_ptr<Aenderung> aenderung, QCoro::Task<void> aufruf)
{
    try {
        co_await std::move(aufruf);
    } catch (...) {
        aenderung->fehler = std::current_exception();
    }
    aenderung->fertig.ausloesen();
}

QCoro::Task<void> aendere(QCoro::Task<void> aufruf)
{
    auto aenderung = std::make_shared<Aenderung>();
    fuehreAus(aenderung, std::move(aufruf));
    if (!co_await rechtzeitig(std::shared_ptr<Einmalsignal>(aenderung, &aenderung->fertig)))
        throw SchluesselbundFehler(nichtErreichbar());
    if (aenderung->fehler)
        std::rethrow_exception(aenderung->fehler);
}

/// Reads both tokens from the keychain and moves the tokens of the older token file into it: a
/// token the keychain already holds is the newer one and wins; what the keychain does not take
/// stays in the file, to be read from there. Then fills the memory, unless the environment changed
/// or the user signed out meanwhile.
QCoro::Task<void> liesSchluesselbund(std::shared_ptr<Lesen> lesen, Dienstumgebung umgebung, quint64 abmeldungen)
{
    const quint64 stand = Dienstumgebung::stand();
    const QString& dienst = umgebung.installation.schluesselbundDienst;
    const Abbruch nie;
    try {
        for (const QLatin1StringView key : {Sitzung::accessToken, Sitzung::refreshToken}) {
            QString wert;
            if (umgebung.schluesselbund)
                wert = (co_await umgebung.schluesselbund->lesen(dienst, key, nie)).value_or(QString());
            if (const QString alt = ausTokenDatei(key); !alt.isEmpty()) {
                if (wert.isEmpty() && umgebung.schluesselbund) {
                    try {
                        co_await umgebung.schluesselbund->schreiben(dienst, key, alt, nie);
                        wert = alt;
                    } catch (const SchluesselbundFehler&) {
                    }
                }
                if (!wert.isEmpty())
                    entferneAusTokenDatei({key});
                else
                    wert = alt;
            }
            (key == Sitzung::accessToken ? lesen->access : lesen->refresh) = wert;
        }
    } catch (...) {
        lesen->fehler = std::current_exception();
    }
    Speicher& s = speicher();
    if (s.umgebung == stand && s.lesen == lesen) {
        s.lesen.reset();
        if (s.abmeldungen != abmeldungen) {
            s.gelesen = true;
        } else if (!lesen->fehler) {
            s.gelesen = true;
            s.access = lesen->access;
            s.refresh = lesen->refresh;
        }
    }
    lesen->fertig.ausloesen();
}

/// The reading in flight, started when none runs.
std::shared_ptr<Lesen> lesenStarten()
{
    Speicher& s = speicher();
    if (s.lesen)
        return s.lesen;
    // Kept here as well: a keychain that answers at once ends the reading before this returns.
    auto lesen = std::make_shared<Lesen>();
    s.lesen = lesen;
    liesSchluesselbund(lesen, Dienstumgebung::aktuell(), s.abmeldungen);
    return lesen;
}

} // namespace

namespace Sitzung {

QCoro::Task<std::optional<QString>> laden(QLatin1StringView key)
{
    if (!speicher().gelesen) {
        const std::shared_ptr<Lesen> lesen = lesenStarten();
        const bool beantwortet = co_await rechtzeitig(std::shared_ptr<Einmalsignal>(lesen, &lesen->fertig));
        if (!speicher().gelesen) {
            // The keychain failed or is silent: the older token file may still hold the token.
            if (const QString alt = ausTokenDatei(key); !alt.isEmpty())
                co_return alt;
            if (!beantwortet)
                throw SchluesselbundFehler(nichtErreichbar());
            if (lesen->fehler)
                std::rethrow_exception(lesen->fehler);
        }
    }
    const QString wert = speicher().wert(key);
    co_return wert.isEmpty() ? std::nullopt : std::optional(wert);
}

void vorladen()
{
    if (!speicher().gelesen)
        lesenStarten();
}

bool angemeldet()
{
    const Speicher& s = speicher();
    return !s.access.isEmpty() || !s.refresh.isEmpty();
}

quint64 abmeldungen()
{
    return speicher().abmeldungen;
}

QCoro::Task<void> speichern(QLatin1StringView key, QString value, quint64 abmeldungenVorher)
{
    if (speicher().abmeldungen != abmeldungenVorher)
        throw APIError::notSignedIn();
    // Read first: a reading that ends later must not put the older token back.
    co_await laden(key);
    const Dienstumgebung umgebung = Dienstumgebung::aktuell();
    if (!umgebung.schluesselbund)
        throw SchluesselbundFehler(u"Kein Schlüsselbund verfügbar: die Anmeldung kann nicht gespeichert werden."_s);
    const QString& dienst = umgebung.installation.schluesselbundDienst;
    const Abbruch nie;
    // Named, not a temporary of the awaited expression: g++ 12 destroys such a temporary twice.
    QCoro::Task<void> aufruf = value.isEmpty() ? umgebung.schluesselbund->loeschen(dienst, key, nie)
                                               : umgebung.schluesselbund->schreiben(dienst, key, value, nie);
    co_await aendere(std::move(aufruf));
    if (speicher().abmeldungen != abmeldungenVorher) {
        // Signed out while it was written: the token must not outlive the sign-out.
        umgebung.schluesselbund->loeschen(dienst, key, nie);
        throw APIError::notSignedIn();
    }
    speicher().wert(key) = value;
    // A token the keychain could not take over earlier must not outlive this change in the file.
    entferneAusTokenDatei({key});
}

QCoro::Task<void> vergessen()
{
    Speicher& s = speicher();
    ++s.abmeldungen;
    s.access.clear();
    s.refresh.clear();
    s.gelesen = true;
    s.lesen.reset();
    entferneAusTokenDatei({accessToken, refreshToken});

    const Dienstumgebung umgebung = Dienstumgebung::aktuell();
    if (!umgebung.schluesselbund)
        co_return;
    const Abbruch nie;
    std::exception_ptr fehler;
    for (const QLatin1StringView key : {accessToken, refreshToken}) {
        try {
            QCoro::Task<void> aufruf = umgebung.schluesselbund->loeschen(umgebung.installation.schluesselbundDienst, key, nie);
            co_await aendere(std::move(aufruf));
        } catch (...) {
            if (!fehler)
                fehler = std::current_exception();
        }
    }
    if (fehler)
        std::rethrow_exception(fehler);
}

void zuruecksetzen()
{
    Speicher& s = speicher();
    const quint64 abmeldungen = s.abmeldungen;
    s = Speicher{};
    s.umgebung = Dienstumgebung::stand();
    s.abmeldungen = abmeldungen;
}

} // namespace Sitzung
