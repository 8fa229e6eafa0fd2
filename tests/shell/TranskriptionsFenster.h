#pragma once

// The real file-transcription window under X, around a real transcriber whose uploads and polish go
// to the loopback peer, which holds them while the test looks at each screen.
#include "Buehne.h"

#include "core/Config.h"
#include "core/DataStore.h"
#include "recognition/FileTranscriber.h"
#include "service/DienstTest.h"
#include "app/RegulaeresFenster.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>

/// Answers the next file dialog the program opens: records what it shows, then lets `antwort` act on
/// it (choose a file and accept, or reject). Runs inside the dialog's own event loop.
class Dialogantwort
{
public:
    explicit Dialogantwort(std::function<void(QFileDialog&)> antwort);

    bool gesehen = false;
    QString titel;
    QStringList filter;
    /// The name the dialog proposes.
    QString vorschlag;
    QWindow* ueber = nullptr;
    QFileDialog::FileMode modus = QFileDialog::AnyFile;
    /// The folder it opened in.
    QString ordner;

    /// Chooses `pfad` in the dialog and confirms it, as its own button does.
    static std::function<void(QFileDialog&)> waehle(const QString& pfad);

private:
    std::function<void(QFileDialog&)> m_antwort;
    QTimer m_suche;
};

/// A media file whose conversion waits until the test writes its bytes (or goes, which ends the
/// conversion with nothing read): meanwhile Qt's pool, where files are converted, has one worker,
/// held by a task of the test. A pipe would not do: the reader refuses one.
class GehalteneDatei
{
public:
    /// Creates the file empty and holds the pool.
    explicit GehalteneDatei(QString pfad);
    ~GehalteneDatei();
    GehalteneDatei(const GehalteneDatei&) = delete;
    GehalteneDatei& operator=(const GehalteneDatei&) = delete;

    const QString& pfad() const { return m_pfad; }
    /// Writes `bytes` into the file and lets the pool go on; false when they could not be written
    /// or the pool was let go already.
    bool fuellen(const QByteArray& bytes);

private:
    void freigeben();

    QString m_pfad;
    std::promise<void> m_tor;
    int m_vorher = 0;
    bool m_frei = false;
};

class TranskriptionsFensterTest : public DienstTest
{
protected:
    TranskriptionsFensterTest();
    ~TranskriptionsFensterTest() override;

    /// The window's item with this objectName, laid out; null when there is none.
    QQuickItem* teil(const QString& name) const;
    /// Whether the item exists and shows.
    bool zeigt(const QString& name) const;
    /// The item's "text".
    QString text(const QString& name) const;
    /// A click of the left button in the middle of the item.
    void klicke(const QString& name);

    /// A WAV file of `sekunden` of a quiet tone, in the test's folder.
    QString ton(const QString& name, double sekunden);
    /// The bytes of such a file.
    static QByteArray tonBytes(double sekunden);
    /// Starts a job for the file at `pfad`.
    void starte(const QString& pfad) { tr.transcribe(QUrl::fromLocalFile(pfad)); }
    /// Turns the event loop until the transcriber's phase is `art` (at most 60 s, a safety net only).
    bool wartetAuf(const QString& art);
    /// From now on, uploads and the language model are held until the test answers them.
    void halteDenDienst();
    /// Delivers to the window what a drag of `urls` over the drop zone brings, as Qt's XDND does,
    /// and the drop there when `fallenLassen`.
    void ziehe(const QList<QUrl>& urls, bool fallenLassen);
    /// The drag leaves the window.
    void wegziehen();

    QTemporaryDir m_dateien;
    AppConfig m_config;
    DataStore m_store;
    FileTranscriber tr;
    std::unique_ptr<RegulaeresFenster> fenster;
};
