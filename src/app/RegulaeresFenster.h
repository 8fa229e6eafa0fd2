#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>

class QCloseEvent;
class QQuickItem;

/// A regular window of the program, hosting one view that fills it: decorated by the window
/// manager, built once and shown again (closing only hides it), centred on the screen when built,
/// raised and activated when it is opened. Main thread.
class RegulaeresFenster : public QQuickWindow
{
    Q_OBJECT

public:
    struct Aussehen {
        QString titel;
        /// The content's size in points.
        QSize groesse;
        /// What shows behind the view, up to the window's edges.
        QColor hintergrund;
        /// The user cannot resize the window.
        bool groesseFest = false;
        /// The smallest size the content allows; none when empty.
        QSize mindestens{};
        /// Without a close control the window refuses to close; only the program hides it.
        bool schliessbar = true;
        /// Floats above the other windows and belongs in no task bar or pager.
        bool obenAuf = false;
    };

    /// Takes `inhalt` (the view) and centres the window on the primary screen; shows nothing yet.
    RegulaeresFenster(QQuickItem* inhalt, const Aussehen& aussehen);
    ~RegulaeresFenster() override;

    /// The hosted view.
    QQuickItem* inhalt() const { return m_inhalt; }

    /// Shows the window as it was left on the workspace the user works on now, raises it and asks the
    /// window manager for the input focus.
    void zeigen();

Q_SIGNALS:
    /// The user closed the window; it is hidden, with its view as it was.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void inhaltAnpassen();

    QPointer<QQuickItem> m_inhalt;
    bool m_schliessbar = true;
    bool m_obenAuf = false;
};
