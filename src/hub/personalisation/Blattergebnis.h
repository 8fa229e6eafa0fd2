#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

/// What a sheet's "Sichern" comes to: the whole list to assign in one write (none: nothing is
/// written), whether the sheet closes, and the line it shows when it stays open for a reason the
/// user must know.
template <typename T>
struct Blattergebnis {
    std::optional<QList<T>> liste;
    bool schliessen = false;
    QString hinweis;
};

/// The first element with `ersatz`'s id replaced by `ersatz`, in its place; none when no element has it.
template <typename T>
std::optional<QList<T>> ersetzeErstes(QList<T> liste, const T& ersatz)
{
    for (T& element : liste) {
        if (element.id == ersatz.id) {
            element = ersatz;
            return liste;
        }
    }
    return std::nullopt;
}

/// Assigns the sheet's list through `schreibe` when there is one (one write) and tells the view
/// whether to close and what to show: {"schliessen": bool, "hinweis": text}.
template <typename T, typename Schreiben>
QVariantMap ausfuehren(Blattergebnis<T> ergebnis, Schreiben schreibe)
{
    if (ergebnis.liste)
        schreibe(std::move(*ergebnis.liste));
    return {{QStringLiteral("schliessen"), ergebnis.schliessen}, {QStringLiteral("hinweis"), ergebnis.hinweis}};
}
