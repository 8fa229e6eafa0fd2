#pragma once

#include <QTest>

#include <optional>

/// The first entry of `liste()` that `passt`, once the list holds one: the list is read again while
/// the event loop runs, for at most `ms`. None when no entry came.
template <typename Liste, typename Passt>
auto gelistet(Liste liste, Passt passt, int ms) -> std::optional<typename decltype(liste())::value_type>
{
    std::optional<typename decltype(liste())::value_type> gefunden;
    // The caller checks what it got.
    (void)QTest::qWaitFor(
        [&] {
            for (const auto& eintrag : liste()) {
                if (passt(eintrag)) {
                    gefunden = eintrag;
                    return true;
                }
            }
            return false;
        },
        ms);
    return gefunden;
}
