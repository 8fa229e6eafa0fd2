#include "service/Sitzung.h"

#include "core/ConfigStore.h"
#include "core/Einmalsignal.h"
#include "core/Files.h"
#include "core/UserDefaults.h"
#include "core/Wecker.h"
#include "platform/Schluesselbund.h"
#include "service/APIError.h"
#include "service/Dienstumgebung.h"
#include "service/Sitzungsmelder.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

#include <array>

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

/// Whether the older token files hold a token.
bool dateiHaeltToken()
{
    return !ausTokenDatei(Sitzung::accessToken).isEmpty() || !ausTokenDatei(Sitzung::refreshToken).isEmpty();
}

/// The place of a token in the per-token arrays.
std::size_t stelle(QLatin1StringView key)
{
    return key == Sitzung::accessToken ? 0 : 1;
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
    /// Whether the keychain holds each token once read (access, refresh).
    std::array<bool, 2> imBund{};
};

/// The tokens in memory, for the environment they were read in. Main thread only.
struct Speicher {
    quint64 umgebung = 0;
    bool gelesen = false;
    QString access;
    QString refresh;
    /// Whether the keychain holds each token (access, refresh), as far as this run knows. A sign-out
    /// forgets the tokens in memory at once, while they count as stored until the keychain has
    /// removed them.
    std::array<bool, 2> imBund{};
    /// Counts the changes of each token in the keychain: a change that ends after a newer one of
    /// the same token began tells nothing about what the keychain holds.
    std::array<quint64, 2> aenderungen{};
    /// The keychain could not be read (it failed or did not answer in time) and the older token
    /// file holds a token, which the calls then use.
    bool ausDatei = false;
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

/// Whether a token is stored: in memory, in the keychain (also one a sign-out has not removed
/// yet), or in the older token file while the keychain cannot be read.
bool gespeichert(const Speicher& s)
{
    return !s.access.isEmpty() || !s.refresh.isEmpty() || s.imBund[0] || s.imBund[1] || (!s.gelesen && s.ausDatei);
}

/// Tells the views when the answer to "signed in?" has changed.
void melden()
{
    Sitzungsmelder::geteilt()->melden(gespeichert(speicher()));
}

/// The token file changed: whether it still holds what the calls use instead of the keychain.
void dateiGeaendert()
{
    Speicher& s = speicher();
    if (s.ausDatei)
        s.ausDatei = dateiHaeltToken();
}

/// The account's address belongs to the sign-in: it goes once the sign-out `abmeldung` (still the
/// last one) has left no token stored.
void abmeldungAbschliessen(quint64 abmeldung)
{
    const Speicher& s = speicher();
    if (s.abmeldungen != abmeldung || gespeichert(s))
        return;
    UserDefaults* defaults = UserDefaults::geteilt();
    if (!defaults->istGesetzt(DefaultsKey::kontoEmail) || !defaults->text(DefaultsKey::kontoEmail).isEmpty())
        defaults->setzen(DefaultsKey::kontoEmail, QString());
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

QCoro::Task<void> fuehreAus(std::shared_ptr<Aenderung> aenderung, QCoro::Task<void> aufruf,
                            std::function<void()> gelungen)
{
    try {
        co_await std::move(aufruf);
    } catch (...) {
        aenderung->fehler = std::current_exception();
    }
    if (!aenderung->fehler)
        gelungen();
    aenderung->fertig.ausloesen();
}

/// `gelungen` runs once the keychain has made the change, also when that came after the time limit.
QCoro::Task<void> aendere(QCoro::Task<void> aufruf, std::function<void()> gelungen)
{
    auto aenderung = std::make_shared<Aenderung>();
    fuehreAus(aenderung, std::move(aufruf), std::move(gelungen));
    if (!co_await rechtzeitig(std::shared_ptr<Einmalsignal>(aenderung, &aenderung->fertig)))
        throw SchluesselbundFehler(nichtErreichbar());
    if (aenderung->fehler)
        std::rethrow_exception(aenderung->fehler);
}

/// Stores `value` as the token `key` in the keychain, or removes the token when `value` is empty.
/// Once the keychain has done so (also after the caller's wait ran out) what it holds is noted and
/// `gelungen` runs, unless the environment changed or a newer change of the token began meanwhile.
QCoro::Task<void> bundAendern(Dienstumgebung umgebung, QLatin1StringView key, QString value,
                              std::function<void()> gelungen)
{
    Speicher& s = speicher();
    const std::size_t i = stelle(key);
    const quint64 nummer = ++s.aenderungen[i];
    const quint64 stand = s.umgebung;
    const QString& dienst = umgebung.installation.schluesselbundDienst;
    const Abbruch nie;
    QCoro::Task<void> aufruf = value.isEmpty() ? umgebung.schluesselbund->loeschen(dienst, key, nie)
                                               : umgebung.schluesselbund->schreiben(dienst, key, value, nie);
    auto notieren = [i, nummer, stand, haelt = !value.isEmpty(), gelungen = std::move(gelungen)] {
        Speicher& jetzt = speicher();
        if (jetzt.umgebung != stand || jetzt.aenderungen[i] != nummer)
            return;
        jetzt.imBund[i] = haelt;
        if (gelungen)
            gelungen();
        melden();
    };
    // Named, not temporaries of the awaited expression: g++ 12 destroys such a temporary twice.
    QCoro::Task<void> aenderung = aendere(std::move(aufruf), std::move(notieren));
    co_await std::move(aenderung);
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
            bool imBund = !wert.isEmpty();
            if (const QString alt = ausTokenDatei(key); !alt.isEmpty()) {
                if (wert.isEmpty() && umgebung.schluesselbund) {
                    try {
                        co_await umgebung.schluesselbund->schreiben(dienst, key, alt, nie);
                        wert = alt;
                        imBund = true;
                    } catch (const SchluesselbundFehler&) {
                    }
                }
                if (!wert.isEmpty())
                    entferneAusTokenDatei({key});
                else
                    wert = alt;
            }
            (key == Sitzung::accessToken ? lesen->access : lesen->refresh) = wert;
            lesen->imBund[stelle(key)] = imBund;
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
            s.imBund = lesen->imBund;
        } else {
            // The calls take the older token file's tokens instead: that is the sign-in now.
            s.ausDatei = dateiHaeltToken();
        }
        melden();
    }
    lesen->fertig.ausloesen();
}

