#pragma once

#include "core/Notiz.h"
#include "core/Zeitgeber.h"
#include "notes/MitschriftAbsaetze.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class Mitschreiber;
class NotizStore;
class Sichtwache;
class UserDefaults;
class Zwischenablage;

/// The meeting-note window's state: its own copy of the note (title and own notes are edited
/// there), the store's version of it (`aktuell`: transcript, summary, link), the note-taker's state
/// as far as this note is concerned, and the view state of the questions, copies and share link.
/// The window's actions live here; the view only shows and calls. Main thread.
class NotizFensterModell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window's host")
    // The window's copy.
    Q_PROPERTY(QString titel READ titel WRITE setTitel NOTIFY notizChanged)
    Q_PROPERTY(QString gedanken READ gedanken WRITE setGedanken NOTIFY notizChanged)
    // The store's version.
    Q_PROPERTY(QString mitschrift READ mitschrift NOTIFY notizChanged)
    Q_PROPERTY(bool hatMitschrift READ hatMitschrift NOTIFY notizChanged)
    /// What the transcript tab shows (`NotizRegeln::mitschriftFeld`), paragraph by paragraph.
    Q_PROPERTY(MitschriftAbsaetze* absaetze READ absaetze CONSTANT)
    Q_PROPERTY(QString zusammenfassung READ zusammenfassung NOTIFY notizChanged)
    /// The summary as styled text (inline Markdown rendered).
    Q_PROPERTY(QString zusammenfassungText READ zusammenfassungText NOTIFY notizChanged)
    Q_PROPERTY(QString freigabeLink READ freigabeLink NOTIFY notizChanged)
    // The note-taker.
    Q_PROPERTY(bool nimmtDieseAuf READ nimmtDieseAuf NOTIFY schreiberChanged)
    Q_PROPERTY(bool nimmtAndereAuf READ nimmtAndereAuf NOTIFY schreiberChanged)
    Q_PROPERTY(QString abzeichen READ abzeichen NOTIFY schreiberChanged)
    /// The line under the transcript; empty while hidden.
    Q_PROPERTY(QString statusZeile READ statusZeile NOTIFY schreiberChanged)
    Q_PROPERTY(QString fehler READ fehler NOTIFY schreiberChanged)
    Q_PROPERTY(bool fasstZusammen READ fasstZusammen NOTIFY schreiberChanged)
    // The view state.
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY zustandChanged)
    Q_PROPERTY(QString frage READ frage WRITE setFrage NOTIFY zustandChanged)
    Q_PROPERTY(QString antwort READ antwort NOTIFY zustandChanged)
    Q_PROPERTY(QString antwortText READ antwortText NOTIFY zustandChanged)
    Q_PROPERTY(bool fragt READ fragt NOTIFY zustandChanged)
    Q_PROPERTY(bool versehenFrage READ versehenFrage NOTIFY zustandChanged)
    Q_PROPERTY(bool kopiert READ kopiert NOTIFY zustandChanged)
    Q_PROPERTY(bool teiltGerade READ teiltGerade NOTIFY zustandChanged)
    Q_PROPERTY(QString teilFehler READ teilFehler NOTIFY zustandChanged)

