#pragma once

#include "core/Config.h"
#include "core/DataStore.h"
#include "service/VelmoraAPI.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Zwischenablage;

/// Turns a recognised transcript into the text that is inserted: the instant clean-up, then at the
/// AI levels the language model under a prompt built from fixed instructions, the user's
/// dictionary, snippets, rules and writing style; and the agent's answers. A value made from the
/// current settings whenever it is needed; it reads the store, the user defaults and the clipboard
/// at the moment it needs them.
class Cleaner
{
public:
    /// A dictation with a spoken send command cut off.
    struct Enter {
        QString text;
        bool abschicken = false;

        bool operator==(const Enter&) const = default;
    };

    /// `store` must outlive the Cleaner's calls (the shell owns it for the whole run); without a
    /// clipboard, "{zwischenablage}" expands to nothing and the agent sees none.
    Cleaner(AppConfig config, const DataStore* store, std::shared_ptr<const Zwischenablage> zwischenablage = {});

    /// The polish at the configured level; never fails (a failing model leaves the rule-cleaned text).
    QCoro::Task<QString> clean(QString transcript, QString appName, QString bundleId) const;
    /// The instant result without any model.
    QString sofort(const QString& transcript) const;
    /// The cloud model's answer to a spoken or typed agent command; throws what the service throws.
    QCoro::Task<QString> agent(QString command, QList<VelmoraAPI::Nachricht> conversation, QString appName) const;

    /// Expands "{datum}", "{uhrzeit}" and, last, "{zwischenablage}".
    QString applyDynamicTags(const QString& text) const;
    /// Replaces the clock the date and time tags read (tests).
    void setzeUhr(std::function<QDateTime()> uhr);

    /// The style lines for the kind of target application, with the auto-clean-up lines.
    static QString stilAnweisung(const QString& bundleId);
    /// The code-editor lines with their leading blank line, or empty.
    static QString codingAnweisung(const QString& bundleId);
    /// A text of more than 350 words cut into blocks of whole sentences of at most 350 words. A line
    /// break ends a sentence, and so does ".", "!" or "?" before white space or at the end.
    static QStringList teileInBloecke(const QString& text);
    /// A trailing spoken send command ("… abschicken") cut off, when "experiment.enter" is on.
    static Enter enterBefehl(const QString& text);

private:
    static QString userContext(const DataStore::Texte& texte);
    QString systemPrompt(const DataStore::Texte& texte, const QString& appName, const QString& bundleId) const;
    QString zwischenablageText() const;
    static QCoro::Task<QString> poliere(QString text, QString system, bool lokal);

    AppConfig m_config;
    const DataStore* m_store;
    std::shared_ptr<const Zwischenablage> m_zwischenablage;
    std::function<QDateTime()> m_uhr;
};
