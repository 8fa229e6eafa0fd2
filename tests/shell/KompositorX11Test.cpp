// The overlays on a real desktop (openbox on an X server of these tests' own, its root painted one
// colour), without a compositing manager and with one (xcompmgr, started and stopped by the tests
// by its process id): the watch follows it, and every overlay shows the desktop's colour just
// inside its window's corners, cut to its rounded body without one and whole with one. A drag of
// the pill without one leaves the desktop visible around the dock fields. Screenshots of each go to
// the pictures' folder.
#include "Bilder.h"

#include "platform/linux/X11Kompositor.h"
#include "platform/linux/X11Schwebefenster.h"
#include "session/SitzungTest.h"
#include "shell/Fehlerkarte.h"
#include "shell/Kurzhilfe.h"
#include "shell/PanelController.h"
#include "shell/Umformschau.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "support/XSicht.h"

using namespace Qt::StringLiterals;

namespace {

/// The desktop's colour, found in no overlay.
const QColor schreibtischFarbe(0x3F, 0xA3, 0x4D);

bool istSchreibtisch(QRgb p)
{
    return qAbs(qRed(p) - schreibtischFarbe.red()) <= 2 && qAbs(qGreen(p) - schreibtischFarbe.green()) <= 2
           && qAbs(qBlue(p) - schreibtischFarbe.blue()) <= 2;
}

std::string farbe(QRgb p)
{
    return QColor(p).name().toStdString();
}

/// True when `bedingung` comes to hold within 60 s (the X server, its window manager and the
/// compositing manager answer in their own time).
bool wird(const std::function<bool()>& bedingung)
{
    return QTest::qWaitFor(bedingung, 60000);
}

/// The compositing manager, run by the test and stopped by its process id.
class Kompositionsmanager
{
public:
    ~Kompositionsmanager() { stoppe(); }

    bool starte()
    {
        m_prozess.setProgram(u"xcompmgr"_s);
        m_prozess.setProcessChannelMode(QProcess::ForwardedChannels);
        m_prozess.start();
        return m_prozess.waitForStarted();
    }
    void stoppe()
    {
        if (m_prozess.state() == QProcess::NotRunning)
            return;
        m_prozess.terminate();
        m_prozess.waitForFinished(5000);
    }

private:
    QProcess m_prozess;
};

class KompositorX11Test : public SitzungTest
{
public:
    KompositorX11Test()
    {
        // The X server's own background, and the wallpaper a compositing manager draws instead.
        EXPECT_EQ(QProcess::execute(u"xsetroot"_s, {u"-solid"_s, schreibtischFarbe.name()}), 0);
        Display* const d = x.display();
        m_tapete = XCreatePixmap(d, x.wurzel(), 1, 1, DefaultDepth(d, DefaultScreen(d)));
        GC stift = XCreateGC(d, m_tapete, 0, nullptr);
        XSetForeground(d, stift, schreibtischFarbe.rgb() & 0xFFFFFF);
        XFillRectangle(d, m_tapete, stift, 0, 0, 1, 1);
        XFreeGC(d, stift);
        XChangeProperty(d, x.wurzel(), x.atom("_XROOTPMAP_ID"), XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&m_tapete), 1);
        XSync(d, False);

        Schwebefenster::setzen(std::make_shared<X11Schwebefenster>());
        EXPECT_TRUE(QDir().mkpath(bilder::ordner()));
    }
    ~KompositorX11Test() override
    {
        Kurzhilfe::schliessen();
        Fehlerkarte::schliessen();
        Umformschau::schliessen();
        steuerung.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Kompositor::setzen(nullptr);
        Schwebefenster::setzen(nullptr);
        manager.stoppe();
        XFreePixmap(x.display(), m_tapete);
    }

    /// The program's watch of the compositing manager, made on first use, once it says `laeuft`.
    /// It starts with "composited": the first "none" is its answer.
    bool beobachte(bool laeuft)
    {
        if (!m_wache) {
            m_wache = std::make_shared<X11Kompositor>();
            Kompositor::setzen(m_wache);
        }
        return wird([laeuft] { return Kompositor::aktuell().laeuft() == laeuft; });
    }

    /// The screen where `panel` stands, with a margin, as the X server shows it.
    static QImage schirmUm(const QWindow& panel, int rand)
    {
        const QRect r = panel.geometry().adjusted(-rand, -rand, rand, rand);
        return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    }