public:
    /// What the window works with. Empty functions do nothing (tests leave out what they do not need).
    struct Teile {
        NotizStore* notizen = nullptr;
        Mitschreiber* schreiber = nullptr;
        UserDefaults* defaults = nullptr;
        std::shared_ptr<Zeitgeber> zeit;
        std::shared_ptr<Zwischenablage> ablage;
        /// The save panel, proposing a file name; the chosen path, none when cancelled.
        std::function<std::optional<QString>(const QString& vorschlag)> speicherort;
        /// Shows a saved file in the file manager.
        std::function<void(const QString& datei)> dateiZeigen;
        /// Opens an address with the desktop's handler.
        std::function<void(const QUrl&)> adresseOeffnen;
        /// Starts the chat application; false when none is installed.
        std::function<bool()> chatStarten;
        /// Whether the user is signed in, read when the share menu opens.
        std::function<bool()> angemeldet;
        /// The web site named in the exported page's footer; the chat service's host.
        QString webHost;
        QString chatHost = QStringLiteral("slack.com");
    };

    /// The window for the stored note `id`, copied once now.
    NotizFensterModell(const QUuid& id, Teile teile, QObject* parent = nullptr);
    /// Saves when the view is still shown.
    ~NotizFensterModell() override;

    /// The store's version of the note, or the window's copy when the store has none.
    Notiz aktuell() const;
    const Notiz& kopie() const { return m_notiz; }

    QString titel() const;
    void setTitel(const QString& titel);
    QString gedanken() const { return m_notiz.gedanken; }
    void setGedanken(const QString& gedanken);
    QString mitschrift() const { return aktuell().mitschrift; }
    bool hatMitschrift() const { return !mitschrift().isEmpty(); }
    MitschriftAbsaetze* absaetze() const { return m_absaetze; }
    QString zusammenfassung() const { return aktuell().zusammenfassung; }
    QString zusammenfassungText() const;
    QString freigabeLink() const { return aktuell().freigabeLink; }

    bool nimmtDieseAuf() const;
    bool nimmtAndereAuf() const;
    QString abzeichen() const;
    QString statusZeile() const;
    QString fehler() const;
    bool fasstZusammen() const;

    int tab() const { return m_tab; }
    void setTab(int tab);
    QString frage() const { return m_frage; }
    void setFrage(const QString& frage);
    QString antwort() const { return m_antwort; }
    QString antwortText() const;
    bool fragt() const { return m_fragt; }
    bool versehenFrage() const { return m_versehenFrage; }
    bool kopiert() const { return m_kopiert; }
    bool teiltGerade() const { return m_teiltGerade; }
    QString teilFehler() const { return m_teilFehler; }

    /// Writes the window's title (when typed) and own notes into the store's version; a new note
    /// left empty is removed.
    Q_INVOKABLE void sichern();
    /// The view is on the screen / left it (saves once per leaving).
    Q_INVOKABLE void gezeigt();
    Q_INVOKABLE void verlassen();

    /// The record/stop button.
    Q_INVOKABLE void aufnahmeKnopf();
    /// The accidental-start question's answers.
    Q_INVOKABLE void verwerfen();
    Q_INVOKABLE void behalten();
    /// "Zusammenfassung erzeugen" and "Neu schreiben".
    Q_INVOKABLE void zusammenfassen();

    /// Asks the language model about the transcript; ignored for an empty question or transcript or
    /// while a question waits.
    Q_INVOKABLE void fragen(const QString& frage);
    /// The quick question.
    Q_INVOKABLE void schnellFrage();
    Q_INVOKABLE void antwortSchliessen();

    /// The share menu's entries now (each a map of "aktion", "text", "an"; a separator without
    /// "aktion"), with the sign-in read now.
    Q_INVOKABLE QVariantList menue() const;
    /// Runs a menu entry's action.
    Q_INVOKABLE void waehle(const QString& aktion);

    Q_INVOKABLE void kopiereNotiz();
    Q_INVOKABLE void sichereNotiz();
    Q_INVOKABLE void sichereWebseite();
    Q_INVOKABLE void inSlack();
    Q_INVOKABLE void erstelleLink();
    Q_INVOKABLE void ziehZurueck();
    Q_INVOKABLE void linkKopieren();
    Q_INVOKABLE void linkOeffnen();
    /// A link clicked in the summary or an answer: opened when it is safe.
    Q_INVOKABLE void oeffneLink(const QString& adresse);

    /// The quick question's text.
    static const QString schnellFrageText;
    /// The instructions a question is sent with, before the transcript.
    static const QString fragePrompt;

Q_SIGNALS:
    void notizChanged();
    void schreiberChanged();
    void zustandChanged();

private:
    friend struct NotizFensterAblauf;

    std::optional<QString> eigenerTitel() const;
    // The store changed: everything is read anew, the transcript's paragraphs as far as they changed.
    void ausDerAblage();
    void kopieren(const QString& text);
    void kopiertZeigen();
    void exportieren(const QString& endung, const QString& inhalt, bool zeigen);
    template<typename T>
    void setze(T& feld, T wert)
    {
        if (feld == wert)
            return;
        feld = std::move(wert);
        Q_EMIT zustandChanged();
    }

    Teile m_teile;
    Notiz m_notiz;
    bool m_titelBeruehrt = false;
    MitschriftAbsaetze* m_absaetze = nullptr;
    std::unique_ptr<Sichtwache> m_wache;

    int m_tab = 0;
    QString m_frage;
    QString m_antwort;
    bool m_fragt = false;
    bool m_versehenFrage = false;
    bool m_kopiert = false;
    bool m_teiltGerade = false;
    QString m_teilFehler;
};
