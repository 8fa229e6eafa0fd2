#pragma once

/// What the focused element of the desktop is, as far as it can be told.
enum class FocusVerdict {
    textTarget, ///< takes text
    notText,    ///< certainly does not take text
    unknown,    ///< cannot be told
};

/// The focused element, through the desktop's accessibility interface. Main thread.
class Fokus
{
public:
    virtual ~Fokus();
    virtual FocusVerdict urteil() = 0;
};
