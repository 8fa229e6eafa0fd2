#pragma once

#include "core/Records.h"
#include "shell/AppState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Wiedergabe;
class Zwischenablage;

/// The sheet of one history entry: its text to edit, the kept recording to play, the entry run
/// again (polished again, or recognised again when it has no raw text), the copy, and on closing
/// the edit stored and single-word corrections learnt. Messages go to `meldung`, never into the
/// text. Main thread.
class EintragBlatt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppState* app READ app WRITE setApp NOTIFY appChanged REQUIRED)
    /// The entry's id; the entry is read once, when both are set.
    Q_PROPERTY(QString eintrag READ eintrag WRITE setEintrag NOTIFY appChanged REQUIRED)
    Q_PROPERTY(QString titel READ titel NOTIFY appChanged)
    Q_PROPERTY(QString datum READ datum NOTIFY appChanged)
    Q_PROPERTY(QString roh READ roh NOTIFY appChanged)
    Q_PROPERTY(bool agent READ agent NOTIFY appChanged)
    /// Whether the re-run recognises the recording ("Erneut erkennen") rather than polishing ("Neu generieren").
    Q_PROPERTY(bool erkennen READ erkennen NOTIFY appChanged)
    Q_PROPERTY(bool hatAufnahme READ hatAufnahme NOTIFY zustandChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY zustandChanged)
    Q_PROPERTY(bool regenerating READ regenerating NOTIFY zustandChanged)
    /// Whether the re-run may be pressed: not while one runs, never for an agent answer, and not to
    /// recognise a recording that is gone.
    Q_PROPERTY(bool neuMoeglich READ neuMoeglich NOTIFY zustandChanged)
    /// The status line: what went wrong last; empty when nothing did. Opened on a take that failed,
    /// what failed then, and when the recording is gone that it cannot be recognised again.
    Q_PROPERTY(QString meldung READ meldung NOTIFY zustandChanged)

public:
    explicit EintragBlatt(QObject* parent = nullptr);
    ~EintragBlatt() override;

    AppState* app() const { return m_app; }
    void setApp(AppState* app);
    QString eintrag() const { return m_id; }
    void setEintrag(const QString& id);

    QString titel() const;
    QString datum() const;
    QString roh() const { return m_item.raw; }
    bool agent() const { return m_item.mode == u"agent"; }
    bool erkennen() const { return m_item.raw.isEmpty(); }
    bool hatAufnahme() const { return m_geladen && m_item.audioURL().has_value(); }
    QString text() const { return m_text; }
    void setText(const QString& text);
    bool playing() const { return m_playing; }
    bool regenerating() const { return m_regenerating; }
    bool neuMoeglich() const { return m_geladen && !m_regenerating && !agent() && !(erkennen() && !hatAufnahme()); }
    QString meldung() const { return m_meldung; }

    /// Plays on this output instead of the sound server's (tests).
    void setWiedergabe(std::unique_ptr<Wiedergabe> wiedergabe);

    /// "Anhören" / "Stopp".
    Q_INVOKABLE void togglePlayback();
    /// "Neu generieren" / "Erneut erkennen". The run finishes in the store also after the sheet closed.
    Q_INVOKABLE void regenerate();
    /// "Kopieren": the text as it stands, plain text only.
    Q_INVOKABLE void kopieren() const;
    /// The close steps, once, however the sheet goes: the playback stopped, an edited text stored,
    /// corrections learnt while "extra.autowoerterbuch" is on. Runs at destruction too.
    Q_INVOKABLE void schliessen();

Q_SIGNALS:
    void appChanged();
    void textChanged();
    void zustandChanged();

private:
    void laden();
    void setMeldung(const QString& meldung);
    void rerunBeendet(const QString& text);
    void rerunFehlgeschlagen(const QString& meldung);
    void uebernehmeKorrekturen();

    QPointer<AppState> m_app;
    QString m_id;
    HistoryItem m_item;
    bool m_geladen = false;
    QString m_text;
    bool m_playing = false;
    bool m_regenerating = false;
    bool m_geschlossen = false;
    QString m_meldung;
    std::unique_ptr<Wiedergabe> m_wiedergabe;
};