    /// The pixels just inside the panel's corners show the desktop, and a point of its body shows
    /// the overlay; waits for the X server to show it so, then writes the picture `name`.
    void zeigtDenSchreibtischInDenEcken(FloatingPanel& panel, const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(panel.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        // A point inside the body: the middle of its largest piece.
        QRect stueck;
        for (const QRect& r : panel.umriss()) {
            if (r.width() * r.height() > stueck.width() * stueck.height())
                stueck = r;
        }
        ASSERT_FALSE(stueck.isEmpty()) << "no body marked";
        // A frame drawn after what the test set: the X server shows the view as it is now.
        int gezeichnet = 0;
        const auto zaehler = QObject::connect(&panel, &QQuickWindow::frameSwapped, &panel, [&] { ++gezeichnet; });
        panel.update();
        EXPECT_TRUE(wird([&] { return gezeichnet > 0; }));
        QObject::disconnect(zaehler);
        constexpr int rand = 8;
        const int w = panel.width(), h = panel.height();
        const QList<QPoint> ecken{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        QImage bild;
        const bool gezeigt = wird([&] {
            bild = schirmUm(panel, rand);
            if (istSchreibtisch(bild.pixel(stueck.center() + QPoint(rand, rand))))
                return false;
            return std::all_of(ecken.begin(), ecken.end(),
                               [&](QPoint e) { return istSchreibtisch(bild.pixel(e + QPoint(rand, rand))); });
        });
        bilder::speichere(bild, name);
        ASSERT_FALSE(bild.isNull());
        EXPECT_FALSE(istSchreibtisch(bild.pixel(stueck.center() + QPoint(rand, rand))))
            << "the overlay is not drawn at " << stueck.center().x() << ", " << stueck.center().y();
        for (const QPoint& e : ecken) {
            EXPECT_TRUE(istSchreibtisch(bild.pixel(e + QPoint(rand, rand))))
                << "corner " << e.x() << ", " << e.y() << " shows " << farbe(bild.pixel(e + QPoint(rand, rand)));
        }
        EXPECT_TRUE(gezeigt);
        // Cut to its body exactly when no compositing manager draws the transparent rest.
        EXPECT_EQ(panel.mask().isEmpty(), Kompositor::aktuell().laeuft());
    }

    /// Every overlay in turn: the idle bar folded and unfolded with a tooltip, the pill recording
    /// and asking "Stop?", the error card, the change preview card, the agent's answer.
    void jedesOverlay(const QString& vorsilbe)
    {
        steuerung = std::make_unique<PanelController>(
            sitzung.get(), [this] { return einstellungen; }, zeit);
        FloatingPanel& pill = steuerung->pillPanel();
        // As the program's start does: the bar's buttons follow its first frame.
        bool danach = false;
        steuerung->nachDemErstenBild([&danach] { danach = true; });
        steuerung->leisteNeuAusrichten();
        ASSERT_TRUE(wird([&danach] { return danach; }));
        zeigtDenSchreibtischInDenEcken(pill, vorsilbe + u"leiste"_s);

        // The pointer on the grip unfolds the bar; its buttons spring in.
        const QQuickItem* griff = teil(pill, u"griff"_s);
        ASSERT_TRUE(griff);
        x.zeiger(pill.position() + griff->mapToScene(QPointF(griff->width() / 2, griff->height() / 2)).toPoint());
        ASSERT_TRUE(wird([&] { return steuerung->anzeige().offen(); }));
        QQuickItem* knopf = teil(pill, u"zettelKnopf"_s);
        ASSERT_TRUE(knopf);
        ASSERT_TRUE(wird([&] { return knopf->opacity() == 1 && knopf->scale() == 1; }));
        zeigtDenSchreibtischInDenEcken(pill, vorsilbe + u"leiste-offen"_s);
        // The pointer leaves before the bar's own tooltip would come (and its leaving takes any away).
        x.zeiger(QPoint(5, 5));
        ASSERT_TRUE(wird([&] { return !pill.inhalt()->property("hovering").toBool(); }));
        Kurzhilfe::zeigen(knopf, u"Notizzettel"_s);
        ASSERT_TRUE(Kurzhilfe::panel());
        zeigtDenSchreibtischInDenEcken(*Kurzhilfe::panel(), vorsilbe + u"kurzhilfe"_s);
        Kurzhilfe::schliessen();

        // A take, then its cancel confirmation.
        // A new content springs in: the picture waits for the spring to settle.
        const auto ruhig = [&] {
            const QQuickItem* buehne = teil(pill, u"buehne"_s);
            return buehne && buehne->opacity() == 1 && buehne->scale() == 1;
        };
        nimmAuf();
        ASSERT_TRUE(wird([&] { return pill.isVisible() && pill.size() == QSize(113, 32) && ruhig(); }));
        zeigtDenSchreibtischInDenEcken(pill, vorsilbe + u"pill"_s);
        ASSERT_TRUE(sitzung->escapePressed());
        ASSERT_TRUE(wird([&] { return pill.width() > 113 && teil(pill, u"abbruchZeile"_s)->isVisible() && ruhig(); }));
        zeigtDenSchreibtischInDenEcken(pill, vorsilbe + u"pill-stop"_s);
        sitzung->cancel(true);

        Fehlerkarte::zeigen(u"Server nicht erreichbar"_s);
        ASSERT_TRUE(Fehlerkarte::panel());
        zeigtDenSchreibtischInDenEcken(*Fehlerkarte::panel(), vorsilbe + u"fehlerkarte"_s);
        Fehlerkarte::schliessen();
        Umformschau::zeigen(u"ähm also wir verschieben das treffen auf donnerstag"_s,
                            u"Also, wir verschieben das Treffen auf Donnerstag."_s);
        ASSERT_TRUE(Umformschau::panel());
        zeigtDenSchreibtischInDenEcken(*Umformschau::panel(), vorsilbe + u"umformschau"_s);
        Umformschau::schliessen();

        peer().antworte(u"/api/transcribe"_s, PeerAntwort::text(u"Sag Frau Weber für Dienstag ab"_s));
        peer().antworte(u"/api/llm"_s,
                        PeerAntwort::text(u"Liebe Frau Weber,\n\nleider muss ich den Termin am Dienstag absagen."_s));
        nimmAuf(SessionMode::agent);
        zeit->vorspulen(1);
        sitzung->keyReleased();
        ASSERT_TRUE(warteAufEnde());
        ASSERT_TRUE(wird([&] { return steuerung->agentPanel().isVisible(); }));
        zeigtDenSchreibtischInDenEcken(steuerung->agentPanel(), vorsilbe + u"agent"_s);
        sitzung->dismissAgent();
    }

    /// The item `name` of the panel's view, laid out.
    static QQuickItem* teil(FloatingPanel& panel, const QString& name)
    {
        QQuickItem* wurzel = panel.inhalt();
        std::function<QQuickItem*(QQuickItem*)> suche = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == name)
                return item;
            for (QQuickItem* kind : item->childItems()) {
                if (QQuickItem* treffer = suche(kind))
                    return treffer;
            }
            return nullptr;
        };
        return wurzel ? suche(wurzel) : nullptr;
    }

