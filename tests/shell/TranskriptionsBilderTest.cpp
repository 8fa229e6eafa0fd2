// Pictures of the file-transcription window, for people to look at: each of its screens and the drop
// zone under a dragged file, as PNG files in the folder named by VELMORA_BILDER, else in the build
// folder's "bilder".
#include "Bilder.h"
#include "TranskriptionsFenster.h"

#include <QDir>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TranskriptionsBilderTest : public TranskriptionsFensterTest
{
protected:
    TranskriptionsBilderTest() { EXPECT_TRUE(QDir().mkpath(bilder::ordner())); }

    /// Writes the whole window (at twice its size) once it is drawn, the dots held still.
    void aufnehmen(const QString& name)
    {
        if (QQuickItem* schimmer = teil(u"schimmer"_s)) {
            schimmer->setProperty("laeuft", false);
            schimmer->setProperty("zeit", 100.3);
        }
        ASSERT_TRUE(teil(u"kopf"_s));
        const QImage bild = fenster->grabWindow();
        ASSERT_FALSE(bild.isNull());
        bilder::speichere(bild, u"transkription-"_s + name);
    }
};

const QByteArray abschrift =
    R"({"text":"Guten Morgen zusammen, schön, dass ihr alle da seid. Heute geht es um drei Dinge: den Stand der neuen Ausgabe, die Rückmeldungen aus dem Test mit den Pilotkunden und die Planung für das nächste Quartal.\n\nZum Stand: Die Übersetzung ist fertig, die Hilfeseiten fehlen noch. Anna kümmert sich bis Freitag darum, Jonas prüft danach die Verweise.\n\nDie Rückmeldungen waren überwiegend gut. Zwei Kunden wünschen sich einen Export nach Markdown, einer hatte Probleme beim Anmelden über den Firmen-Proxy. Das schauen wir uns am Donnerstag gemeinsam an.\n\nFür das nächste Quartal schlage ich vor, dass wir uns auf die Geschwindigkeit konzentrieren und die großen neuen Funktionen auf den Herbst verschieben."})"_ba;

} // namespace

TEST_F(TranskriptionsBilderTest, EveryScreenAndTheZoneUnderADraggedFile)
{
    m_config.cleanupEnabled = true;
    m_config.polishLevel = PolishLevel::standard;
    halteDenDienst();

    aufnehmen(u"ablage"_s);
    ziehe({QUrl::fromLocalFile(u"/tmp/Interview.mp3"_s)}, false);
    aufnehmen(u"ablage-ziehen"_s);
    wegziehen();

    GehalteneDatei gehalten(m_dateien.filePath(u"Teamrunde 14. März.m4a"_s));
    starte(gehalten.pfad());
    ASSERT_TRUE(wartetAuf(u"preparing"_s));
    aufnehmen(u"vorbereiten"_s);

    // 250 s: three pieces, the first one recognised.
    ASSERT_TRUE(gehalten.fuellen(tonBytes(250)));
    ASSERT_TRUE(m_peer.warteAufGehaltene(3, std::chrono::seconds(30)));
    aufnehmen(u"transkribieren-einen-moment"_s);
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"eins"})"_ba));
    ASSERT_TRUE(wartet([&] { return tr.phaseFertig() == 1 && tr.phaseGesamt() == 3; }));
    aufnehmen(u"transkribieren"_s);

    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"zwei"})"_ba));
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"drei"})"_ba));
    ASSERT_TRUE(wartetAuf(u"polishing"_s));
    aufnehmen(u"polieren"_s);

    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    m_peer.freigeben(0, PeerAntwort::json(200, abschrift));
    ASSERT_TRUE(wartetAuf(u"finished"_s));
    aufnehmen(u"ergebnis"_s);

    Dialogantwort scheitern(Dialogantwort::waehle(u"/proc/Teamrunde.txt"_s));
    klicke(u"sichern"_s);
    ASSERT_TRUE(scheitern.gesehen);
    ASSERT_TRUE(zeigt(u"speicherfehler"_s));
    aufnehmen(u"ergebnis-speicherfehler"_s);

    tr.reset();
    const QString kaputt = m_dateien.filePath(u"Notiz.mp4"_s);
    TempHome::write(kaputt, "kein Film");
    starte(kaputt);
    ASSERT_TRUE(wartetAuf(u"failed"_s));
    aufnehmen(u"fehlschlag"_s);
}
