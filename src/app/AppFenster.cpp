// The windows: the hub, the settings, the setup, file transcription, the update dialog, the note
// windows.
#include "app/AppDelegate.h"

#include "app/Aktualisierungsfenster.h"
#include "app/Einrichtungsfenster.h"
#include "app/Einstellungsfenster.h"
#include "app/Einzelinstanz.h"
#include "app/Hubfenster.h"
#include "app/Neustart.h"
#include "app/Notizfenster.h"
#include "app/Transkriptionsfenster.h"
#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "meetings/Mitschreiber.h"
#include "notes/MitschreiberModell.h"
#include "notes/NotizFensterModell.h"
#include "notes/ZettelModell.h"
#include "service/Dienstumgebung.h"
#include "service/VelmoraAPI.h"
#include "shell/Dateidialoge.h"
#include "shell/Fehlerkarte.h"
#include "update/Aktualisierung.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

void AppDelegate::openTranscribeWindow()
{
    if (!m_transcribeWindow) {
        m_transcribeWindow = Transkriptionsfenster::bauen(m_fileTranscriber);
        if (!m_transcribeWindow)
            return;
        connect(m_transcribeWindow.get(), &RegulaeresFenster::geschlossen, this, [this] {
            if (m_dock)
                m_dock->fensterSchliesst();
        });
    }
    m_transcribeWindow->zeigen();
    updateDockVisibility();
}

void AppDelegate::openUpdateWindow()
{
    if (!m_updateWindow) {
        m_updateWindow = Aktualisierungsfenster::bauen(&Aktualisierung::geteilt());
        if (!m_updateWindow)
            return;
        connect(m_updateWindow.get(), &RegulaeresFenster::geschlossen, this, [this] {
            if (m_dock)
                m_dock->fensterSchliesst();
        });
    }
    m_updateWindow->zeigen();
    updateDockVisibility();
}

void AppDelegate::neuStarten(const QString& programm)
{
    // The new build starts once this program has written everything and ended (see main); what
    // could not start is said now, while this one still runs.
    if (!m_einzelinstanz || !neustart::startbar(programm)) {
        Fehlerkarte::nichtGeoeffnet(neustart::fehlschlag());
        return;
    }
    m_einzelinstanz->nachfolger = programm;
    QCoreApplication::quit();
}

void AppDelegate::openMainWindow()
{
    if (!m_mainWindow) {
        const QPointer<AppDelegate> selbst(this);
        // Today's meetings on the meeting-notes page ask the calendar watcher; the page's note
        // sheets copy, export and share as the meeting-note window does.
        meetingWachenBauen();
        m_appState->setKalender(m_kalenderWache.get());
        MitschreiberModell::blattTeile = [selbst] {
            return selbst ? selbst->notizTeile() : NotizFensterModell::Teile{};
        };
        m_mainWindow = Hubfenster::bauen(m_appState.get(), Hubfenster::Aktionen{
                                                               .oeffneEinstellungen =
                                                                   [selbst] {
                                                                       if (selbst)
                                                                           selbst->openEinstellungenWindow();
                                                                   },
                                                               .oeffneUebung =
                                                                   [selbst] {
                                                                       if (selbst)
                                                                           selbst->openEinrichtungWindow(u"probe"_s);
                                                                   },
                                                           });
        if (!m_mainWindow)
            return;
        connect(m_mainWindow.get(), &RegulaeresFenster::geschlossen, this, [this] {
            if (m_dock)
                m_dock->fensterSchliesst();
        });
    }
    // Built once: later calls bring it forward with the page it shows.
    m_mainWindow->zeigen();
    updateDockVisibility();
}

void AppDelegate::openEinstellungenWindow()
{
    if (!m_einstellungenWindow) {
        // The calendar rows ask the calendar watcher.
        meetingWachenBauen();
        m_appState->setKalender(m_kalenderWache.get());
        m_einstellungenWindow = Einstellungsfenster::bauen(m_appState.get());
        if (!m_einstellungenWindow)
            return;
    }
    // Built once: later calls bring it forward with the page it shows.
    m_einstellungenWindow->zeigen();
}

void AppDelegate::openEinrichtungWindow(const QString& ab)
{
    if (m_einrichtungWindow && ab == u"willkommen"_s) {
        m_einrichtungWindow->zeigen();
        updateDockVisibility();
        return;
    }
    // Any other step starts afresh: the old wizard goes first (its microphone test with it).
    m_einrichtungWindow.reset();
    const QPointer<AppDelegate> selbst(this);
    m_einrichtungWindow = Einrichtungsfenster::bauen(m_appState.get(), ab, [selbst] {
        if (selbst)
            selbst->einrichtungFertig();
    });
    if (!m_einrichtungWindow) {
        updateDockVisibility();
        return;
    }
    m_einrichtungWindow->zeigen();
    updateDockVisibility();
}

QWindow* AppDelegate::einrichtungWindow() const
{
    return m_einrichtungWindow.get();
}

