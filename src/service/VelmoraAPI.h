#pragma once

#include "core/Abbruch.h"
#include "service/APIError.h"
#include "service/Kontostand.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

/// Every call to the product's web service and to the sign-in service. The asynchronous calls run
/// on the main thread's event loop and throw `APIError`, `UrlFehler` (transport), `Abgebrochen`
/// (cancelled through their `Abbruch`) or the errors named at each call. The overloads stand in for
/// default arguments, which g++ 12 mishandles inside `co_await` expressions.
namespace VelmoraAPI {

/// Progress of a whole-file upload: pieces done, pieces in all.
using Fortschritt = std::function<void(int fertig, int gesamt)>;

/// One turn of a conversation with the language model.
struct Nachricht {
    QString role; ///< "user", or "assistant" for earlier answers
    QString content;
};

/// A published note: its link and the token that withdraws it.
struct Freigabe {
    QUrl link;
    QString token;
};

// Sign-in

/// True when a refresh token or an access token is stored (`Sitzung::angemeldet`). Answers from
/// memory: until the keychain has been read (which this starts), false. `Sitzungsmelder` tells
/// when the answer changes.
bool isSignedIn();
/// Asks the sign-in service to e-mail a one-time code to `email` (sent exactly as given).
QCoro::Task<void> requestCode(QString email);
/// Checks the code (its digits are sent) and stores the tokens and the account e-mail.
/// Throws `SchluesselbundFehler` when the tokens cannot be stored.
QCoro::Task<void> verifyCode(QString email, QString code);
/// Exchanges the refresh token for new tokens, stores them and returns the new access token.
/// Only a refusal by the sign-in service (400, 401, 403) signs the user out (`notSignedIn`);
/// any other failure keeps the tokens and is thrown.
QCoro::Task<QString> refresh();
/// Forgets the tokens on this computer at once (no call uses them any more) and cancels a refresh
/// under way; no network call. Then removes the tokens from the keychain, and the account e-mail
/// once none is left there; throws `SchluesselbundFehler` when it could not. While a token remains
/// in the keychain the user counts as signed in, as the next start would find.
QCoro::Task<void> signOut();

// Recognition

/// One live piece with up to `versuche` attempts (pauses 0.5 s, 1 s, 2 s …); gives up at once on
/// cancellation, `limitReached` and `notSignedIn`.
QCoro::Task<QString> sendeStueck(QString datei, QString language, int versuche, Abbruch abbruch);
QCoro::Task<QString> sendeStueck(QString datei, QString language, int versuche);
/// A whole recording: cut into 120-second pieces, at most four uploaded at once, texts joined in order.
/// The piece files are deleted on every path; the input file is never touched.
QCoro::Task<QString> transcribe(QString datei, QString language, Fortschritt fortschritt, Abbruch abbruch);
QCoro::Task<QString> transcribe(QString datei, QString language, Fortschritt fortschritt);
QCoro::Task<QString> transcribe(QString datei, QString language);

// Language model and note sharing

/// The cloud language model's answer to `messages` under the system prompt, trimmed.
QCoro::Task<QString> llm(QString system, QList<Nachricht> messages, Abbruch abbruch);
QCoro::Task<QString> llm(QString system, QList<Nachricht> messages);
/// Publishes a note's text for `tage` days and returns its link and token.
QCoro::Task<Freigabe> notizTeilen(QString titel, QString zusammenfassung, QString mitschrift, QDateTime datum,
                                  int tage);
/// Withdraws a published note.
QCoro::Task<void> notizFreigabeZuruecknehmen(QString token);

// Account

/// The signed-in user's account record.
QCoro::Task<Kontostand> kontostand(Abbruch abbruch);
QCoro::Task<Kontostand> kontostand();

/// A page of the service's web site: `pfad` ("/team", or empty for the home page) on the web
/// service's address. Empty when the installation names no usable address.
QUrl webSeite(const QString& pfad);
/// The service's upgrade page ("/upgrade" on the web service's address).
QUrl upgradeSeite();

} // namespace VelmoraAPI
