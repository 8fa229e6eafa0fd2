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
