// The main of every test program: GoogleTest inside a Qt application, so queued calls, timers and
// windows work. Programs built with VELMORA_TEST_GUI show windows and run under scripts/headless.
#include <gtest/gtest.h>

#ifdef VELMORA_TEST_GUI
#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>

#include <deque>
#include <iostream>
#include <memory>

#include <xcb/xcb.h>

using namespace Qt::StringLiterals;
using TestApplication = QApplication;

namespace {

/// What the windows and items of the test program were given of the pointer, the keyboard and
/// the focus, the last few hundred events; printed when a test fails, so a click or key that took
/// no effect shows what came with it, and from where.
class Eingabeprotokoll : public QObject, public ::testing::EmptyTestEventListener
{
public:
    Eingabeprotokoll()
    {
        m_uhr.start();
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override
    {
        if (const QString zeile = beschreibe(empfaenger, ereignis); !zeile.isEmpty()) {
            m_zeilen.push_back(QString::number(m_uhr.elapsed()).rightJustified(7) + u' ' + zeile);
            if (m_zeilen.size() > 300)
                m_zeilen.pop_front();
        }
        return false;
    }

    void OnTestStart(const ::testing::TestInfo&) override { m_zeilen.clear(); }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        if (!test.result()->Failed() || m_zeilen.empty())
            return;
        std::cerr << "Input and focus events before the failure (ms since start; * spontaneous: from the window system "
                     "or Qt's test functions; a key with a scan code came from the X server):\n";
        for (const QString& zeile : m_zeilen)
            std::cerr << "  " << zeile.toStdString() << '\n';
    }

private:
    static QString name(QObject* o)
    {
        const QString eigen = o->objectName();
        return QString::fromLatin1(o->metaObject()->className()) + (eigen.isEmpty() ? QString() : u'/' + eigen);
    }

    static QString ort(const QPointF& p)
    {
        return QString::number(p.x(), 'f', 1) + u',' + QString::number(p.y(), 'f', 1);
    }

    static QString beschreibe(QObject* empfaenger, QEvent* e)
    {
        // Most events are none of these: they cost a look at their type.
        const char* typ = typName(e->type());
        if (!typ)
            return {};
        const bool fenster = empfaenger->isWindowType();
        if (!fenster && !qobject_cast<QQuickItem*>(empfaenger))
            return {};
        const QString art =
            QString::fromLatin1(e->spontaneous() ? "* " : "  ") + name(empfaenger) + u' ' + QString::fromLatin1(typ);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* m = static_cast<QMouseEvent*>(e);
            return art + u" at "_s + ort(m->scenePosition()) + u" buttons "_s + QString::number(int(m->buttons()))
                   + u" time "_s + QString::number(m->timestamp()) + u" from "_s
                   + (m->device() ? m->device()->name() : QString());
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (!fenster)
                return {};
            const auto* k = static_cast<QKeyEvent*>(e);
            return art + u" key 0x"_s + QString::number(k->key(), 16)
                   + QString::fromLatin1(k->isAutoRepeat() ? " repeat" : "") + u" scan code "_s
                   + QString::number(k->nativeScanCode());
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::UngrabMouse:
        case QEvent::Show:
        case QEvent::Hide:
            return fenster || e->type() == QEvent::UngrabMouse ? art : QString();
        default:
            return {};
        }
    }

    static const char* typName(QEvent::Type t)
    {
        switch (t) {
        case QEvent::MouseButtonPress:
            return "press";
        case QEvent::MouseButtonRelease:
            return "release";
        case QEvent::MouseButtonDblClick:
            return "double click";
        case QEvent::MouseMove:
            return "move";
        case QEvent::KeyPress:
            return "key press";
        case QEvent::KeyRelease:
            return "key release";
        case QEvent::FocusIn:
            return "focus in";
        case QEvent::FocusOut:
            return "focus out";
        case QEvent::Enter:
            return "enter";
        case QEvent::Leave:
            return "leave";
        case QEvent::WindowActivate:
            return "activate";
        case QEvent::WindowDeactivate:
            return "deactivate";
        case QEvent::UngrabMouse:
            return "ungrab";
        case QEvent::Show:
            return "show";
        case QEvent::Hide:
            return "hide";
        default:
            return nullptr;
        }
    }

    QElapsedTimer m_uhr;
    std::deque<QString> m_zeilen;
};

/// Drops the key events of the X server before Qt reads them. For a program that sends its keys
/// through Qt's test functions alone: a real key was typed by another test on the shared display.
class NurEigeneTasten : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t")
            return false;
        const auto typ = static_cast<xcb_generic_event_t*>(nachricht)->response_type & ~0x80;
        return typ == XCB_KEY_PRESS || typ == XCB_KEY_RELEASE;
    }
};

/// Keeps the test program off the session's accessibility bus: Qt's accessibility bridge, made while
/// this lives, is given the address of a bus that is not there, and stays off. No screen reader
/// reads a test program's own windows, but programs of other tests listen on that bus (the running
/// program's focus tracking, the focus tests), and while anyone listens there, Qt hands every key a
/// window gets to the bus first and delivers it once the bus has answered, up to 0.1 s later; when
/// the last listener goes between a key's press and its release, the release comes first. Qt's test
/// functions then returned before their key had arrived. Only the bridge reads the address, once:
/// afterwards the environment is as before, for libatspi and the test's other processes.
class OhneBarrierebus
{
public:
    OhneBarrierebus()
        : m_vorher(qgetenv(name))
        , m_gesetzt(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, "unix:path=/dev/null/kein-barrierebus");
    }
    ~OhneBarrierebus()
    {
        if (m_gesetzt)
            qputenv(name, m_vorher);
        else
            qunsetenv(name);
    }
    OhneBarrierebus(const OhneBarrierebus&) = delete;
    OhneBarrierebus& operator=(const OhneBarrierebus&) = delete;

private:
    static constexpr const char* name = "AT_SPI_BUS_ADDRESS";
    const QByteArray m_vorher;
    const bool m_gesetzt;
};

} // namespace
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
#ifdef VELMORA_TEST_GUI
    // The views draw as in the program: with Qt Quick's software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto ohneBus = std::make_unique<OhneBarrierebus>();
#endif
    const TestApplication app(argc, argv);
#ifdef VELMORA_TEST_GUI
    // Makes the bridge now, not when the first window asks for it.
    QAccessible::isActive();
    ohneBus.reset();
    auto* protokoll = new Eingabeprotokoll;
    ::testing::UnitTest::GetInstance()->listeners().Append(protokoll);
    NurEigeneTasten nurEigene;
    if (qEnvironmentVariableIsSet("VELMORA_TEST_NUR_EIGENE_TASTEN"))
        QCoreApplication::instance()->installNativeEventFilter(&nurEigene);
#endif
    const int ergebnis = RUN_ALL_TESTS();
#ifdef VELMORA_TEST_GUI
    delete ::testing::UnitTest::GetInstance()->listeners().Release(protokoll);
#endif
    return ergebnis;
}
