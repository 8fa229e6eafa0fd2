// The user-defaults file's own INI reader and writer against Qt's: a file Qt's INI format wrote
// reads the same through ours, and what ours writes reads the same through Qt's.
#include "core/IniText.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>

using namespace Qt::StringLiterals;

namespace {

// Keys and values of every kind Qt's INI format has a notation for.
QSettings::SettingsMap werte()
{
    QSettings::SettingsMap w;
    const QStringList texte{
        u""_s,
        u"einfach"_s,
        u"  vorn und hinten  "_s,
        u"a,b"_s,
        u"a;b"_s,
        u"a=b"_s,
        u"\"zitiert\""_s,
        u"zurück\\strich"_s,
        u"zwei\nZeilen\r\tund Tab"_s,
        u"\u0001steuer\u001f7ziffer"_s,
        QString(u"null\0" "1 drin"_s),
        u"@beginnt mit at"_s,
        u"@@zweimal"_s,
        u"@Invalid()"_s,
        u"Grüße 😀 ∑"_s,
        u"[\"json\", \"liste\"]"_s,
        u"\\x41 ist kein Escape"_s,
        u"ende mit \\"_s,
    };
    for (qsizetype i = 0; i < texte.size(); ++i)
        w.insert(u"text.%1"_s.arg(i), texte.at(i));
    w.insert(u"stil.privat"_s, 2);
    w.insert(u"ganz.gross"_s, qint64(1) << 40);
    w.insert(u"schalter"_s, true);
    w.insert(u"bruch"_s, 1.25);
    w.insert(u"liste"_s, QStringList{u"a"_s, u" b "_s, u"c,d"_s, u"@e"_s});
    w.insert(u"liste.leer"_s, QStringList());
    w.insert(u"liste.eins"_s, QStringList{u"eins"_s});
    w.insert(u"gemischt"_s, QVariantList{1, u"zwei"_s, QByteArray("drei")});
    w.insert(u"bytes"_s, QByteArray("\x00\x01\xff roh", 8));
    w.insert(u"ungueltig"_s, QVariant());
    w.insert(u"zeit"_s, QDateTime(QDate(2026, 12, 16), QTime(10, 15), Qt::UTC));
    w.insert(u"rechteck"_s, QRect(1, 2, 3, 4));
    w.insert(u"groesse"_s, QSize(5, 6));
    w.insert(u"punkt"_s, QPoint(-7, 8));
    w.insert(u"karte"_s, QVariantMap{{u"k"_s, 1}});
    // Keys beyond letters and digits, and in sections.
    w.insert(u"mit leerzeichen"_s, u"x"_s);
    w.insert(u"prozent%zeichen"_s, u"x"_s);
    w.insert(u"schlüssel"_s, u"x"_s);
    w.insert(u"gruppe/schluessel"_s, u"x"_s);
    w.insert(u"gruppe/tiefer/schluessel"_s, u"y"_s);
    w.insert(u"General/x"_s, u"z"_s);
    return w;
}

// What Qt's INI format reads from a file. Read from a copy under a new name: QSettings answers a
// file it wrote itself from what it holds in memory.
QSettings::SettingsMap vonQt(const QString& pfad)
{
    static int kopien = 0;
    const QString kopie = pfad + u".kopie-"_s + QString::number(++kopien);
    TempHome::write(kopie, TempHome::read(pfad));
    const QSettings settings(kopie, QSettings::IniFormat);
    QSettings::SettingsMap gelesen;
    for (const QString& schluessel : settings.allKeys())
        gelesen.insert(schluessel, settings.value(schluessel));
    return gelesen;
}

void vergleiche(const QSettings::SettingsMap& gelesen, const QSettings::SettingsMap& erwartet)
{
    EXPECT_EQ(gelesen.keys(), erwartet.keys());
    for (auto it = erwartet.begin(); it != erwartet.end(); ++it)
        EXPECT_EQ(gelesen.value(it.key()), it.value()) << it.key().toStdString();
}

} // namespace

TEST(IniTextTest, WhatQtWritesReadsTheSame)
{
    const TempHome home;
    const QString pfad = home.configHome() + u"/von-qt.conf"_s;
    {
        QSettings settings(pfad, QSettings::IniFormat);
        const QSettings::SettingsMap w = werte();
        for (auto it = w.begin(); it != w.end(); ++it)
            settings.setValue(it.key(), it.value());
    }
    QSettings::SettingsMap gelesen;
    ASSERT_TRUE(IniText::lesen(TempHome::read(pfad), gelesen));
    vergleiche(gelesen, vonQt(pfad));
}

