#pragma once

#include <QAnimationDriver>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <functional>
#include <memory>

/// A real window under Xvfb that shows one view of a program's module at its natural size, drawn by
/// the software renderer, with the pointer driven through QTest.
class Buehne
{
public:
    /// The window's background, so a view's own pixels stand out.
    static inline const QColor hintergrund{0x5B, 0x61, 0x70};
    /// Where the view's top-left corner stands in the window.
    static constexpr int rand = 12;

    Buehne();
    ~Buehne();

    /// Makes the view `name` of the module `modul` ("Shell", "Hub") through the program's engine,
    /// shows it and waits until it is drawn. Null when the view could not be made (the reason is on
    /// stderr).
    QQuickItem* zeige(const QString& name, const QVariantMap& eigenschaften,
                      const QString& modul = QStringLiteral("Shell"));
    /// Shows an item made by the test (the stage takes it).
    QQuickItem* zeige(QQuickItem* item);

    /// The first item below `wurzel` (itself included) with this objectName, or null.
    static QQuickItem* finde(QQuickItem* wurzel, const QString& name);
    /// The view's item with this objectName, laid out; fails the test when there is none.
    QQuickItem* teil(const QString& name) const;
    /// Lays out what changed (positioners arrange their items only before the next frame).
    void ordnen() const;

    /// The centre of `item` in window coordinates.
    static QPoint mitte(const QQuickItem* item);
    void zeigeAuf(const QQuickItem* item);
    void klicke(const QQuickItem* item);
    /// Moves the pointer to a corner of the window, away from the view.
    void wegBewegen();

    /// The window as drawn now.
    QImage bild();
    /// The view's rectangle in the window.
    QRect bereich() const;

    QQuickWindow& fenster() { return *m_fenster; }
    /// The view, laid out.
    QQuickItem* ansicht() const
    {
        ordnen();
        return m_ansicht;
    }

private:
    std::unique_ptr<QQuickWindow> m_fenster;
    QQuickItem* m_ansicht = nullptr;
};

/// The clock of Qt Quick's animations while it lives: they move only when the test moves it, in
/// the 16 ms steps of a frame, however busy the machine is.
class Animationsuhr : public QAnimationDriver
{
public:
    Animationsuhr() { install(); }
    ~Animationsuhr() override { uninstall(); }

    qint64 elapsed() const override { return m_zeit; }
    /// Moves the animations on by one frame of 16 ms.
    void schritt()
    {
        // Animations that have just started register with the timer through the event loop.
        QCoreApplication::processEvents();
        m_zeit += 16;
        advance();
    }
    /// Moves the animations on by `ms`, frame by frame.
    void vorspulen(int ms)
    {
        for (int bisher = 0; bisher < ms; bisher += 16)
            schritt();
    }

protected:
    // Qt's animation timer counts from the driver's start on: each start begins at 0, else
    // an animation that starts after a pause would jump by the time that passed before it.
    void start() override
    {
        m_zeit = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_zeit = 0;
};

/// Turns the event loop until `bedingung` holds (an item's state: Qt Quick's own animations run
/// on the wall clock, and real work answers when it is done). The 60 s are only a safety net for
/// a machine whose every core is busy.
bool wartet(const std::function<bool()>& bedingung);
