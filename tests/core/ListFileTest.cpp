// The text of a list file is the array as Qt's indented writer writes it, whatever the records hold.
#include "core/ListFile.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