TEST(IniTextTest, WhatItWritesQtReadsTheSame)
{
    const TempHome home;
    const QString vonUns = home.configHome() + u"/von-uns.conf"_s;
    const QString vonQtGeschrieben = home.configHome() + u"/von-qt.conf"_s;
    const QSettings::SettingsMap w = werte();
    TempHome::write(vonUns, IniText::text(w));
    {
        QSettings settings(vonQtGeschrieben, QSettings::IniFormat);
        for (auto it = w.begin(); it != w.end(); ++it)
            settings.setValue(it.key(), it.value());
    }
    vergleiche(vonQt(vonUns), vonQt(vonQtGeschrieben));
    // And ours reads back what it wrote.
    QSettings::SettingsMap gelesen;
    ASSERT_TRUE(IniText::lesen(IniText::text(w), gelesen));
    vergleiche(gelesen, vonQt(vonQtGeschrieben));
}

TEST(IniTextTest, HandWrittenFilesAndComments)
{
    struct Fall {
        QByteArray text;
        QSettings::SettingsMap erwartet;
    };
    const std::vector<Fall> faelle{
        {"", {}},
        {"\xef\xbb\xbf[General]\nstil.privat=2\n", {{u"stil.privat"_s, u"2"_s}}},
        {"; Kommentar\n# auch einer\n\n  stil.privat = 2  ; dahinter\r\n", {{u"stil.privat"_s, u"2"_s}}},
        {"a=\"x;y\" ; z\nb=1\\\n2\n", {{u"a"_s, u"x;y"_s}, {u"b"_s, u"12"_s}}},
        {"[Abschnitt]\nk=v\n[general]\nl=w\n", {{u"Abschnitt/k"_s, u"v"_s}, {u"l"_s, u"w"_s}}},
    };
    for (const auto& [text, erwartet] : faelle) {
        SCOPED_TRACE(text.toStdString());
        QSettings::SettingsMap gelesen;
        EXPECT_TRUE(IniText::lesen(text, gelesen));
        vergleiche(gelesen, erwartet);
    }
}

TEST(IniTextTest, TextThatIsNoIniTextIsUnreadable)
{
    for (const QByteArray& text : {QByteArray("[General]\nnur ein Wort\n"), QByteArray("[General\nk=v\n"),
                                   QByteArray("k=\xc3\x28\n"), QByteArray("k=v\x00w\n", 6),
                                   QByteArray("\x89PNG\r\n\x1a\n"),
                                   // Cut off in the middle of a character.
                                   QByteArray("[General]\nk=v\xc3")}) {
        QSettings::SettingsMap gelesen;
        EXPECT_FALSE(IniText::lesen(text, gelesen)) << text.toStdString();
    }
}

TEST(IniTextTest, OddAndBrokenValuesReadAsQtReadsThem)
{
    // Hand-edited or damaged values: whatever Qt's INI reader makes of them, ours makes too.
    const std::vector<QByteArray> werte{
        "\"nicht geschlossen",
        "\\",
        "ende\\",
        "\\x",
        "\\xzz",
        "\\x41\\x4142",
        "\\777777",
        "\\0\\01\\012",
        "\\q\\z",
        "a ,, b ,",
        ",",
        "\"a\"b\"c\"",
        "  \" in Anführung \"  nachher  ",
        "@Rect(1 2)",
        "@Size(a b)",
        "@ByteArray(",
        "@ByteArray(\\xff\\x00)",
        "@Variant(\\0\\0\\0\\x7f\\xff\\xff)",
        "@Variant()",
        "@DateTime(\\0)",
        "@String(x)",
        "@@@",
        "@",
        "a, @Invalid(), @@b",
    };
    const TempHome home;
    for (const QByteArray& wert : werte) {
        SCOPED_TRACE(wert.toStdString());
        const QByteArray text = "[General]\nk=" + wert + "\n";
        const QString pfad = home.configHome() + u"/seltsam.conf"_s;
        TempHome::write(pfad, text);
        QSettings::SettingsMap gelesen;
        EXPECT_TRUE(IniText::lesen(text, gelesen));
        vergleiche(gelesen, vonQt(pfad));
    }
}
