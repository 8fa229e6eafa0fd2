#include "app/RegulaeresFenster.h"

#include "platform/Schwebefenster.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>

RegulaeresFenster::RegulaeresFenster(QQuickItem* inhalt, const Aussehen& aussehen)
    : m_inhalt(inhalt)
    , m_schliessbar(aussehen.schliessbar)
    , m_obenAuf(aussehen.obenAuf)
{
    setTitle(aussehen.titel);
    setColor(aussehen.hintergrund);
    if (!aussehen.schliessbar)
        setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (aussehen.obenAuf)
        setFlags(flags() | Qt::WindowStaysOnTopHint);
    if (aussehen.groesseFest) {
        setMinimumSize(aussehen.groesse);
        setMaximumSize(aussehen.groesse);
    } else if (!aussehen.mindestens.isEmpty()) {
        setMinimumSize(aussehen.mindestens);
    }

    // Centred on the screen's free area (without panels) once, when built; afterwards the window
    // stays wherever the user moves it.
    QRect platz(QPoint(0, 0), aussehen.groesse);
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        platz.moveCenter(schirm->availableGeometry().center());
    setGeometry(platz);

    if (m_inhalt) {
        // The window owns its view.
        m_inhalt->setParent(this);
        m_inhalt->setParentItem(contentItem());
        m_inhalt->setSize(aussehen.groesse);
        connect(contentItem(), &QQuickItem::widthChanged, this, &RegulaeresFenster::inhaltAnpassen);
        connect(contentItem(), &QQuickItem::heightChanged, this, &RegulaeresFenster::inhaltAnpassen);
    }
}

RegulaeresFenster::~RegulaeresFenster()
{
    // The view goes before the window whose scene it belongs to.
    delete m_inhalt.data();
}

void RegulaeresFenster::inhaltAnpassen()
{
    if (m_inhalt)
        m_inhalt->setSize(contentItem()->size());
}

void RegulaeresFenster::zeigen()
{
    if (windowStates() & Qt::WindowMinimized)
        setWindowStates(windowStates() & ~Qt::WindowMinimized);
    if (m_obenAuf && !isVisible()) {
        create();
        Schwebefenster::aktuell().obenHalten(winId());
    }
    // Where the user works now: the window may have been opened on another workspace before.
    create();
    Schwebefenster::aktuell().hierher(winId());
    show();
    raise();
    requestActivate();
}

void RegulaeresFenster::closeEvent(QCloseEvent* ereignis)
{
    // The window is kept with its view: the next opening shows it again as it was.
    ereignis->ignore();
    if (!m_schliessbar)
        return;
    hide();
    Q_EMIT geschlossen();
}
