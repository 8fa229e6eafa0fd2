#include "app/QtUebersetzung.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

// Qt's own words are German whatever the system's locale: an American one here.
TEST(QtUebersetzungTest, QtsOwnWordsAreGermanUnderAnyLocale)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(QKeySequence(u"Ctrl+O"_s).toString(QKeySequence::NativeText), u"Ctrl+O"_s);

    ASSERT_TRUE(qtUebersetzungLaden());
    // The tray menu's entries carry their shortcut as the menu shows it.
    QMenu menue;
    QAction* oeffnen = menue.addAction(u"Velmora öffnen"_s);
    oeffnen->setShortcut(QKeySequence(u"Ctrl+O"_s));
    EXPECT_EQ(oeffnen->shortcut().toString(QKeySequence::NativeText), u"Strg+O"_s);
    EXPECT_EQ(QKeySequence(u"Ctrl+Q"_s).toString(QKeySequence::NativeText), u"Strg+Q"_s);

    // Qt's own save dialog, as the desktop without a file dialog of its own shows it.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texte;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texte.append(label->text());
    for (const QPushButton* knopf : dialog.findChildren<QPushButton*>())
        texte.append(knopf->text());
    for (const QString& deutsch : {u"Suchen in:"_s, u"Datei&name:"_s, u"S&peichern"_s, u"Abbrechen"_s})
        EXPECT_TRUE(texte.contains(deutsch)) << deutsch.toStdString() << " in " << texte.join(u" | "_s).toStdString();
    for (const QString& englisch : {u"Look in:"_s, u"File &name:"_s, u"&Save"_s, u"Cancel"_s})
        EXPECT_FALSE(texte.contains(englisch)) << englisch.toStdString();
    QLocale::setDefault(vorher);
}
