#pragma once

// The hub on a real window under Xvfb with the personalisation pages' module compiled in, the
// stores and the user defaults in a fresh home; a page is reached through the sidebar.
#include "../../shell/Buehne.h"

#include "core/DataStore.h"
#include "shell/AppState.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QPointer>

class HubSeitenBuehne : public ::testing::Test
{
protected:
    HubSeitenBuehne();

    /// Shows the hub and switches to the page `raw` through the sidebar; the page, or null.
    QQuickItem* gehe(const QString& raw);
    /// Moves the pointer onto `item` and lets a frame pass, which settles what is hovered.
    void schwebe(QQuickItem* item);
    /// Scrolls the page so that `item` stands in the window.
    void insBild(QQuickItem* item);
    /// The page shown now.
    QQuickItem* seite() const;
    /// An item of the window with this objectName, also inside an open sheet.
    QQuickItem* imFenster(const QString& name);
    /// The item with this objectName inside `wurzel`; fails the test when there is none.
    static QQuickItem* in(QQuickItem* wurzel, const QString& name);
    /// Clicks into a sheet's field and types `text` as keys.
    void tippe(const QString& feld, const QString& text);
    /// Whether the sheet with this field is gone.
    bool blattZu(const QString& feld);

    TempHome m_home;
    DataStore m_store;
    AppState m_app{AppConfig{}, &m_store, nullptr};
    Buehne m_buehne;
    QQuickItem* m_hub = nullptr;
};
