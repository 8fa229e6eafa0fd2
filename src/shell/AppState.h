#pragma once

#include "core/Config.h"
#include "core/DataStore.h"
#include "core/Nachholen.h"
#include "core/RawValue.h"
#include "meetings/KalenderWache.h"
#include "session/SessionController.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// A page of the application state, identified by its raw text.
enum class NavPage { home, dictionary, snippets, rules, settings };

template <>
struct RawValues<NavPage> {
    static constexpr std::array<std::pair<NavPage, QLatin1StringView>, 5> cases{{
        {NavPage::home, QLatin1StringView("home")},
        {NavPage::dictionary, QLatin1StringView("dictionary")},
        {NavPage::snippets, QLatin1StringView("snippets")},
        {NavPage::rules, QLatin1StringView("rules")},
        {NavPage::settings, QLatin1StringView("settings")},
    }};
};

/// What the regular windows share: the settings record and the data store. Assigning `config`,
/// whole or one field of it, is the one road by which a settings change is saved and announced.
/// One instance lives for the whole run, on the main thread.
class AppState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Den Anwendungszustand legt der Start an.")
    Q_PROPERTY(AppConfig config READ config WRITE setConfig NOTIFY configChanged)
    Q_PROPERTY(QString page READ pageName WRITE setPageName NOTIFY pageChanged)
    Q_PROPERTY(DataStore* store READ store CONSTANT)
    Q_PROPERTY(SessionController* session READ session CONSTANT)
    /// The calendar watcher the settings' calendar rows ask; null while there is none.
    Q_PROPERTY(KalenderWache* kalender READ kalender NOTIFY kalenderChanged)
    /// The desktop shows the program's symbol in a tray; without one only the idle bar is there.
    Q_PROPERTY(bool infobereich READ infobereich NOTIFY infobereichChanged)

public:
    /// `zeit` times the new tries after a failed save (the real clock when none).
    AppState(AppConfig config, DataStore* store, SessionController* session, QObject* parent = nullptr,
             std::shared_ptr<Zeitgeber> zeit = {});

    AppConfig config() const { return m_config; }
    /// Replaces the record, saves it and calls `onConfigChange`, also when nothing changed. A failed
    /// save is signalled (`speichernFehlgeschlagen`), and the record is saved again: by the next
    /// change, a little later, and at quitting (`abschliessen`).
    void setConfig(const AppConfig& config);
    /// Saves the record once more when its last save failed: quitting. Success when nothing waits.
    Schreibergebnis abschliessen();

    NavPage page() const { return m_page; }
    void setPage(NavPage page);

    DataStore* store() const { return m_store; }
    SessionController* session() const { return m_session; }
    KalenderWache* kalender() const { return m_kalender; }
    void setKalender(KalenderWache* kalender);
    bool infobereich() const { return m_infobereich; }
    void setInfobereich(bool da);

    /// Assigns the record with the one field `feld` (a property name of AppConfig) set to `wert`;
    /// false, with nothing assigned, for a field the record does not have or a value it refuses.
    Q_INVOKABLE bool setzeFeld(const QString& feld, const QVariant& wert);
    /// Assigns the record with the hotkey `feld` ("dictationShortcut", "handsFreeShortcut",
    /// "agentShortcut", "agentHandsFreeShortcut") set to `shortcut` (a Shortcut), made safe as the
    /// settings file is; false for another field or value.
    Q_INVOKABLE bool setzeKurzbefehl(const QString& feld, const QVariant& shortcut);

    /// Called after each save of `config`.
    std::function<void(const AppConfig&)> onConfigChange;
    /// Whether the global hotkeys work now.
    std::function<bool()> hotkeysActive = [] { return true; };
    /// Opens the file-transcription window.
    std::function<void()> openTranscribeWindow = [] {};

    /// Opens the desktop's accessibility settings.
    std::function<void()> openAccessibilitySettings = [] {};
    /// Opens the desktop's sound settings at the microphone.
    std::function<void()> openMicrophoneSettings = [] {};
    /// Opens the chat service (its workspace when one is set).
    std::function<void()> openChat = [] {};
    /// Registers the program to start at login (true) or removes that (false); false when it failed.
    std::function<bool(bool)> setLoginItem = [](bool) { return true; };

    Q_INVOKABLE bool hotkeysAktiv() const { return hotkeysActive(); }
    Q_INVOKABLE void dateiTranskribieren() { openTranscribeWindow(); }
    Q_INVOKABLE void mikrofonEinstellungen() { openMicrophoneSettings(); }
    Q_INVOKABLE void hilfenEinstellungen() { openAccessibilitySettings(); }
    Q_INVOKABLE void slackOeffnen() { openChat(); }
    /// Opens the service's web page at `pfad` ("/team", "/affiliate", "" for its home page) in the
    /// browser; without an address or a browser the error card says so. False when nothing opened.
    Q_INVOKABLE bool webSeiteOeffnen(const QString& pfad);
    /// Stores `an` as `launchAtLogin`, then writes or removes the login item; false when that failed
    /// (the setting keeps `an`).
    Q_INVOKABLE bool beimAnmeldenStarten(bool an);

Q_SIGNALS:
    void configChanged();
    void pageChanged();
    void kalenderChanged();
    void infobereichChanged();
    /// The settings file could not be written; `satz` says why, in German. The record holds the change.
    void speichernFehlgeschlagen(const QString& satz);

private:
    QString pageName() const { return rawValue(m_page); }
    /// A text that names no page changes nothing.
    void setPageName(const QString& name);

    // Saves the record; a failure is told and tried again later.
    Schreibergebnis sichern();

    AppConfig m_config;
    bool m_configWartet = false;
    Nachholen m_nachholen;
    NavPage m_page = NavPage::home;
    QPointer<DataStore> m_store;
    QPointer<SessionController> m_session;
    QPointer<KalenderWache> m_kalender;
    // Until the shell has asked the desktop.
    bool m_infobereich = true;
};
