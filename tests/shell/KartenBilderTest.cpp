// Pictures of the error card and the change preview card as they stand on the screen, for people
// to look at: PNG files in the folder named by VELMORA_BILDER, else in the build folder's "bilder".
#include "Bilder.h"
#include "core/Beiseite.h"
#include "shell/Angebotsplatz.h"
#include "shell/Fehlerkarte.h"
#include "shell/FloatingPanel.h"
#include "shell/Umformschau.h"
#include "support/TempHome.h"

#include <QDir>
#include <QPainter>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// The card's window as drawn, on a desktop-grey ground with a margin, as `name`.png.
void aufnehmen(FloatingPanel* panel, const QString& name)
{
    ASSERT_TRUE(panel) << name.toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    ASSERT_TRUE(QQuickTest::qWaitForPolish(panel));
    QImage karte = panel->grabWindow();
    const qreal dpr = panel->devicePixelRatio();
    const int rand = qRound(16 * dpr);
    QImage bild(karte.size() + QSize(2 * rand, 2 * rand), QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(0x5B, 0x61, 0x70));
    QPainter maler(&bild);
    maler.drawImage(QPoint(rand, rand), karte);
    maler.end();
    bilder::speichere(bild, name);
}

TEST(KartenBilder, ErrorCardsAndThePreview)
{
    const TempHome heim;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ASSERT_TRUE(QDir().mkpath(bilder::ordner()));
    std::printf("Bilder in %s\n", qPrintable(bilder::ordner()));

    Fehlerkarte::zeigen(u"Server nicht erreichbar"_s);
    aufnehmen(Fehlerkarte::panel(), u"fehlerkarte-netz"_s);
    Fehlerkarte::zeigen(u"Verarbeitung hing — Aufnahme liegt im Verlauf"_s);
    aufnehmen(Fehlerkarte::panel(), u"fehlerkarte-unbekannt"_s);
    // A message of a megabyte, as cut for the card.
    Fehlerkarte::zeigen(u"Die Umwandlung brach ab, bevor alles fertig war. "_s.repeated(21000));
    aufnehmen(Fehlerkarte::panel(), u"fehlerkarte-lang"_s);
    Fehlerkarte::zeigen(Beiseite::satz(QDir::homePath() + u"/.config/velmora/velmora.conf"_s,
                                       QDir::homePath() + u"/.config/velmora/velmora.unlesbar-20261216-101500.conf"_s));
    aufnehmen(Fehlerkarte::panel(), u"fehlerkarte-unlesbar"_s);
    Fehlerkarte::schliessen();

    Umformschau::zeigen(u"ähm also ich wollte sagen dass wir das treffen auf donnerstag verschieben und und dann "
                        u"die folien noch mal durchgehen bevor wir sie an den kunden schicken"_s,
                        u"Also, ich wollte sagen, dass wir das Treffen auf Donnerstag verschieben und dann die "
                        u"Folien noch einmal durchgehen, bevor wir sie an den Kunden schicken."_s);
    aufnehmen(Umformschau::panel(), u"umformschau"_s);
    Umformschau::panel()->inhalt()->setProperty("kopiert", true);
    aufnehmen(Umformschau::panel(), u"umformschau-kopiert"_s);
    Umformschau::schliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(KartenBilder, OfferCards)
{
    const TempHome heim;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ASSERT_TRUE(QDir().mkpath(bilder::ordner()));
    Angebotsplatz platz;
    platz.zeige(Angebot{u"Meeting erkannt"_s, u"Zoom"_s, u"video.fill"_s, QColor(74, 222, 128)}, {});
    aufnehmen(platz.panel(), u"angebot-anruf"_s);
    platz.zeige(Angebot{u"Gleich: Quartalsgespräch"_s, u"in 5 Minuten"_s, u"calendar"_s, QColor(250, 204, 21)}, {});
    aufnehmen(platz.panel(), u"angebot-kalender"_s);
    platz.zeige(Angebot{u"Gleich: Abstimmung der Jahresplanung mit allen Abteilungsleitungen und Gästen"_s,
                        u"in einer Minute"_s, u"calendar"_s, QColor(250, 204, 21)},
                {});
    aufnehmen(platz.panel(), u"angebot-lang"_s);
    platz.schliesse();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