    XSicht x;
    Kompositionsmanager manager;
    std::unique_ptr<PanelController> steuerung;

private:
    Pixmap m_tapete = None;
    std::shared_ptr<Kompositor> m_wache;
};

TEST_F(KompositorX11Test, TheWatchFollowsACompositingManagerStartedAndStopped)
{
    ASSERT_TRUE(x.verbunden());
    X11Kompositor wache;
    QList<bool> gemeldet;
    QObject::connect(&wache, &Kompositor::geaendert, &wache, [&](bool laeuft) { gemeldet.append(laeuft); });
    // It starts saying "composited" until the X server has answered that none runs.
    ASSERT_TRUE(wird([&] { return !wache.laeuft(); }));
    for (int mal = 0; mal < 2; ++mal) {
        ASSERT_TRUE(manager.starte());
        EXPECT_TRUE(wird([&] { return wache.laeuft(); })) << "start " << mal;
        manager.stoppe();
        EXPECT_TRUE(wird([&] { return !wache.laeuft(); })) << "stop " << mal;
    }
    EXPECT_EQ(gemeldet, (QList<bool>{false, true, false, true, false}));

    // A watch made while one runs follows it from then on.
    ASSERT_TRUE(manager.starte());
    ASSERT_TRUE(wird([&] { return wache.laeuft(); }));
    X11Kompositor spaeter;
    manager.stoppe();
    EXPECT_TRUE(wird([&] { return !spaeter.laeuft(); }));
}

TEST_F(KompositorX11Test, WithoutACompositingManagerEveryOverlayIsCutToItsBody)
{
    ASSERT_TRUE(x.verbunden());
    ASSERT_TRUE(beobachte(false));
    jedesOverlay(u"ohne-kompositor-"_s);
}

