#pragma once

#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QWindow;

/// A share card as an image: the shown card rendered again at twice its size (920 × 600 for the
/// 460 × 300 card, with transparent corners), copied to the clipboard as its only content or saved
/// as a PNG file where the user chooses. A failed save says so in `fehler`. Main thread.
class KartenBild : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The last save's message; empty after a success or a new action.
    Q_PROPERTY(QString fehler READ fehler NOTIFY fehlerChanged)

public:
    /// Where a file goes: the window that asks and the proposed name; none when cancelled.
    using Wahl = std::function<std::optional<QString>(QWindow*, const QString&)>;

    explicit KartenBild(QObject* parent = nullptr);

    QString fehler() const { return m_fehler; }
    /// Replaces the save dialog (tests).
    void setzeWahl(Wahl wahl) { m_wahl = std::move(wahl); }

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
    /// The image is on the clipboard.
    void kopiert();
    /// A save ended: written, cancelled or failed.
    void gesichert(bool geschrieben);

private:
    /// Renders `karte` and hands the image to `weiter` (nothing when the renderer gives none).
    void rendern(QQuickItem* karte, std::function<void(const QImage&)> weiter);
    void setzeFehler(const QString& fehler);

    Wahl m_wahl;
    QString m_fehler;
};
