#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

/// The sign-in by e-mail code as a page shows it: the typed address and code, whether a code was
/// sent, a busy flag, the error sentence of the last failed call and whether the user is signed in.
/// The account page and the setup wizard each make one; the tokens belong to the service client.
/// A call still running when its page goes completes in the service client (a sign-in stores its
/// tokens); only what it would show is dropped. The views know it through the shell's types. Main thread.
class AnmeldeAblauf : public QObject
{
    Q_OBJECT
    /// The e-mail address as typed; sent exactly so.
    Q_PROPERTY(QString adresse READ adresse WRITE setAdresse NOTIFY zustandChanged)
    /// The one-time code as typed; the service client sends only its digits.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY zustandChanged)
    Q_PROPERTY(bool codeGesendet READ codeGesendet NOTIFY zustandChanged)
    Q_PROPERTY(bool laeuft READ laeuft NOTIFY zustandChanged)
    Q_PROPERTY(QString fehler READ fehler NOTIFY zustandChanged)
    /// Signed in, as the service client counts it now (`VelmoraAPI::isSignedIn`): it follows the
    /// keychain's first reading after the start, and sign-ins and sign-outs anywhere. The page's own
    /// sign-in counts once its check of the code has ended.
    Q_PROPERTY(bool angemeldet READ angemeldet NOTIFY zustandChanged)
    /// The signed-in account's address ("kontoEmail"), empty when none is stored.
    Q_PROPERTY(QString email READ email NOTIFY zustandChanged)
    /// Not busy, and the address holds an "@".
    Q_PROPERTY(bool kannSenden READ kannSenden NOTIFY zustandChanged)
    /// Not busy, and the code has at least 4 user-perceived characters.
    Q_PROPERTY(bool kannAnmelden READ kannAnmelden NOTIFY zustandChanged)

public:
    /// Turns a failure into the German sentence the page shows.
    using Wortung = std::function<QString(const std::exception_ptr&)>;

    explicit AnmeldeAblauf(QObject* parent = nullptr);

    /// The wording of failures, set once by the program (the session's wording of every error);
    /// until then an error's own description.
    static void setzeWortung(Wortung wortung);

    QString adresse() const { return m_adresse; }
    void setAdresse(const QString& adresse);
    QString code() const { return m_code; }
    void setCode(const QString& code);
    bool codeGesendet() const { return m_codeGesendet; }
    bool laeuft() const { return m_laeuft; }
    QString fehler() const { return m_fehler; }
    bool angemeldet() const;
    QString email() const;
    bool kannSenden() const;
    bool kannAnmelden() const;

    /// Whether a code of that text may be sent: 4 or more user-perceived characters.
    static bool codeLangGenug(const QString& code);

    /// Asks for a code for the typed address; on success the code is expected.
    Q_INVOKABLE void codeSenden();
    /// Signs in with the typed address and code.
    Q_INVOKABLE void anmelden();
    /// Goes back from the code to the address: the code is emptied, the address and the last
    /// error sentence stay.
    Q_INVOKABLE void andereAdresse();
    /// Signs out. Whatever the keychain does, `angemeldet` then tells whether a token remains, and
    /// a failure shows its sentence.
    Q_INVOKABLE void abmelden();

Q_SIGNALS:
    void zustandChanged();
    /// The typed code signed the user in (not sent for a sign-in found in the keychain).
    void anmeldungGelungen();

private:
    // Each awaits a call already started with copies of the page's values, and re-checks the page
    // after the wait: `danach` applies a success to it.
    static QCoro::Task<void> schritt(QPointer<AnmeldeAblauf> selbst, QCoro::Task<void> aufruf,
                                     std::function<void(AnmeldeAblauf&)> danach);
    static QCoro::Task<void> vergessen(QPointer<AnmeldeAblauf> selbst);

    /// Busy on, error cleared; false (nothing started) while a call runs.
    bool beginnen();
    void scheitern(const std::exception_ptr& fehler);

    QString m_adresse;
    QString m_code;
    bool m_codeGesendet = false;
    bool m_laeuft = false;
    QString m_fehler;
};
