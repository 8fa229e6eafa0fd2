#pragma once

#include "shell/Gemalt.h"

#include <QList>
#include <QRectF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// The waveform's bars in one painted item: `barCount` white capsules of 2.5 points with 2 points
/// between them, centred in the item, each as tall as `takt::balkenhoehe` gives for `level` at
/// `zeit`, to the whole pixel. While `laeuft` and visible, `zeit` follows the clock up to 30 times a
/// second, from a timer of its own (a QML timer would run the script engine for every frame). It
/// repaints only when a bar changed, so a still level and a paused clock cost nothing.
class Wellenform : public Gemalt
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY aussehenGeaendert)
    Q_PROPERTY(double zeit READ zeit WRITE setZeit NOTIFY aussehenGeaendert)
    Q_PROPERTY(int barCount READ barCount WRITE setBarCount NOTIFY aussehenGeaendert)
    Q_PROPERTY(bool laeuft READ laeuft WRITE setLaeuft NOTIFY laeuftChanged)

public:
    static constexpr double balkenbreite = 2.5;
    static constexpr double abstand = 2;

    explicit Wellenform(QQuickItem* parent = nullptr);

    double level() const { return m_level; }
    void setLevel(double level);
    double zeit() const { return m_zeit; }
    void setZeit(double zeit);
    int barCount() const { return m_anzahl; }
    void setBarCount(int anzahl);
    bool laeuft() const { return m_laeuft; }
    void setLaeuft(bool laeuft);

    /// The bars as drawn now, in the item's coordinates, from left to right.
    Q_INVOKABLE QList<QRectF> balken() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void laeuftChanged();

protected:
    void itemChange(ItemChange aenderung, const ItemChangeData& daten) override;
    /// Sets the size the bars need and repaints when a bar moved.
    void aussehenAktualisieren() override;

private:
    /// Runs the clock while the bars run and show, reading the time at once when it starts.
    void uhrStellen();

    QTimer m_uhr;
    bool m_laeuft = true;
    double m_level = 0;
    double m_zeit = 0;
    int m_anzahl = 13;
    QList<QRectF> m_gemalt;
};
