#include "shell/QtUebersetzung.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

using namespace Qt::StringLiterals;

TEST(QtUebersetzungTest, UnderAGermanLocaleTheMenusShortcutsReadStrg)
{
    // Another language leaves Qt's own texts as they are.
    EXPECT_FALSE(qtUebersetzungLaden(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_EQ(QKeySequence(u"Ctrl+O"_s).toString(QKeySequence::NativeText), u"Ctrl+O"_s);

    ASSERT_TRUE(qtUebersetzungLaden(QLocale(QLocale::German, QLocale::Germany)));
    // The tray menu's entries carry their shortcut as the menu shows it.
    QMenu menue;
    QAction* oeffnen = menue.addAction(u"Velmora öffnen"_s);
    oeffnen->setShortcut(QKeySequence(u"Ctrl+O"_s));
    EXPECT_EQ(oeffnen->shortcut().toString(QKeySequence::NativeText), u"Strg+O"_s);
    EXPECT_EQ(QKeySequence(u"Ctrl+Q"_s).toString(QKeySequence::NativeText), u"Strg+Q"_s);
    // Austrian and Swiss German are German too.
    EXPECT_TRUE(qtUebersetzungLaden(QLocale(QLocale::German, QLocale::Austria)));
}
