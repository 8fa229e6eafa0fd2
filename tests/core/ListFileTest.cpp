// The text of a list file is the array as Qt's indented writer writes it, whatever the records hold.
#include "core/JsonText.h"
#include "core/ListFile.h"
#include "core/Notiz.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

TEST(ListFileTest, TheTextIsQtsIndentedArrayByteForByte)
{
    const QJsonObject verschachtelt{
        {u"text"_s, u"Zeile eins\nZeile \"zwei\"\t— ä 😀 \\ /"_s},
        {u"liste"_s, QJsonArray{1, u"b"_s, QJsonObject{{u"tief"_s, true}}, QJsonArray{}}},
        {u"leer"_s, QJsonObject{}},
        {u"zahl"_s, 2.5},
        {u"nichts"_s, QJsonValue::Null},
    };
    const QList<QJsonArray> faelle{
        {},
        {QJsonObject{}},
        {verschachtelt},
        {verschachtelt, QJsonObject{}, QJsonObject{{u"a"_s, 1}}},
        {1, u"kein Objekt"_s, verschachtelt},
    };
    for (const QJsonArray& array : faelle) {
        const QByteArray text = ListFile::text(array);
        EXPECT_EQ(text, QJsonDocument(array).toJson(QJsonDocument::Indented)) << text.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(text).array(), array);
    }
}

// A list file is read record by record; whether a text counts as a list of records is what Qt's
// parser says of the whole text.
TEST(ListFileTest, ReadingRecordByRecordAgreesWithQtsParser)
{
    const std::vector<QByteArray> texte{
        "[]",
        " \r\n[ \t]\n",
        "\xEF\xBB\xBF[{}]",
        "[{}, {\"a\": 1}]",
        R"([{"a": "}]{\"[", "b": [1, {"c": "]"}]}])",
        R"([{"a": "\\"}, {"b": "\\\""}])",
        "[{\"a\": \"\xC3\xA4\"}]",
        "",
        "[",
        "[{},]",
        "[,{}]",
        "[{} {}]",
        "[1]",
        "[{}, 2]",
        "{}",
        "[{}] x",
        "[{}}",
        "[{\"a\": \"offen}]",
        "[{\"a\": 1,}]",
        "[{\"a\": \"\xFF\"}]",
        "[{\"a\": tru}]",
    };
    for (const QByteArray& text : texte) {
        QJsonArray gelesen;
        const bool liste = ListFile::objekte(text, [&gelesen](QByteArrayView element) {
            const QJsonDocument d = QJsonDocument::fromJson(element.toByteArray());
            if (!d.isObject())
                return false;
            gelesen.append(d.object());
            return true;
        });
        QJsonParseError fehler;
        const QJsonDocument ganz = QJsonDocument::fromJson(text, &fehler);
        const bool qtListe = ganz.isArray() && std::all_of(ganz.array().begin(), ganz.array().end(),
                                                            [](const QJsonValueConstRef w) { return w.isObject(); });
        EXPECT_EQ(liste, qtListe) << text.toStdString();
        if (liste && qtListe) {
            EXPECT_EQ(gelesen, ganz.array()) << text.toStdString();
        }
    }
}

// Strings of every kind of character at every place (the control characters, quote, backslash,
// surrogates alone and in pairs, letters beyond Latin) come out as Qt's writer writes them.
TEST(ListFileTest, ANoteWrittenByItselfEscapesEveryCharacterAsQtDoes)
{
    const std::vector<char16_t> zeichen{u'a', u'ä', u' ', u'"', u'\\', u'/', u'\n', u'\t', 0x01, 0x1f, 0x7f,
                                        0x20ac, 0x8000, 0xd83d, 0xde00, 0xdbff, 0xdc00, 0xfffd, 0xffff};
    QRandomGenerator zufall(20261217);
    for (int fall = 0; fall < 500; ++fall) {
        QString text;
        const int laenge = int(zufall.bounded(0, 40));
        for (int i = 0; i < laenge; ++i)
            text += QChar(zeichen[zufall.bounded(quint32(zeichen.size()))]);
        QByteArray eigen;
        json::zeichenkette(eigen, text);
        const QByteArray qt = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        ASSERT_EQ(eigen, qt.mid(1, qt.size() - 2)) << fall;
    }
}

// What a list would take on the disk is known before it is written: the notes import refuses
// files that would make the notes file larger than the MCP server reads.
TEST(ListFileTest, TheSizeOfAListIsTheSizeOfItsFile)
{
    const TempHome heim;
    Notiz voll;
    voll.titel = u"Plan \"Q3\"\n<b>"_s;
    voll.mitschrift = u"Zeile eins\n\tZeile zwei — ä 😀 \\ /"_s + QChar(0x01);
    voll.zusammenfassung = u"kurz"_s;
    const QList<QList<Notiz>> faelle{{}, {Notiz{}}, {voll, Notiz{}, voll}};
    for (const QList<Notiz>& notizen : faelle) {
        ListFile datei(u"notizen.json"_s);
        ASSERT_TRUE(datei.save(notizen));
        EXPECT_EQ(ListFile::groesse(notizen), QFileInfo(datei.path()).size()) << notizen.size();
    }
}
