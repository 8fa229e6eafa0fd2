// The note windows in the real program under a window manager: Alt+M maps one window of 620 × 560
// (a second Alt+M replaces it), own notes typed into it survive quitting through the tray menu
// together with the note-taker's title; it stays above another program's window raised after it;
// with "mitschreiber.fenster" off, no window. Alt+S and the idle bar's notes button map the
// scratch-note window of 420 × 380, above a window raised later; what is typed there survives a
// close by the window manager and quitting, also after a second Alt+S before typing; with
// "zettel.verhalten" "neu" every Alt+S makes a note.
#include "LaufendesVelmora.h"

#include "core/UserDefaults.h"
#include "support/FremdesFenster.h"
#include "support/TempHome.h"
#include "support/WebPeer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include <utility>
#include <vector>

#include "support/XSicht.h"

using namespace Qt::StringLiterals;

namespace {

QJsonArray notizFensterNotizen(const TempHome& home)
{
    return QJsonDocument::fromJson(TempHome::read(home.data(u"notizen.json"_s))).array();
}

LaufendesVelmora::Optionen notizFensterOptionen(const QUrl& dienst)
{
    return LaufendesVelmora::Optionen{
        .einstellungen = {{u"onboardingDone"_s, true},
                          {u"language"_s, u"de"_s},
                          {u"playSounds"_s, false},
                          {u"duckAudio"_s, u"off"_s},
                          {u"launchAtLogin"_s, false}},
        .dienst = dienst,
    };
}

void altM()
{
    QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN),
                      {u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"m"_s, u"loslasse"_s, u"Alt_L"_s});
}

void altS()
{
    QProcess::execute(QStringLiteral(VELMORA_XTEST_TASTEN),
                      {u"druecke"_s, u"Alt_L"_s, u"tippe"_s, u"s"_s, u"loslasse"_s, u"Alt_L"_s});
}

/// The program's mapped windows of this size (the meeting-note window's unless said).
QList<QRect> notizFenster(const LaufendesVelmora& velmora, QSize groesse = QSize(620, 560))
{
    QList<QRect> passend;
    for (const QRect& r : velmora.sichtbareFenster()) {
        if (r.size() == groesse)
            passend.append(r);
    }
    return passend;
}

const QSize zettelGroesse(420, 380);

/// The stored notes of this kind.
QJsonArray notizenDerArt(const TempHome& home, const QString& art)
{
    QJsonArray passend;
    for (const QJsonValue& n : notizFensterNotizen(home)) {
        if (n.toObject().value(u"art"_s).toString() == art)
            passend.append(n);
    }
    return passend;
}

void xdotool(const QStringList& argumente)
{
    EXPECT_EQ(QProcess::execute(u"xdotool"_s, argumente), 0) << argumente.join(u' ').toStdString();
}

