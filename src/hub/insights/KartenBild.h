#pragma once

#include "core/Zeitgeber.h"

#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class QWindow;

/// A share card as an image: the shown card rendered again at twice its size (920 × 600 for the
/// 460 × 300 card, with transparent corners), copied to the clipboard as its only content or saved
/// as a PNG file where the user chooses. A copy says so in `kopiert` for two seconds; a failed save
/// says so in `fehler`. Main thread.
class KartenBild : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The last save's message; empty after a success or a new action.
    Q_PROPERTY(QString fehler READ fehler NOTIFY fehlerChanged)
    /// The image went to the clipboard in the last two seconds.
    Q_PROPERTY(bool kopiert READ istKopiert NOTIFY kopiertChanged)

public:
    /// Where a file goes: the window that asks and the proposed name; none when cancelled.
    using Wahl = std::function<std::optional<QString>(QWindow*, const QString&)>;

    explicit KartenBild(QObject* parent = nullptr);

    QString fehler() const { return m_fehler; }
    bool istKopiert() const { return m_kopiert; }
    /// Replaces the save dialog (tests).
    void setzeWahl(Wahl wahl) { m_wahl = std::move(wahl); }
    /// The clock of the two seconds of `kopiert` (tests).
    void setzeZeitgeber(std::shared_ptr<Zeitgeber> zeitgeber) { m_zeit = std::move(zeitgeber); }

    /// Renders `karte` and puts the image on the clipboard as its only content.
    Q_INVOKABLE void kopieren(QQuickItem* karte);
    /// Renders `karte`, asks where to save "velmora-karte.png" and writes it there.
    Q_INVOKABLE void sichern(QQuickItem* karte);

    /// Writes `bild` as PNG to `pfad` through a temporary file renamed over it when complete; false
    /// (and no file) when anything fails.
    static bool sichern(const QImage& bild, const QString& pfad);
    /// The size of the image of a card: twice its size in points.
    static QSize bildGroesse(const QQuickItem& karte);

Q_SIGNALS:
    void fehlerChanged();
    void kopiertChanged();
    /// The image is on the clipboard.
    void kopiert();
    /// A save ended: written, cancelled or failed.
    void gesichert(bool geschrieben);

private:
    /// Renders `karte` and hands the image to `weiter` (nothing when the renderer gives none).
    void rendern(QQuickItem* karte, std::function<void(const QImage&)> weiter);
    void setzeFehler(const QString& fehler);
    void setzeKopiert(bool kopiert);

    Wahl m_wahl;
    QString m_fehler;
    bool m_kopiert = false;
    std::shared_ptr<Zeitgeber> m_zeit = Zeitgeber::echt();
    Termin m_kopiertEnde;
};
