#pragma once

#include "shell/Andockplatz.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// One field of the dock-field overlay that shows, while the pill is dragged, where it can land.
struct AndockFeld {
    Q_GADGET
    QML_VALUE_TYPE(andockFeld)
    QML_UNCREATABLE("Die Felder berechnet der Panel-Controller.")
    Q_PROPERTY(QRectF rahmen MEMBER rahmen CONSTANT)
    Q_PROPERTY(bool aktiv MEMBER aktiv CONSTANT)

public:
    /// The field in the overlay's coordinates: the visible part's top-left corner at (0, 0).
    QRectF rahmen;
    /// The pill would snap to this field.
    bool aktiv = false;

    bool operator==(const AndockFeld&) const = default;

    /// The overlay's fields for the dock fields `felder` on the visible part `sichtbar`, in their
    /// order; the one whose place is that of `naechstes` is active.
    static QList<AndockFeld> aus(const QRectF& sichtbar, const QList<Dockfeld>& felder,
                                 const std::optional<Dockfeld>& naechstes);
    /// `felder` as the overlay view takes them.
    static QVariantList fuerAnsicht(const QList<AndockFeld>& felder);
};