/// Where the window manager stacks the client windows, bottom first: the place of `fremdes`, and
/// that of the program's window of this size (-1 for one not listed); with its window id.
struct Stapel {
    int fremder = -1;
    int notiz = -1;
    unsigned long notizFenster = 0;
};
Stapel notizFensterStapel(quint64 fremdes, qint64 pid, QSize groesse)
{
    Stapel stapelPlaetze;
    const XSicht x;
    if (!x.verbunden())
        return stapelPlaetze;
    const std::vector<unsigned long> stapel = x.lese(x.wurzel(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    for (int i = 0; i < int(stapel.size()); ++i) {
        const Window w = stapel[size_t(i)];
        if (w == fremdes)
            stapelPlaetze.fremder = i;
        XWindowAttributes attribute;
        const std::vector<unsigned long> wessen = x.lese(w, "_NET_WM_PID", XA_CARDINAL);
        if (!wessen.empty() && qint64(wessen.front()) == pid && XGetWindowAttributes(x.display(), w, &attribute) &&
            attribute.map_state == IsViewable && attribute.width == groesse.width() &&
            attribute.height == groesse.height()) {
            stapelPlaetze.notiz = i;
            stapelPlaetze.notizFenster = w;
        }
    }
    return stapelPlaetze;
}

std::pair<int, int> notizFensterStapelplaetze(quint64 fremdes, qint64 pid)
{
    const Stapel s = notizFensterStapel(fremdes, pid, QSize(620, 560));
    return {s.fremder, s.notiz};
}

/// Clicks at (x, y) once the window manager let the click through to the program and gave it the focus.
void klicke(const LaufendesVelmora& velmora, int x, int y)
{
    xdotool({u"mousemove"_s, QString::number(x), QString::number(y), u"click"_s, u"1"_s});
    EXPECT_TRUE(XSicht().fenstermanagerHatAufgeholt());
    EXPECT_TRUE(QTest::qWaitFor([&] { return velmora.hatFokus(); }, 60000));
}

/// Types `text` and waits until the program's window `fenster` has read every key.
void tippe(unsigned long fenster, const QString& text)
{
    xdotool({u"type"_s, u"--delay"_s, u"20"_s, text});
    EXPECT_TRUE(XSicht().hatAufgeholt(fenster));
}

/// "Meine Gedanken" in the meeting-note window, then "Budget klaeren" typed into its editor.
void gedankenTippen(const LaufendesVelmora& velmora)
{
    const QList<QRect> fenster = notizFenster(velmora);
    ASSERT_EQ(fenster.size(), 1);
    const QRect r = fenster.first();
    klicke(velmora, r.x() + 177, r.y() + 127);
    klicke(velmora, r.x() + 310, r.y() + 240);
    tippe(notizFensterStapel(0, velmora.pid(), r.size()).notizFenster, u"Budget klaeren"_s);
}

/// Types `text` at the end of the scratch-note window's text (a click below it puts the cursor there).
void zettelTippen(const LaufendesVelmora& velmora, const QString& text)
{
    const QList<QRect> fenster = notizFenster(velmora, zettelGroesse);
    ASSERT_EQ(fenster.size(), 1);
    const QRect r = fenster.first();
    // Each click lands 40 px beside the one before: two in quick succession at one place would be
    // a double click, which selects the word there for the typing to replace.
    static int naechste = 0;
    klicke(velmora, r.x() + 190 + 40 * (naechste++ % 2), r.y() + 300);
    tippe(notizFensterStapel(0, velmora.pid(), zettelGroesse).notizFenster, text);
}

} // namespace

/// A test home, the loopback service holding every piece, and the program started on them.
class NotizFensterStrasse : public ::testing::Test
{
protected:
    NotizFensterStrasse() { peer.antworteImmer(u"/api/transcribe"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten)); }

    /// Starts the program; true once its tray item and its idle bar are up.
    bool starte()
    {
        velmora = std::make_unique<LaufendesVelmora>(notizFensterOptionen(peer.basis()));
        return !velmora->trayEintrag().isEmpty() &&
               QTest::qWaitFor([&] { return !velmora->sichtbareFenster().isEmpty(); }, 60000);
    }
    /// The one stored note, once the program ended cleanly; none else.
    std::optional<QJsonObject> einzigeNotizNachDemEnde()
    {
        if (!velmora->endetSauber())
            return std::nullopt;
        const QJsonArray danach = notizFensterNotizen(home);
        return danach.size() == 1 ? std::optional(danach.first().toObject()) : std::nullopt;
    }

    const TempHome home;
    WebPeer peer;
    std::unique_ptr<LaufendesVelmora> velmora;
};

TEST_F(NotizFensterStrasse, AltMOpensOneWindowWhoseNotesQuittingKeeps)
{
    ASSERT_TRUE(starte());
    altM();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora).size() == 1; }, 60000))
        << velmora->sichtbareFenster().size() << " windows";
    // Asked again while it records: the same note, in one window.
    altM();
    QTest::qWait(1000);
    ASSERT_EQ(notizFenster(*velmora).size(), 1);
    ASSERT_EQ(notizFensterNotizen(home).size(), 1);

    gedankenTippen(*velmora);
    ASSERT_TRUE(velmora->klicke(u"Velmora beenden"_s));
    const std::optional<QJsonObject> notiz = einzigeNotizNachDemEnde();
    ASSERT_TRUE(notiz);
    EXPECT_EQ(notiz->value(u"gedanken"_s).toString(), u"Budget klaeren"_s);
    EXPECT_TRUE(notiz->value(u"titel"_s).toString().startsWith(u"Meeting am "_s))
        << notiz->value(u"titel"_s).toString().toStdString();
}

TEST_F(NotizFensterStrasse, LogoutQuitsAsTheMenuDoesAndKeepsTheNotes)
{
    ASSERT_TRUE(starte());
    altM();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora).size() == 1; }, 60000));
    gedankenTippen(*velmora);
    velmora->prozess().terminate();
    const std::optional<QJsonObject> notiz = einzigeNotizNachDemEnde();
    ASSERT_TRUE(notiz);
    EXPECT_EQ(notiz->value(u"gedanken"_s).toString(), u"Budget klaeren"_s);
}

