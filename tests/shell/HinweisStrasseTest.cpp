// What the program says where it used to say nothing or the wrong thing, in the real program: a
// button whose program (a browser, the sound settings) cannot be started says so on the error card;
// the microphone row names the input in use; on a desktop without a tray the setup's last step
// says where the program is; quitting while the setup shows its practice step is quiet.
#include "FensterStrasse.h"

#include "support/WebPeer.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

/// The sound server's name for its default input, as its own tool reads it.
QString standardEingang()
{
    QProcess pactl;
    pactl.start(u"pactl"_s, {u"get-default-source"_s});
    pactl.waitForFinished(10000);
    const QString name = QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
    QProcess liste;
    liste.setProcessEnvironment([] {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(u"LC_ALL"_s, u"C"_s);
        return u;
    }());
    liste.start(u"pactl"_s, {u"list"_s, u"sources"_s});
    liste.waitForFinished(10000);
    bool gefunden = false;
    for (const QString& zeile : QString::fromUtf8(liste.readAllStandardOutput()).split(u'\n')) {
        const QString z = zeile.trimmed();
        if (z.startsWith(u"Name: "_s))
            gefunden = z.mid(6) == name;
        else if (gefunden && z.startsWith(u"Description: "_s))
            return z.mid(13);
    }
    return {};
}

class HinweisStrasse : public FensterStrasse
{
protected:
    /// A PATH without any program: neither a browser nor a settings program can be started.
    QTemporaryDir leererPfad;
};

} // namespace

TEST_F(HinweisStrasse, ButtonsWhoseProgramCannotStartSayWhyAndTheMicrophoneRowNamesTheInput)
{
    ASSERT_TRUE(leererPfad.isValid());
    WebPeer peer;
    ASSERT_TRUE(starte({.umgebung = {{u"PATH"_s, leererPfad.path()}}, .einstellungen = eingerichtet(), .dienst = peer.basis()}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(hubGroesse).has_value(); }, 60000));

    klicke(u"Hilfe"_s);
    ASSERT_TRUE(warteAuf(u"label"_s, u"Nicht geöffnet"_s)) << baum();
    bool nennt = false;
    for (const Vorleser::Element& e : vorleser->sichtbare())
        nennt = nennt || (e.rolle == u"label"_s && e.name.startsWith(u"Kein Browser gefunden."_s));
    EXPECT_TRUE(nennt) << baum();
    klicke(u"Verstanden"_s);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !zeigt(u"label"_s, u"Nicht geöffnet"_s); }, 60000));

    // The settings' general page: the microphone row, and its "Ändern".
    klicke(u"Einstellungen"_s);
    const QString eingang = standardEingang();
    ASSERT_FALSE(eingang.isEmpty());
    EXPECT_TRUE(warteAuf(u"label"_s, eingang)) << eingang.toStdString() << "\n" << baum();
    EXPECT_FALSE(zeigt(u"label"_s, u"Eingebautes Mikrofon (empfohlen)"_s));
    const auto aendern = [&] {
        std::optional<Vorleser::Element> zweites;
        int n = 0;
        for (const Vorleser::Element& e : vorleser->sichtbare())
            if (e.rolle == u"push button"_s && e.name == u"Ändern"_s && ++n == 2)
                zweites = e;
        return zweites;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return aendern().has_value(); }, 60000)) << baum();
    LaufendesVelmora::zeigerKlick(aendern()->ort.center());
    ASSERT_TRUE(warteAuf(u"label"_s, u"Nicht geöffnet"_s)) << baum();
    nennt = false;
    for (const Vorleser::Element& e : vorleser->sichtbare())
        nennt = nennt || (e.rolle == u"label"_s && e.name.startsWith(u"Keine Toneinstellungen gefunden."_s));
    EXPECT_TRUE(nennt) << baum();
}

TEST_F(HinweisStrasse, WithoutATrayTheSetupsLastStepNamesTheIdleBarAndQuittingAtThePracticeIsQuiet)
{
    ASSERT_TRUE(starte({.einstellungen = eingerichtet(), .trayHost = false}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(hubGroesse).has_value(); }, 60000));
    klicke(u"Rundgang starten"_s);
    klicke(u"Später üben — erst mal weiter"_s);
    klicke(u"Weiter"_s);
    ASSERT_TRUE(warteAuf(u"push button"_s, u"Loslegen"_s)) << baum();
    bool leiste = false;
    for (const Vorleser::Element& e : vorleser->sichtbare()) {
        if (e.rolle != u"label"_s || !e.name.startsWith(u"Velmora lebt"_s))
            continue;
        EXPECT_FALSE(e.name.contains(u"Infobereich"_s)) << e.name.toStdString();
        leiste = e.name.contains(u"Rechtsklick"_s);
    }
    EXPECT_TRUE(leiste) << baum();

    // Back at the practice step, the program is quit.
    klicke(u"Zurück"_s);
    ASSERT_TRUE(warteAuf(u"push button"_s, u"Weiter"_s)) << baum();
    klicke(u"Zurück"_s);
    ASSERT_TRUE(warteAuf(u"push button"_s, u"Später üben — erst mal weiter"_s)) << baum();
    const LaufendesVelmora::Lauf lauf = velmora->weitererStart({u"--beenden"_s});
    EXPECT_EQ(lauf.code, 0) << lauf.fehlerausgabe.toStdString();
    ASSERT_TRUE(velmora->endetSauber());
    EXPECT_FALSE(velmora->fehlerausgabe().contains(u"TypeError"_s)) << velmora->fehlerausgabe().toStdString();
    EXPECT_FALSE(velmora->fehlerausgabe().contains(u"ProbeSchritt"_s)) << velmora->fehlerausgabe().toStdString();
}
