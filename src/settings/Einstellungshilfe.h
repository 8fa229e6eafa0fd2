#pragma once

#include "core/Config.h"
#include "core/DataStore.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The settings pages' rules and the few things they do beyond writing a setting, as the views call
/// them. Stateless; main thread.
class Einstellungshilfe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Einstellungshilfe(QObject* parent = nullptr);

    Q_INVOKABLE QString kurzbefehlHinweis(const AppConfig& config) const;
    /// The microphone row's line: the name the desktop gives the input a take records from, or
    /// that there is none. Never waits.
    Q_INVOKABLE QString mikrofonHinweis() const;
    Q_INVOKABLE QString sprachHinweis(const QString& code) const;
    /// By the raw values of the paste mode, the clipboard choice and the music mode.
    Q_INVOKABLE QString einfuegeHinweis(const QString& modus) const;
    Q_INVOKABLE QString zwischenablageHinweis(const QString& wahl) const;
    Q_INVOKABLE QString musikHinweis(const QString& modus) const;
    Q_INVOKABLE QString kalenderHinweis(bool an, bool abgelehnt) const;
    Q_INVOKABLE QString arbeitsbereichHinweis(const QString& arbeitsbereich) const;
    Q_INVOKABLE QString linkHinweis() const;
    /// Where the history lies, the home folder written as "~".
    Q_INVOKABLE QString verlaufHinweis() const;
    /// The hotkey `feld` of the record ("dictationShortcut", ...) as the recorder takes it, and the
    /// hotkeys its recorder refuses.
    Q_INVOKABLE QVariant kurzbefehl(const AppConfig& config, const QString& feld) const;
    Q_INVOKABLE QVariantList andere(const AppConfig& config, const QString& feld) const;
    /// The language list: objects with `code` and `name`, "auto" first.
    Q_INVOKABLE QVariantList sprachen() const;

    /// Empties the history and deletes every recording of the audio folder; "" when all of it was
    /// done, else the German sentence of what was not.
    Q_INVOKABLE QString verlaufLoeschen(DataStore* store) const;

    /// The chat service's domain: the installation's "[chat] host" when it is a plain host name,
    /// else "slack.com".
    static QString chatHost();
    /// The web service's host, empty when none is configured.
    static QString dienstHost();
};
