// The agent answer of a take, typed follow-ups, and inserting or dismissing the answer.
#include "session/SessionController.h"

#include "core/DataStore.h"
#include "platform/Einfueger.h"
#include "session/Schnappschuss.h"

using namespace Qt::StringLiterals;

namespace {

ChatMessage nachricht(QString role, QString text)
{
    ChatMessage m;
    m.role = std::move(role);
    m.text = std::move(text);
    return m;
}

} // namespace

QCoro::Task<void> SessionController::agentAntwort(std::shared_ptr<Schnappschuss> take, QString command, QString raw)
{
    QPointer<SessionController> selbst(this);
    const QList<VelmoraAPI::Nachricht> gespraech = m_agentConversation;
    QString antwort;
    std::exception_ptr fehler;
    try {
        QCoro::Task<QString> anfrage = take->cleaner->agent(command, gespraech, take->appName);
        antwort = co_await anfrage;
    } catch (...) {
        fehler = std::current_exception();
    }
    if (!selbst || !aktuell(*take))
        co_return;
    if (fehler) {
        fehlschlag(*take, fehler);
        co_return;
    }
    m_agentConversation.append({u"user"_s, command});
    m_agentConversation.append({u"assistant"_s, antwort});
    QList<ChatMessage> chat = m_chat;
    chat.append(nachricht(u"user"_s, command));
    chat.append(nachricht(u"assistant"_s, antwort));
    setChat(std::move(chat));
    setAgentText(antwort);
    historie(*take, raw, antwort, u"agent"_s);
    setState(SessionState::agentResult());
}

void SessionController::dismissAgent()
{
    ++m_chatNummer;
    m_agentConversation.clear();
    setAgentText({});
    setChat({});
    setState(SessionState::idle());
}

void SessionController::insertAgentResult()
{
    const AppConfig einstellungen = config();
    const QString text = m_agentText;
    const std::optional<Anwendung> ziel = m_targetApp;
    dismissAgent();
    if (!m_u.einfueger)
        return;
    auto einsetzen = [einfueger = m_u.einfueger, text, restore = einstellungen.clipboardRestore] {
        const bool autoPaste = true;
        [](std::shared_ptr<Einfueger> einfueger, QString text, ClipboardRestore restore,
           bool autoPaste) -> QCoro::Task<void> {
            QCoro::Task<Einfuegeergebnis> einfuegen = einfueger->insert(text, restore, autoPaste);
            co_await einfuegen;
        }(einfueger, text, restore, autoPaste);
    };
    if (!ziel || !m_u.vordergrund || m_u.vordergrund->istAktiv(*ziel)) {
        einsetzen();
        return;
    }
    m_u.vordergrund->aktiviere(*ziel);
    sobaldVorne(*ziel, std::move(einsetzen));
}

void SessionController::sobaldVorne(Anwendung ziel, std::function<void()> danach,
                                    std::optional<Zeitgeber::Dauer> beginn)
{
    const Zeitgeber::Dauer seit = beginn.value_or(m_u.zeit->jetzt());
    nachSekunden(beginn ? aktivierungTakt : aktivierungPause, [this, ziel = std::move(ziel), danach = std::move(danach),
                                                               seit]() mutable {
        if (sekundenSeit(seit) >= aktivierungSpaetestens || !m_u.vordergrund || m_u.vordergrund->istAktiv(ziel))
            danach();
        else
            sobaldVorne(std::move(ziel), std::move(danach), seit);
    });
}

void SessionController::sendChat(const QString& eingabe)
{
    const QString text = eingabe.trimmed();
    if (text.isEmpty() || m_state.ist(SessionState::Art::processing))
        return;
    const AppConfig einstellungen = config();
    std::shared_ptr<DataStore> eigener;
    Cleaner cleaner = neuerCleaner(einstellungen, eigener);
    const QString appName = m_targetAppName;

    QList<ChatMessage> chat = m_chat;
    chat.append(nachricht(u"user"_s, text));
    setChat(std::move(chat));
    m_agentConversation.append({u"user"_s, text});
    // The follow-up is processing of its own: the watchdog of the take before it has no say over it.
    ++m_verarbeitungsNummer;
    setState(SessionState::processing(SessionMode::agent));
    const quint64 chatNummer = ++m_chatNummer;
    // It has a time limit of its own, after which its answer belongs to nothing on screen.
    nachSekunden(chatFrist, [this, chatNummer] {
        if (m_chatNummer != chatNummer || !m_state.ist(SessionState::Art::processing))
            return;
        ++m_chatNummer;
        QList<ChatMessage> chat = m_chat;
        chat.append(nachricht(u"assistant"_s, u"\u26A0\uFE0F Keine Antwort erhalten — bitte nochmal fragen."_s));
        setChat(std::move(chat));
        setState(SessionState::agentResult());
    });
    chatAntwort(chatNummer, std::move(cleaner), text, appName, std::move(eigener));
}

QCoro::Task<void> SessionController::chatAntwort(quint64 chatNummer, Cleaner cleaner, QString text, QString appName,
                                                 std::shared_ptr<DataStore> eigenerStore)
{
    QPointer<SessionController> selbst(this);
    // The turn just added is the command; the conversation is what came before it.
    QList<VelmoraAPI::Nachricht> gespraech = m_agentConversation;
    if (!gespraech.isEmpty())
        gespraech.removeLast();
    QString antwort;
    std::optional<QString> fehler;
    try {
        QCoro::Task<QString> anfrage = cleaner.agent(text, gespraech, appName);
        antwort = co_await anfrage;
    } catch (const ::Fehler& f) {
        fehler = f.beschreibung();
    } catch (...) {
        fehler = u"Unbekannter Fehler"_s;
    }
    // Dismissed, or another take began meanwhile: the answer belongs to nothing on screen.
    if (!selbst || m_chatNummer != chatNummer || !m_state.ist(SessionState::Art::processing))
        co_return;
    QList<ChatMessage> chat = m_chat;
    if (fehler) {
        chat.append(nachricht(u"assistant"_s, u"\u26A0\uFE0F "_s + *fehler));
    } else {
        m_agentConversation.append({u"assistant"_s, antwort});
        chat.append(nachricht(u"assistant"_s, antwort));
        setAgentText(antwort);
    }
    setChat(std::move(chat));
    setState(SessionState::agentResult());
    (void)eigenerStore;
}