TEST_F(KompositorX11Test, WithACompositingManagerEveryOverlayKeepsItsSoftCorners)
{
    ASSERT_TRUE(x.verbunden());
    ASSERT_TRUE(beobachte(false));
    ASSERT_TRUE(manager.starte());
    ASSERT_TRUE(beobachte(true));
    jedesOverlay(u"mit-kompositor-"_s);
}

TEST_F(KompositorX11Test, ADragWithoutACompositingManagerLeavesTheDesktopVisibleAroundTheFields)
{
    ASSERT_TRUE(x.verbunden());
    ASSERT_TRUE(beobachte(false));
    steuerung = std::make_unique<PanelController>(
        sitzung.get(), [this] { return einstellungen; }, zeit);
    FloatingPanel& pill = steuerung->pillPanel();
    steuerung->leisteNeuAusrichten();
    ASSERT_TRUE(wird([&] { return x.verwaltet(Window(pill.winId())) && pill.isExposed(); }));

    // Taken by the grip and moved up into the screen, held there.
    const auto griff = [&] { return pill.geometry().topLeft() + QPoint(8, pill.height() / 2); };
    x.zeiger(griff());
    ASSERT_TRUE(wird([&] { return steuerung->anzeige().offen(); }));
    // The unfolding bar grows in its own time (slowly on a busy machine): the press comes once its
    // frame stands still.
    QPoint zuletzt = griff();
    ASSERT_TRUE(wird([&] {
        QTest::qWait(60);
        const QPoint jetzt = griff();
        return std::exchange(zuletzt, jetzt) == jetzt;
    }));
    const QPoint von = griff();
    x.zeiger(von);
    // The window manager cuts the pill's frame to the pill's new shape in its own time; a press
    // before it lands on the desktop.
    ASSERT_TRUE(wird([&] { return x.unterDemZeiger() == Window(pill.winId()); }));
    x.taste(true);
    const QPoint nach = von + QPoint(-180, -260);
    for (int i = 1; i <= 10; ++i) {
        x.zeiger(von + (nach - von) * i / 10);
        ASSERT_TRUE(wird([&] { return griff() == von + (nach - von) * i / 10; })) << "step " << i;
    }
    FloatingPanel& felder = steuerung->feldPanel();
    ASSERT_TRUE(wird([&] { return felder.isExposed() && steuerung->wirdGezogen(); }));

    // The desktop between the fields and under the screen's middle; each field drawn over it.
    QImage bild;
    const QRect schirm = felder.geometry();
    const QList<QPoint> frei{schirm.center(), schirm.topLeft() + QPoint(2, 2), schirm.bottomRight() - QPoint(2, 2),
                             QPoint(schirm.center().x(), schirm.top() + schirm.height() / 4)};
    QList<QPoint> feldmitten;
    for (int nr = 0; nr < 12; ++nr) {
        const QQuickItem* f = teil(felder, u"feld"_s + QString::number(nr));
        ASSERT_TRUE(f) << nr;
        const QPoint mitte = felder.position() + f->mapToScene(QPointF(f->width() / 2, f->height() / 2)).toPoint();
        if (!pill.geometry().adjusted(-4, -4, 4, 4).contains(mitte))
            feldmitten.append(mitte);
    }
    const bool gezeigt = wird([&] {
        bild = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return std::all_of(frei.begin(), frei.end(), [&](QPoint p) { return istSchreibtisch(bild.pixel(p)); })
               && std::none_of(feldmitten.begin(), feldmitten.end(),
                               [&](QPoint p) { return istSchreibtisch(bild.pixel(p)); });
    });
    EXPECT_TRUE(bild.save(QDir(bilder::ordner()).filePath(u"ohne-kompositor-andockfelder.png"_s)));
    for (const QPoint& p : frei)
        EXPECT_TRUE(istSchreibtisch(bild.pixel(p))) << p.x() << ", " << p.y() << " shows " << farbe(bild.pixel(p));
    for (const QPoint& p : feldmitten)
        EXPECT_FALSE(istSchreibtisch(bild.pixel(p))) << "no field at " << p.x() << ", " << p.y();
    EXPECT_TRUE(gezeigt);

    x.taste(false);
    ASSERT_TRUE(wird([&] { return !felder.isVisible(); }));
}

} // namespace