TEST_F(NotizFensterStrasse, StaysAboveAWindowRaisedAfterIt)
{
    ASSERT_TRUE(starte());
    altM();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora).size() == 1; }, 60000));

    // Another program's window, shown, clicked into and raised after the note window opened.
    FremdesFenster fremdes;
    ASSERT_NE(fremdes.fenster(), 0u);
    ASSERT_TRUE(fremdes.nimmtTasten());
    xdotool({u"windowactivate"_s, u"--sync"_s, QString::number(fremdes.fenster())});
    xdotool({u"windowraise"_s, QString::number(fremdes.fenster())});
    QTest::qWait(500);

    const auto [fremderPlatz, notizPlatz] = notizFensterStapelplaetze(fremdes.fenster(), velmora->pid());
    ASSERT_GE(fremderPlatz, 0);
    ASSERT_GE(notizPlatz, 0);
    EXPECT_GT(notizPlatz, fremderPlatz) << "the note window lies below the window raised after it";
    EXPECT_EQ(notizFenster(*velmora).size(), 1);
    ASSERT_TRUE(velmora->klicke(u"Velmora beenden"_s));
    EXPECT_TRUE(velmora->endetSauber());
}

TEST_F(NotizFensterStrasse, WithTheWindowSwitchedOffAltMOnlyRecords)
{
    UserDefaults(UserDefaults::standardPath()).setzen(DefaultsKey::mitschreiberFenster, false);
    ASSERT_TRUE(starte());
    altM();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFensterNotizen(home).size() == 1; }, 60000));
    QTest::qWait(1000);
    EXPECT_TRUE(notizFenster(*velmora).isEmpty());
    ASSERT_TRUE(velmora->klicke(u"Velmora beenden"_s));
    EXPECT_TRUE(velmora->endetSauber());
}

TEST_F(NotizFensterStrasse, AltSMakesAScratchNoteInOneWindowAboveAWindowRaisedLater)
{
    ASSERT_TRUE(starte());
    altS();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora, zettelGroesse).size() == 1; }, 60000))
        << velmora->sichtbareFenster().size() << " windows";
    // The notes file is written in the background, after the window may show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizenDerArt(home, u"zettel"_s).size() == 1; }, 60000));

    FremdesFenster fremdes;
    ASSERT_NE(fremdes.fenster(), 0u);
    ASSERT_TRUE(fremdes.nimmtTasten());
    xdotool({u"windowactivate"_s, u"--sync"_s, QString::number(fremdes.fenster())});
    xdotool({u"windowraise"_s, QString::number(fremdes.fenster())});
    QTest::qWait(500);
    const Stapel stapel = notizFensterStapel(fremdes.fenster(), velmora->pid(), zettelGroesse);
    ASSERT_GE(stapel.fremder, 0);
    ASSERT_GE(stapel.notiz, 0);
    EXPECT_GT(stapel.notiz, stapel.fremder) << "the scratch-note window lies below the window raised after it";
    ASSERT_TRUE(velmora->klicke(u"Velmora beenden"_s));
    EXPECT_TRUE(velmora->endetSauber());
}

TEST_F(NotizFensterStrasse, ScratchTextSurvivesTheWindowManagersCloseAndQuitting)
{
    ASSERT_TRUE(starte());
    altS();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora, zettelGroesse).size() == 1; }, 60000));
    zettelTippen(*velmora, u"Milch"_s);

    const Stapel stapel = notizFensterStapel(0, velmora->pid(), zettelGroesse);
    ASSERT_NE(stapel.notizFenster, 0u);
    XSicht().schliesse(stapel.notizFenster);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora, zettelGroesse).isEmpty(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QJsonArray zettel = notizenDerArt(home, u"zettel"_s);
            return zettel.size() == 1 && zettel.first()[u"gedanken"_s].toString() == u"Milch"_s;
        },
        60000))
        << QJsonDocument(notizFensterNotizen(home)).toJson().toStdString();
    // No title typed: none stored ("Ohne Titel" is the field's placeholder only).
    EXPECT_EQ(notizenDerArt(home, u"zettel"_s).first()[u"titel"_s].toString(), QString());

    // Asked again: the same note, and what is typed now survives quitting.
    altS();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora, zettelGroesse).size() == 1; }, 60000));
    zettelTippen(*velmora, u" und Brot"_s);
    ASSERT_TRUE(velmora->klicke(u"Velmora beenden"_s));
    ASSERT_TRUE(velmora->endetSauber());
    const QJsonArray zettel = notizenDerArt(home, u"zettel"_s);
    ASSERT_EQ(zettel.size(), 1);
    EXPECT_EQ(zettel.first()[u"gedanken"_s].toString(), u"Milch und Brot"_s);
}

