#pragma once

#include <QObject>

#include <functional>

/// Saves a note view's edits each time the view leaves the screen, once per leaving: the back
/// button, a closed sheet or window, a hidden window, the view destroyed while shown, the program
/// quitting. A view hidden earlier and destroyed later saves nothing again. Main thread.
class Sichtwache : public QObject
{
    Q_OBJECT

public:
    explicit Sichtwache(std::function<void()> sichern, QObject* parent = nullptr);
    /// Does not save: the owner calls `verlassen` while what it saves still lives.
    ~Sichtwache() override;

    /// The view is on the screen.
    void gezeigt();
    /// The view left the screen: saves when it was shown since the last leaving.
    void verlassen();
    bool istGezeigt() const { return m_gezeigt; }

private:
    std::function<void()> m_sichern;
    bool m_gezeigt = false;
};