void AppDelegate::einrichtungFertig()
{
    AppConfig neu = m_appState->config();
    neu.onboardingDone = true;
    m_appState->setConfig(neu);
    m_einrichtungWindow.reset();
    openMainWindow();
}

void AppDelegate::meetingNotizOeffnen()
{
    // Right after the start the notes may still be on their way from the disk.
    NotizStore::geteilt()->wennGeladen(this, [this] { meetingNotizZeigen(); });
}

void AppDelegate::meetingNotizZeigen()
{
    // The note being recorded, or a new meeting note that starts recording now.
    Mitschreiber* const schreiber = Mitschreiber::geteilt();
    NotizStore* const notizen = NotizStore::geteilt();
    const std::optional<QUuid> id = schreiber->notizID();
    const bool nimmtAuf = schreiber->laeuft() && id && notizen->finde(*id);
    QUuid notiz;
    if (nimmtAuf) {
        notiz = *id;
    } else {
        const Notiz neu = notizen->neu(u"mitschrift"_s);
        notiz = neu.id;
        schreiber->start(neu);
    }
    if (!UserDefaults::geteilt()->schalter(DefaultsKey::mitschreiberFenster))
        return;
    // "mitschreiber.capture" has no effect on X11: nothing there keeps a window from screen capture.
    notizFensterOeffnen(notiz);
}

void AppDelegate::notizFensterOeffnen(const QUuid& id)
{
    // An earlier meeting-note window closes (and saves) first.
    if (m_notizWindow)
        m_notizWindow->close();
    auto* modell = new NotizFensterModell(id, notizTeile());
    std::unique_ptr<RegulaeresFenster> fenster = Notizfenster::bauen(
        u"NotizFenster"_s, {{u"modell"_s, QVariant::fromValue(modell)}}, u"Meeting-Notiz"_s, Notizfenster::meetingGroesse);
    if (!fenster) {
        delete modell;
        return;
    }
    // The view owns its model: the model saves when the view goes while shown.
    modell->setParent(fenster->inhalt());
    RegulaeresFenster* const roh = fenster.release();
    m_notizWindow = roh;
    // Closed by its back button or its title bar, it is let go; a later opening builds a new one.
    connect(roh, &RegulaeresFenster::geschlossen, roh, &QObject::deleteLater);
    roh->zeigen();
}

NotizFensterModell::Teile AppDelegate::notizTeile()
{
    const Installation installation = Dienstumgebung::aktuell().installation;
    return NotizFensterModell::Teile{
        .notizen = NotizStore::geteilt(),
        .schreiber = Mitschreiber::geteilt(),
        .defaults = UserDefaults::geteilt(),
        .zeit = Zeitgeber::echt(),
        .ablage = m_zwischenablage,
        // The save panel stands above the window it is asked from.
        .speicherort = [](const QString& vorschlag) {
            return Dateidialoge::speicherort(QGuiApplication::focusWindow(), vorschlag);
        },
        .dateiZeigen = [dateimanager = m_dateimanager](const QString& datei) { dateimanager->zeigen(datei); },
        .adresseOeffnen = [](const QUrl& adresse) { QDesktopServices::openUrl(adresse); },
        .chatStarten = [starter = m_anwendungsstarter] { return starter->starten(Anwendungsstarter::slack); },
        .angemeldet = [] { return VelmoraAPI::isSignedIn(); },
        .webHost = installation.dienstBasis.host(),
        .chatHost = installation.chatHost,
    };
}

void AppDelegate::zettelOeffnen()
{
    // Right after the start the notes may still be on their way from the disk.
    NotizStore::geteilt()->wennGeladen(this, [this] { zettelZeigen(); });
}

void AppDelegate::zettelZeigen()
{
    // An earlier scratch-note window closes (and saves) first, before the note to show is chosen:
    // chosen before, it could be the earlier window's empty note, which that save removes.
    if (m_zettelModell)
        m_zettelModell->verlassen();
    if (m_zettelWindow)
        m_zettelWindow->close();
    NotizStore* const notizen = NotizStore::geteilt();
    // "neu" makes a new note every time; otherwise the newest scratch note, or a new one.
    QUuid id;
    if (UserDefaults::geteilt()->text(DefaultsKey::zettelVerhalten) != "neu"_L1) {
        for (const Notiz& n : notizen->notizen()) {
            if (n.art == "zettel"_L1) {
                id = n.id;
                break;
            }
        }
    }
    if (id.isNull())
        id = notizen->neu(u"zettel"_s).id;
    auto* modell = new ZettelModell(id, notizen);
    std::unique_ptr<RegulaeresFenster> fenster = Notizfenster::bauen(
        u"ZettelFenster"_s, {{u"modell"_s, QVariant::fromValue(modell)}}, u"Notizzettel"_s, Notizfenster::zettelGroesse);
    if (!fenster) {
        delete modell;
        return;
    }
    modell->setParent(fenster->inhalt());
    m_zettelModell = modell;
    RegulaeresFenster* const roh = fenster.release();
    m_zettelWindow = roh;
    connect(roh, &RegulaeresFenster::geschlossen, roh, &QObject::deleteLater);
    roh->zeigen();
}