// The second Alt+S closes the first window, whose save removes its empty note, before it chooses
// the note to show: what is typed into the new window is kept.
TEST_F(NotizFensterStrasse, ASecondAltSBeforeTypingKeepsWhatIsTypedNext)
{
    ASSERT_TRUE(starte());
    altS();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora, zettelGroesse).size() == 1; }, 60000));
    const unsigned long erstes = notizFensterStapel(0, velmora->pid(), zettelGroesse).notizFenster;
    ASSERT_NE(erstes, 0u);
    altS();
    unsigned long zweites = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            zweites = notizFensterStapel(0, velmora->pid(), zettelGroesse).notizFenster;
            return zweites != 0 && zweites != erstes && notizFenster(*velmora, zettelGroesse).size() == 1;
        },
        60000));
    zettelTippen(*velmora, u"Milch"_s);
    XSicht().schliesse(zweites);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QJsonArray zettel = notizenDerArt(home, u"zettel"_s);
            return zettel.size() == 1 && zettel.first()[u"gedanken"_s].toString() == u"Milch"_s;
        },
        60000))
        << QJsonDocument(notizFensterNotizen(home)).toJson().toStdString();
}

TEST_F(NotizFensterStrasse, WithNeuEveryAltSMakesANewScratchNote)
{
    UserDefaults(UserDefaults::standardPath()).setzen(DefaultsKey::zettelVerhalten, u"neu"_s);
    ASSERT_TRUE(starte());
    altS();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora, zettelGroesse).size() == 1; }, 60000));
    zettelTippen(*velmora, u"Erster"_s);
    altS();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizenDerArt(home, u"zettel"_s).size() == 2; }, 60000));
    QTest::qWait(500);
    EXPECT_EQ(notizFenster(*velmora, zettelGroesse).size(), 1);
    ASSERT_TRUE(velmora->klicke(u"Velmora beenden"_s));
    ASSERT_TRUE(velmora->endetSauber());
    // The second, left empty, went at quitting; the first kept its text.
    const QJsonArray zettel = notizenDerArt(home, u"zettel"_s);
    ASSERT_EQ(zettel.size(), 1);
    EXPECT_EQ(zettel.first()[u"gedanken"_s].toString(), u"Erster"_s);
}

TEST_F(NotizFensterStrasse, TheIdleBarsNotesButtonOpensTheScratchNoteWindow)
{
    ASSERT_TRUE(starte());
    // The idle bar: the program's smallest window. Hovered, it unfolds its buttons; the notes
    // button is the last one.
    const auto leiste = [&] {
        QRect kleinste;
        for (const QRect& r : velmora->sichtbareFenster()) {
            if (kleinste.isNull() || r.width() * r.height() < kleinste.width() * kleinste.height())
                kleinste = r;
        }
        return kleinste;
    };
    // Once it holds still where it rests: a busy start may map the hub before it, or place it anew.
    QRect zu;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect vorher = leiste();
            QTest::qWait(300);
            zu = leiste();
            return !zu.isNull() && zu == vorher && zu.height() < 100 && velmora->sichtbareFenster().size() >= 2;
        },
        60000))
        << velmora->sichtbareFenster().size() << " windows, the smallest " << zu.width() << "x" << zu.height();
    xdotool({u"mousemove"_s, QString::number(zu.center().x()), QString::number(zu.center().y())});
    // Unfolded once its width holds still.
    QRect offen = zu;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect vorher = leiste();
            QTest::qWait(400);
            offen = leiste();
            return offen.width() > zu.width() + 60 && offen == vorher;
        },
        60000));
    xdotool({u"mousemove"_s, QString::number(offen.right() - 12), QString::number(offen.center().y())});
    QTest::qWait(300);
    xdotool({u"click"_s, u"1"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return notizFenster(*velmora, zettelGroesse).size() == 1; }, 60000))
        << "bar " << offen.x() << "," << offen.y() << " " << offen.width() << "x" << offen.height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return notizenDerArt(home, u"zettel"_s).size() == 1; }, 60000));
    ASSERT_TRUE(velmora->klicke(u"Velmora beenden"_s));
    EXPECT_TRUE(velmora->endetSauber());
}
