#include "core/Records.h"

#include "core/DataStore.h"
#include "core/Files.h"
#include "core/JsonFields.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

std::optional<DictEntry> DictEntry::fromJson(const QJsonObject& o)
{
    const auto id = json::uuid(o, "id"_L1);
    const auto wrong = json::string(o, "wrong"_L1);
    const auto correct = json::string(o, "correct"_L1);
    const auto isTypo = json::boolean(o, "isTypo"_L1);
    if (!id || !wrong || !correct || !isTypo)
        return std::nullopt;
    return DictEntry{*id, *wrong, *correct, *isTypo};
}

QJsonObject DictEntry::toJson() const
{
    return {{u"id"_s, json::fromUuid(id)}, {u"wrong"_s, wrong}, {u"correct"_s, correct}, {u"isTypo"_s, isTypo}};
}

std::optional<Snippet> Snippet::fromJson(const QJsonObject& o)
{
    const auto id = json::uuid(o, "id"_L1);
    const auto trigger = json::string(o, "trigger"_L1);
    const auto content = json::string(o, "content"_L1);
    if (!id || !trigger || !content)
        return std::nullopt;
    return Snippet{*id, *trigger, *content};
}

QJsonObject Snippet::toJson() const
{
    return {{u"id"_s, json::fromUuid(id)}, {u"trigger"_s, trigger}, {u"content"_s, content}};
}

std::optional<Rule> Rule::fromJson(const QJsonObject& o)
{
    const auto id = json::uuid(o, "id"_L1);
    const auto title = json::string(o, "title"_L1);
    const auto instruction = json::string(o, "instruction"_L1);
    const auto enabled = json::boolean(o, "enabled"_L1);
    if (!id || !title || !instruction || !enabled)
        return std::nullopt;
    return Rule{*id, *title, *instruction, *enabled};
}

QJsonObject Rule::toJson() const
{
    return {
        {u"id"_s, json::fromUuid(id)}, {u"title"_s, title}, {u"instruction"_s, instruction}, {u"enabled"_s, enabled}};
}

std::optional<QUrl> HistoryItem::audioURL(const QString& audioFile)
{
    // The name comes from a file anyone could have edited: it must not lead out of the folder.
    if (!files::isPlainFileName(audioFile))
        return std::nullopt;
    const QString path = DataStore::audioDirectory() + u'/' + audioFile;
    // A link inside the folder could lead anywhere: only a plain file is the recording.
    const QFileInfo file(path);
    if (file.isSymLink() || !file.isFile())
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

std::optional<HistoryItem> HistoryItem::fromJson(const QJsonObject& o)
{
    const auto id = json::uuid(o, "id"_L1);
    const auto date = json::date(o, "date"_L1);
    const auto raw = json::string(o, "raw"_L1);
    const auto cleaned = json::string(o, "cleaned"_L1);
    const auto mode = json::string(o, "mode"_L1);
    const auto appName = json::string(o, "appName"_L1);
    const auto bundleId = json::string(o, "bundleId"_L1);
    const auto seconds = json::number(o, "seconds"_L1);
    const auto audioFile = json::string(o, "audioFile"_L1);
    if (!id || !date || !raw || !cleaned || !mode || !appName || !bundleId || !seconds || !audioFile)
        return std::nullopt;
    // Files of older builds have no cause; one of another type counts as none.
    const QString error = json::string(o, "error"_L1).value_or(QString());
    return HistoryItem{*id, *date, *raw, *cleaned, *mode, *appName, *bundleId, *seconds, *audioFile, error};
}

QJsonObject HistoryItem::toJson() const
{
    QJsonObject o{
        {u"id"_s, json::fromUuid(id)},
        {u"date"_s, json::fromDate(date)},
        {u"raw"_s, raw},
        {u"cleaned"_s, cleaned},
        {u"mode"_s, mode},
        {u"appName"_s, appName},
        {u"bundleId"_s, bundleId},
        {u"seconds"_s, seconds},
        {u"audioFile"_s, audioFile},
    };
    // Only where it says something: every other entry stands in the file as older builds wrote it.
    if (!error.isEmpty())
        o.insert(u"error"_s, error);
    return o;
}
