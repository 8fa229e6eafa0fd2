#pragma once

// The dictation session driven through its key operations on a clock the test moves, with the
// real data store in a temporary folder, the real cleaner and the real web-service client against
// the loopback peer. Fakes stand in for the microphone, the frontmost application and the
// insertion; the sounds and the shell's cards are recorded.
#include "core/DataStore.h"
#include "platform/Einfueger.h"
#include "platform/Klaenge.h"
#include "service/DienstTest.h"
#include "session/Oberflaeche.h"
#include "session/SessionController.h"
#include "support/TestZeitgeber.h"

#include <QMutex>

#include <QWaitCondition>
#include <span>

inline void PrintTo(const SessionState& s, std::ostream* os)
{
    *os << s.artName().toStdString();
    if (!s.modusName().isEmpty())
        *os << "(" << s.modusName().toStdString() << ")";
    if (!s.meldung().isEmpty())
        *os << "(\"" << s.meldung().toStdString() << "\")";
}

/// The microphone: every engine the recorder makes shares this state; the test feeds the tap.
struct FakeMikrofon {
    QMutex schloss;
    Aufnahmegeraet::Abgriff abgriff;
    /// The engine whose tap `abgriff` is: as on a real input, an engine removes only its own, so an
    /// engine of a take given up that ends late leaves the next take's tap alone.
    const void* abgriffVon = nullptr;
    int startFehler = 0; ///< starts that fail before one succeeds
    int starts = 0;
    bool gesperrt = false;     ///< starts wait until `freigeben`
    bool wartet = false;       ///< a start waits for `freigeben` now
    bool stopGesperrt = false; ///< stops wait until `freigeben`
    QWaitCondition frei;
    int geraete = 0; ///< engines that exist now, also on an audio thread left behind

    void sperren();
    /// Stops of the input hang until `freigeben`, as a sound system that does not answer.
    void stopSperren();
    void freigeben();

    Aufnahmegeraet::Fabrik fabrik();
    /// Feeds `sekunden` of 16 kHz audio (loud speech or silence) through the tap, if one is installed.
    bool spiele(double sekunden, bool laut = true);
    /// Feeds these 16 kHz samples through the tap in blocks of 2048.
    bool spiele(std::span<const qint16> samples);
    bool laeuft();
    int geraeteDa();
};

class FakeVordergrund : public Vordergrund
{
public:
    std::optional<Anwendung> vorne() override { return m_vorne; }
    bool istAktiv(const Anwendung& a) override { return m_vorne && m_vorne->fenster == a.fenster; }
    void aktiviere(const Anwendung& a) override { aktiviert.append(a); }

    std::optional<Anwendung> m_vorne;
    QList<Anwendung> aktiviert;
};

struct Einfuegung {
    QString text;
    ClipboardRestore restore;
    bool autoPaste;
};

class FakeEinfueger : public Einfueger
{
public:
    /// Pastes when asked to, else leaves the text on the clipboard.
    QCoro::Task<Einfuegeergebnis> insert(QString text, ClipboardRestore restore, bool autoPaste) override;
    void sendeReturn() override { ++returns; }

    QList<Einfuegung> eingefuegt;
    int returns = 0;
};

class KlangProtokoll : public Klaenge
{
public:
    void spiele(Klang klang, double lautstaerke) override { gespielt.append({klang, lautstaerke}); }
    QList<std::pair<Klang, double>> gespielt;
};

class KartenProtokoll : public Oberflaeche
{
public:
    void zeigeFehler(const QString& satz) override { fehler.append(satz); }
    void zeigeUmformung(const QString& roh, const QString& fertig) override { umformungen.append({roh, fertig}); }
    QStringList fehler;
    QList<std::pair<QString, QString>> umformungen;
};

class SitzungTest : public DienstTest
{
public:
    /// With the fake microphone, or with `echtesMikrofon` and `ausgabe` of the sound server.
    explicit SitzungTest(Aufnahmegeraet::Fabrik echtesMikrofon = {}, std::shared_ptr<Ausgabe> ausgabe = {});
    ~SitzungTest() override;

    /// Makes a new controller with the current settings (its warm-up reads their language).
    void baueSitzung();

    /// Turns the event loop until `bedingung` holds (at most 60 s of real time, a safety net only).
    bool warteBis(const std::function<bool()>& bedingung);
    /// Presses the hold hotkey, waits until the microphone really runs and speaks 0.6 s into it.
    void nimmAuf(SessionMode mode = SessionMode::dictate);
    /// Waits until the state is no longer `processing`.
    bool warteAufEnde();
    /// Waits until no request of the program is on its way: a late answer the peer let go has then
    /// been read and handled, or dropped.
    bool netzRuhig();
    /// An agent take the service hears as `frage` and the language model answers with `antwort`;
    /// whether it ended, with the answer shown.
    bool agentAntwort(const char* frage, const char* antwort);
    SessionState state() const { return sitzung->state(); }
    QList<Klang> klaenge() const;

    std::shared_ptr<TestZeitgeber> zeit = std::make_shared<TestZeitgeber>();
    FakeMikrofon mikrofon;
    std::shared_ptr<FakeVordergrund> vordergrund = std::make_shared<FakeVordergrund>();
    std::shared_ptr<FakeEinfueger> einfueger = std::make_shared<FakeEinfueger>();
    std::shared_ptr<KlangProtokoll> klangProtokoll = std::make_shared<KlangProtokoll>();
    std::shared_ptr<KartenProtokoll> karten = std::make_shared<KartenProtokoll>();
    AppConfig einstellungen;
    Aufnahmegeraet::Fabrik mikrofonFabrik;
    std::shared_ptr<Ausgabe> ausgabe;
    std::unique_ptr<DataStore> store;
    std::unique_ptr<SessionController> sitzung;
    Anwendung editor{QStringLiteral("Kate"), QStringLiteral("org.kde.kate"), 4242, 77};

    /// The loopback web service.
    WebPeer& peer() { return m_peer; }
};
