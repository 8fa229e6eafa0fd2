#pragma once

#include <QIcon>
#include <QList>
#include <QRectF>

/// The tray icon: five rounded level bars, drawn for any size.
namespace Statussymbol {

/// The drawing's size in logical pixels.
inline constexpr QSizeF groesse{18, 14};

/// The five bars inside `rahmen`: 2 wide, each 3.7 right of the one before, the row centred
/// across the width; heights 0.22, 0.58, 1.0, 0.50 and 0.26 of the height, each centred vertically.
QList<QRectF> balken(const QRectF& rahmen);

/// The icon at 1x and 2x. Tray hosts do not tint icons on Linux, so the bars are light with a
/// thin dark edge, readable on dark and light panels alike.
QIcon makeStatusIcon();

} // namespace Statussymbol
