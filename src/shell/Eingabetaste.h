#pragma once

#include <QObject>

/// Return and Enter press the focused button in the program's windows, as Space does: Qt Quick's
/// buttons answer Space alone, while a desktop user expects Return to press the button the focus
/// ring shows. Keys on anything else (fields, lists) pass untouched. Main thread.
class Eingabetaste : public QObject
{
    Q_OBJECT
public:
    /// Watches the key events of every window of the application until destroyed.
    explicit Eingabetaste(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;
};
