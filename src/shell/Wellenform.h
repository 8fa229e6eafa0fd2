#pragma once

#include "session/Pegelstand.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// The waveform's bars: `barCount` white capsules of 2.5 points with 2 points between them,
/// centred in the item, each as tall as `takt::balkenhoehe` gives for `level` at `zeit`, to the
/// whole pixel. While `laeuft` and visible, `zeit` follows the clock up to 30 times a second, from
/// a timer of its own (a QML timer would run the script engine for every frame); with a `pegel`,
/// each of those frames also takes its latest level, so one wake-up of the clock is the whole
/// frame. The bars are one node of the scene graph that paints them straight into the window's
/// frame, and only when a bar changed, so a still level and a paused clock cost nothing; each bar
/// is a copy of one drawn before at the same height (to a sixteenth of a pixel).
class Wellenform : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY aussehenGeaendert)
    Q_PROPERTY(Pegelstand* pegel READ pegel WRITE setPegel NOTIFY pegelChanged)
    Q_PROPERTY(double zeit READ zeit WRITE setZeit NOTIFY aussehenGeaendert)
    Q_PROPERTY(int barCount READ barCount WRITE setBarCount NOTIFY aussehenGeaendert)
    Q_PROPERTY(bool laeuft READ laeuft WRITE setLaeuft NOTIFY laeuftChanged)

public:
    static constexpr double balkenbreite = 2.5;
    static constexpr double abstand = 2;

    explicit Wellenform(QQuickItem* parent = nullptr);

    double level() const { return m_level; }
    void setLevel(double level);
    /// Where each frame of the clock reads the level from; none keeps `level` as set.
    Pegelstand* pegel() const { return m_pegel; }
    void setPegel(Pegelstand* pegel);
    double zeit() const { return m_zeit; }
    void setZeit(double zeit);
    int barCount() const { return m_anzahl; }
    void setBarCount(int anzahl);
    bool laeuft() const { return m_laeuft; }
    void setLaeuft(bool laeuft);

    /// The bars as drawn now, in the item's coordinates, from left to right.
    Q_INVOKABLE QList<QRectF> balken() const;

Q_SIGNALS:
    void aussehenGeaendert();
    void pegelChanged();
    void laeuftChanged();

protected:
    void itemChange(ItemChange aenderung, const ItemChangeData& daten) override;
    QSGNode* updatePaintNode(QSGNode* alt, UpdatePaintNodeData* daten) override;

private:
    /// Runs the clock while the bars run and show, taking a frame at once when it starts.
    void uhrStellen();
    /// One frame of the clock: the current time and, with a `pegel`, its latest level.
    void bild();
    /// Sets the size the bars need and repaints when a bar moved.
    void aussehenAktualisieren();
    template <typename T>
    void aendere(T& feld, const T& wert)
    {
        if (feld == wert)
            return;
        feld = wert;
        Q_EMIT aussehenGeaendert();
    }

    QTimer m_uhr;
    QPointer<Pegelstand> m_pegel;
    bool m_laeuft = true;
    double m_level = 0;
    double m_zeit = 0;
    int m_anzahl = 13;
    QList<QRectF> m_gemalt;
};
