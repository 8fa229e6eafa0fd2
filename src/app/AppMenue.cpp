// The tray icon and its menu, and the task-switcher rule.
#include "app/AppDelegate.h"

#include "app/Statussymbol.h"
#include "shell/PillAktionen.h"
#include "update/Aktualisierung.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

#include <cstdio>

using namespace Qt::StringLiterals;

void AppDelegate::setupStatusItem()
{
    m_menu = std::make_unique<QMenu>();
    const auto eintrag = [this](const QString& titel, const QString& taste, auto aktion) {
        QAction* a = m_menu->addAction(titel);
        if (!taste.isEmpty())
            a->setShortcut(QKeySequence(u"Ctrl+"_s + taste));
        connect(a, &QAction::triggered, this, aktion);
        return a;
    };
    eintrag(u"Velmora öffnen"_s, u"O"_s, &AppDelegate::openFromMenu);
    m_menu->addSeparator();
    eintrag(u"Freihändiges Diktat starten"_s, u"D"_s, &AppDelegate::startHandsFree);
    eintrag(u"Freihändigen Agent starten"_s, u"A"_s, &AppDelegate::startHandsFreeAgent);
    m_menu->addSeparator();
    eintrag(u"Datei transkribieren …"_s, u"T"_s, &AppDelegate::openTranscribeWindow);
    m_menu->addSeparator();
    // Only an AppImage updates itself; a package is updated by the package manager.
    Aktualisierung& aktualisierung = Aktualisierung::geteilt();
    QAction* updates = m_menu->addAction(u"Nach Updates suchen …"_s);
    updates->setEnabled(aktualisierung.aktiv());
    connect(updates, &QAction::triggered, &aktualisierung, &Aktualisierung::jetztNachsehen);
    connect(&aktualisierung, &Aktualisierung::zeigen, this, &AppDelegate::openUpdateWindow);
    connect(&aktualisierung, &Aktualisierung::neustartGewuenscht, this, &AppDelegate::neuStarten);
    m_menu->addSeparator();
    eintrag(u"Velmora beenden"_s, u"Q"_s, [] { QCoreApplication::quit(); });

    // A right click on the idle bar opens the same menu.
    PillAktionen::menueZeigen = [selbst = QPointer<AppDelegate>(this)] {
        if (selbst && selbst->m_menu)
            selbst->m_menu->popup(QCursor::pos());
    };
}

void AppDelegate::setupStatusIcon()
{
    // A desktop may have no tray at all: the user learns where the program is and how it ends.
    // Asked before the icon exists: the question looks at the tray host through a connection of
    // its own, which takes the icon's menu off the bus when it goes.
    const bool infobereich = QSystemTrayIcon::isSystemTrayAvailable();
    m_appState->setInfobereich(infobereich);
    if (!infobereich) {
        std::fputs("Velmora läuft ohne Symbol im Infobereich, denn diese Arbeitsfläche hat keinen. "
                   "Das Menü öffnet ein Rechtsklick auf die Leiste am Bildschirmrand; "
                   "beenden lässt sich Velmora dort oder mit „velmora --beenden“.\n",
                   stderr);
    }
    m_statusItem = new QSystemTrayIcon(Statussymbol::makeStatusIcon(), this);
    m_statusItem->setToolTip(u"Velmora"_s);
    m_statusItem->setContextMenu(m_menu.get());
    // A click on the icon opens the menu as well.
    connect(m_statusItem, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason grund) {
        if (grund == QSystemTrayIcon::Trigger)
            m_menu->popup(QCursor::pos());
    });
    m_statusItem->show();
}

void AppDelegate::openFromMenu()
{
    openMainWindow();
}

void AppDelegate::startHandsFree()
{
    m_session->handsFreeTogglePressed(SessionMode::dictate);
}

void AppDelegate::startHandsFreeAgent()
{
    m_session->handsFreeTogglePressed(SessionMode::agent);
}

void AppDelegate::updateDockVisibility()
{
    if (m_dock)
        m_dock->aktualisieren();
}
