#pragma once

#include "core/Config.h"

#include <QCoroTask>
#include <QString>

/// What became of a text handed to the insertion.
enum class Einfuegeergebnis {
    pasted, ///< pasted at the cursor
    copied, ///< left on the clipboard for the user to paste
};

/// Puts a text at the cursor of the focused application through the clipboard, and restores the
/// clipboard as the settings say. Main thread.
class Einfueger
{
public:
    virtual ~Einfueger();
    /// Inserts `text`; with `autoPaste` false, or where nothing can take text, it is only copied.
    virtual QCoro::Task<Einfuegeergebnis> insert(QString text, ClipboardRestore restore, bool autoPaste) = 0;
    /// Presses Return in the focused application.
    virtual void sendeReturn() = 0;
};
