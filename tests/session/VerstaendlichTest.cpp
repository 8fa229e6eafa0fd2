#include "session/SessionController.h"

#include "core/Fehler.h"
#include "service/APIError.h"
#include "service/Dienstumgebung.h"
#include "service/UrlFehler.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

struct Satzfall {
    std::exception_ptr fehler;
    QString satz;
};

/// Checks both ways in: the pointer a coroutine hands over and the caught reference.
void pruefeSaetze(const std::vector<Satzfall>& faelle)
{
    for (const auto& [fehler, satz] : faelle) {
        EXPECT_EQ(SessionController::verstaendlich(fehler), satz);
        try {
            std::rethrow_exception(fehler);
        } catch (const std::exception& e) {
            EXPECT_EQ(SessionController::verstaendlich(e), satz);
        } catch (...) {
        }
    }
}

template <typename E>
std::exception_ptr als(E fehler)
{
    return std::make_exception_ptr(std::move(fehler));
}

struct OhneText : std::exception {
    const char* what() const noexcept override { return ""; }
};

} // namespace

TEST(VerstaendlichTest, NetworkFailuresBySentenceOrCode)
{
    pruefeSaetze({
        {als(UrlFehler(-1009)), u"Keine Internetverbindung"_s},
        {als(UrlFehler(-1001)), u"Der Server hat zu lange gebraucht"_s},
        {als(UrlFehler(-1003)), u"Server nicht erreichbar"_s},
        {als(UrlFehler(-1004)), u"Server nicht erreichbar"_s},
        {als(UrlFehler(-1006)), u"Server nicht erreichbar"_s},
        {als(UrlFehler(-1005)), u"Verbindung während der Übertragung abgebrochen"_s},
        {als(UrlFehler(-1020)), u"Die Netzverbindung erlaubt diese Übertragung nicht"_s},
        // A missing address of the service is no network failure: its own sentence.
        {als(UrlFehler(UrlFehler::ungueltigeAdresse)), u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig."_s},
        // Every other code, even one with a description of its own, is shown by number.
        {als(UrlFehler(-1011)), u"Netzfehler (-1011)"_s},
        {als(UrlFehler(-1200)), u"Netzfehler (-1200)"_s},
        {als(UrlFehler(-999)), u"Netzfehler (-999)"_s},
        {als(UrlFehler(-1)), u"Netzfehler (-1)"_s},
    });
}

TEST(VerstaendlichTest, ServiceErrorsKeepTheirMessage)
{
    const Dienstumgebung vorher = Dienstumgebung::aktuell();
    Dienstumgebung umgebung;
    umgebung.installation.dienstBasis = QUrl(u"https://dienst.example.org"_s);
    Dienstumgebung::setzen(umgebung);

    pruefeSaetze({
        {als(APIError::notSignedIn()), u"Nicht angemeldet (Einstellungen → Konto)"_s},
        {als(APIError::http(500, u"x"_s)), u"Serverfehler 500: x"_s},
        {als(APIError::http(401, u"abgelaufen"_s)), u"Anmeldung abgelaufen — bitte neu anmelden"_s},
        {als(APIError::parse()), u"Antwort konnte nicht gelesen werden"_s},
        {als(APIError::limitReached(std::nullopt)),
         u"Kontingent aufgebraucht — auf dienst.example.org/upgrade wechseln"_s},
    });

    Dienstumgebung::setzen(vorher);
}

TEST(VerstaendlichTest, OtherErrorsByTheirDescription)
{
    pruefeSaetze({
        // The domain error's own text, although its code is that of a network failure.
        {als(DomainFehler(u"Drovanta"_s, -1009, u"Kein Mikrofon verfügbar"_s)), u"Kein Mikrofon verfügbar"_s},
        {als(DomainFehler(u"FFmpeg"_s, -1011, u"Die Datei ist beschädigt"_s)), u"Die Datei ist beschädigt"_s},
        {als(DomainFehler(u"Nufo"_s, 3, QString())), u"Unbekannter Fehler"_s},
        {als(Abgebrochen()), u"Abgebrochen"_s},
        {als(std::runtime_error("Gerät antwortet nicht")), u"Gerät antwortet nicht"_s},
        {als(OhneText()), u"Unbekannter Fehler"_s},
    });
}

TEST(VerstaendlichTest, AnythingElseIsUnknown)
{
    EXPECT_EQ(SessionController::verstaendlich(std::make_exception_ptr(42)), u"Unbekannter Fehler"_s);
    EXPECT_EQ(SessionController::verstaendlich(std::exception_ptr()), u"Unbekannter Fehler"_s);
}