/// A reading that outlasts the keychain's time limit: meanwhile the calls take the older token
/// file's tokens, and so does the answer to "signed in?".
QCoro::Task<void> fristBeobachten(std::shared_ptr<Lesen> lesen)
{
    if (co_await rechtzeitig(std::shared_ptr<Einmalsignal>(lesen, &lesen->fertig)))
        co_return;
    Speicher& s = speicher();
    if (s.lesen != lesen || s.gelesen)
        co_return;
    s.ausDatei = dateiHaeltToken();
    melden();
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
    if (!lesen->fertig.ausgeloest())
        fristBeobachten(lesen);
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
            if (const QString alt = ausTokenDatei(key); !alt.isEmpty()) {
                speicher().ausDatei = true;
                melden();
                co_return alt;
            }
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
    return gespeichert(speicher());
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
    // Taken into memory once the keychain has it, also when it answers after the time limit: the
    // calls use what the keychain holds.
    auto uebernehmen = [umgebung, key, value, abmeldungenVorher] {
        Speicher& s = speicher();
        if (s.abmeldungen != abmeldungenVorher) {
            // Signed out while it was written: the token must not outlive the sign-out.
            if (!value.isEmpty())
                bundAendern(umgebung, key, QString(),
                            [abmeldung = s.abmeldungen] { abmeldungAbschliessen(abmeldung); });
            return;
        }
        s.wert(key) = value;
        // A token the keychain could not take over earlier must not outlive this change in the file.
        entferneAusTokenDatei({key});
        dateiGeaendert();
    };
    // Named, not temporaries of the awaited expression: g++ 12 destroys such a temporary twice.
    QCoro::Task<void> aenderung = bundAendern(umgebung, key, value, std::move(uebernehmen));
    co_await std::move(aenderung);
    if (speicher().abmeldungen != abmeldungenVorher)
        throw APIError::notSignedIn();
}

QCoro::Task<void> vergessen()
{
    Speicher& s = speicher();
    const quint64 abmeldung = ++s.abmeldungen;
    s.access.clear();
    s.refresh.clear();
    s.gelesen = true;
    s.lesen.reset();
    s.ausDatei = false;
    entferneAusTokenDatei({accessToken, refreshToken});
    melden();

    const Dienstumgebung umgebung = Dienstumgebung::aktuell();
    std::exception_ptr fehler;
    if (umgebung.schluesselbund) {
        for (const QLatin1StringView key : {accessToken, refreshToken}) {
            try {
                auto abschliessen = [abmeldung] { abmeldungAbschliessen(abmeldung); };
                QCoro::Task<void> aenderung = bundAendern(umgebung, key, QString(), std::move(abschliessen));
                co_await std::move(aenderung);
            } catch (...) {
                if (!fehler)
                    fehler = std::current_exception();
            }
        }
    }
    abmeldungAbschliessen(abmeldung);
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
    melden();
}

} // namespace Sitzung
