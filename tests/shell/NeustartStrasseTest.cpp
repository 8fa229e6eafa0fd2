// An update's restart in the real program run as an AppImage, under a window manager: the dialog's
// "Jetzt installieren" puts the signed new build from the loopback feed in place of the AppImage,
// "Neu starten" quits the program, and the new build starts only once the old program has ended:
// with everything written that the old one wrote at quitting, and the name on the bus free.
#include "FensterStrasse.h"

#include "support/Updatefeed.h"
#include "support/WebPeer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

/// The "new build": a script that notes, as it starts, whether the old program (process `alt`) is
/// still there (the state letter of /proc/<pid>/stat; "weg" when gone), whether the program's name
/// on the bus has an owner, and what the notes file holds; `fertig` last.
QByteArray neuerBau(const QString& bericht, qint64 alt, const QString& notizen)
{
    return (uR"sh(#!/bin/sh
bericht='%1'
zustand=$(sed 's/.*) //' /proc/%2/stat 2>/dev/null | cut -c1)
echo "${zustand:-weg}" > "$bericht/zustand"
dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:io.velmora.Velmora > "$bericht/name" 2>&1
cp '%3' "$bericht/notizen.json"
echo fertig > "$bericht/fertig"
)sh"_s.arg(bericht, QString::number(alt), notizen))
        .toUtf8();
}

using NeustartStrasse = FensterStrasse;

} // namespace

TEST_F(NeustartStrasse, TheNewBuildStartsOnceTheOldProgramHasWrittenEverythingAndEnded)
{
    WebPeer peer;
    const updatefeed::Schluesselpaar schluessel;
    // The old file's mode goes to the new build: executable.
    const QString appimage = home.dataHome() + u"/Velmora-x86_64.AppImage"_s;
    TempHome::write(appimage, "alt");
    ASSERT_TRUE(QFile::setPermissions(appimage, QFile::permissions(appimage) | QFileDevice::ExeOwner));
    const QString ini = home.dataHome() + u"/installation.ini"_s;
    TempHome::write(ini, "[aktualisierung]\nfeed=" + peer.basis().toString().toUtf8()
                             + "/feed.json\nschluessel=" + schluessel.oeffentlich.toBase64() + "\n");
    ASSERT_TRUE(starte(
        {.umgebung = {{u"APPIMAGE"_s, appimage}, {u"VELMORA_INSTALLATION"_s, ini}}, .einstellungen = eingerichtet()}));
    // The look after the launch finds no feed yet, and says nothing.
    ASSERT_TRUE(peer.warteAufAnfragen(1));

    // A change the old program writes only as it quits: the title typed into a scratch note.
    const LaufendesVelmora::Lauf zettel = velmora->weitererStart({u"--zettel"_s});
    ASSERT_EQ(zettel.code, 0) << zettel.fehlerausgabe.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return velmora->aktivesFenster() == fenster(zettelGroesse); }, 60000))
        << baum();
    tippe(u"Einkauf"_s);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const QList<Vorleser::Element> alle = vorleser->sichtbare();
            return std::ranges::any_of(alle, [this](const Vorleser::Element& e) {
                return e.rolle == u"text"_s && vorleser->text(e) == u"Einkauf"_s;
            });
        },
        60000))
        << baum();

    // The user moves the note aside, off the middle of the screen where the dialog opens.
    ASSERT_EQ(QProcess::execute(u"xdotool"_s,
                                {u"search"_s, u"--name"_s, u"^Notizzettel$"_s, u"windowmove"_s, u"0"_s, u"0"_s}),
              0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster(zettelGroesse).value_or(QRect()).right() < 500; }, 60000));

    // Then the new build is offered, installed and restarted into.
    const QString bericht = home.dataHome() + u"/bericht"_s;
    ASSERT_TRUE(QDir().mkpath(bericht));
    const QByteArray bau = neuerBau(bericht, velmora->pid(), home.data(u"notizen.json"_s));
    peer.antworteImmer(
        u"/feed.json"_s,
        PeerAntwort::json(200, updatefeed::json({u"2.0.0"_s, peer.basis().toString() + u"/v.AppImage"_s, bau.size(),
                                                 QCryptographicHash::hash(bau, QCryptographicHash::Sha256).toHex()},
                                                schluessel.geheim)));
    peer.antworteImmer(u"/v.AppImage"_s, PeerAntwort::roh(200, bau));
    ASSERT_TRUE(velmora->klicke(u"Nach Updates suchen …"_s));
    klicke(u"Jetzt installieren"_s);
    klicke(u"Neu starten"_s);
    EXPECT_TRUE(velmora->endetSauber()) << velmora->fehlerausgabe().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(bericht + u"/fertig"_s); }, 60000))
        << "the new build did not start";

    // The old process had ended (one its parent has not collected yet has ended too), and let go
    // of the name.
    const QByteArray zustand = TempHome::read(bericht + u"/zustand"_s).trimmed();
    EXPECT_TRUE(zustand == "weg" || zustand == "Z") << "the old program still ran: " << zustand.toStdString();
    EXPECT_TRUE(TempHome::read(bericht + u"/name"_s).contains("boolean false"))
        << TempHome::read(bericht + u"/name"_s).toStdString();
    // The new build found what the old one wrote as it quit.
    const QJsonArray notizen = QJsonDocument::fromJson(TempHome::read(bericht + u"/notizen.json"_s)).array();
    EXPECT_TRUE(std::ranges::any_of(notizen, [](const QJsonValue& n) {
        return n[u"art"_s].toString() == u"zettel"_s && n[u"titel"_s].toString() == u"Einkauf"_s;
    })) << TempHome::read(bericht + u"/notizen.json"_s).toStdString();
}
