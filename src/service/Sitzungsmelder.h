#pragma once

#include <QObject>

/// Tells when the answer to "signed in?" (`VelmoraAPI::isSignedIn`) has changed: the keychain was
/// read, tokens were stored, or a sign-out removed them. Views that show the sign-in follow it
/// instead of reading the answer once. Main thread.
class Sitzungsmelder : public QObject
{
    Q_OBJECT

public:
    static Sitzungsmelder* geteilt();

    /// Sends `angemeldetChanged` when `angemeldet` differs from the answer sent last.
    void melden(bool angemeldet);

Q_SIGNALS:
    void angemeldetChanged();

private:
    Sitzungsmelder() = default;

    bool m_zuletzt = false;
};
