#include "service/AnmeldeAblauf.h"

#include "core/Fehler.h"
#include "core/UserDefaults.h"
#include "service/Sitzungsmelder.h"
#include "service/VelmoraAPI.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

QString eigeneBeschreibung(const std::exception_ptr& fehler)
{
    try {
        std::rethrow_exception(fehler);
    } catch (const Fehler& f) {
        return f.beschreibung();
    } catch (...) {
    }
    return u"Unbekannter Fehler"_s;
}

AnmeldeAblauf::Wortung& wortung()
{
    static AnmeldeAblauf::Wortung w = eigeneBeschreibung;
    return w;
}

} // namespace

AnmeldeAblauf::AnmeldeAblauf(QObject* parent)
    : QObject(parent)
{
    // Built right after the start, the page learns of the sign-in once the keychain has been read.
    connect(Sitzungsmelder::geteilt(), &Sitzungsmelder::angemeldetChanged, this, &AnmeldeAblauf::zustandChanged);
}

bool AnmeldeAblauf::angemeldet() const
{
    // While the typed code is checked the page stays at the code: its sign-in is done (tokens and
    // address stored) only when the check ends.
    const bool prueftCode = m_laeuft && m_codeGesendet;
    return !prueftCode && VelmoraAPI::isSignedIn();
}

void AnmeldeAblauf::setzeWortung(Wortung neu)
{
    wortung() = neu ? std::move(neu) : Wortung(eigeneBeschreibung);
}

void AnmeldeAblauf::setAdresse(const QString& adresse)
{
    if (adresse == m_adresse)
        return;
    m_adresse = adresse;
    Q_EMIT zustandChanged();
}

void AnmeldeAblauf::setCode(const QString& code)
{
    if (code == m_code)
        return;
    m_code = code;
    Q_EMIT zustandChanged();
}

QString AnmeldeAblauf::email() const
{
    return UserDefaults::geteilt()->text(DefaultsKey::kontoEmail);
}

bool AnmeldeAblauf::kannSenden() const
{
    return !m_laeuft && m_adresse.contains(u'@');
}

bool AnmeldeAblauf::kannAnmelden() const
{
    return !m_laeuft && codeLangGenug(m_code);
}

bool AnmeldeAblauf::codeLangGenug(const QString& code)
{
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, code);
    int zeichen = 0;
    while (grenzen.toNextBoundary() > 0) {
        if (++zeichen >= 4)
            return true;
    }
    return false;
}

bool AnmeldeAblauf::beginnen()
{
    if (m_laeuft)
        return false;
    m_laeuft = true;
    m_fehler.clear();
    Q_EMIT zustandChanged();
    return true;
}

void AnmeldeAblauf::scheitern(const std::exception_ptr& fehler)
{
    m_fehler = wortung()(fehler);
    m_laeuft = false;
    Q_EMIT zustandChanged();
}

void AnmeldeAblauf::codeSenden()
{
    if (kannSenden() && beginnen())
        schritt(QPointer(this), VelmoraAPI::requestCode(m_adresse), [](AnmeldeAblauf& a) { a.m_codeGesendet = true; });
}

void AnmeldeAblauf::anmelden()
{
    if (kannAnmelden() && beginnen()) {
        schritt(QPointer(this), VelmoraAPI::verifyCode(m_adresse, m_code), [](AnmeldeAblauf& a) {
            a.m_codeGesendet = false;
            Q_EMIT a.anmeldungGelungen();
        });
    }
}

void AnmeldeAblauf::andereAdresse()
{
    if (m_laeuft || !m_codeGesendet)
        return;
    m_codeGesendet = false;
    m_code.clear();
    Q_EMIT zustandChanged();
}

void AnmeldeAblauf::abmelden()
{
    vergessen(QPointer(this));
}

QCoro::Task<void> AnmeldeAblauf::schritt(QPointer<AnmeldeAblauf> selbst, QCoro::Task<void> aufruf,
                                         std::function<void(AnmeldeAblauf&)> danach)
{
    try {
        co_await std::move(aufruf);
    } catch (...) {
        if (selbst)
            selbst->scheitern(std::current_exception());
        co_return;
    }
    if (!selbst)
        co_return;
    danach(*selbst);
    selbst->m_laeuft = false;
    Q_EMIT selbst->zustandChanged();
}

QCoro::Task<void> AnmeldeAblauf::vergessen(QPointer<AnmeldeAblauf> selbst)
{
    std::exception_ptr fehler;
    try {
        // The calls stop using the tokens at once; the page shows a sign-out once the keychain has
        // removed them.
        auto abmeldung = VelmoraAPI::signOut();
        co_await std::move(abmeldung);
    } catch (...) {
        fehler = std::current_exception();
    }
    if (!selbst)
        co_return;
    // A sign-out that went through leaves the last error standing, as every other step does.
    if (fehler)
        selbst->m_fehler = wortung()(fehler);
    Q_EMIT selbst->zustandChanged();
}
