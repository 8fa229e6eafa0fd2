#include "core/ConfigStore.h"

#include "core/Beiseite.h"
#include "core/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <array>
#include <cerrno>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Copies a file, a symbolic link or a whole folder; refuses to replace anything at `target`.
// The copies are the owner's alone, like everything else in the data folder.
bool copyItem(const QString& source, const QString& target)
{
    const QFileInfo info(source);
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
        return false;
    if (info.isSymLink())
        return QFile::link(info.symLinkTarget(), target);
    if (!info.isDir())
        return QFile::copy(source, target) && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    if (!QDir().mkdir(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    bool complete = true;
    const QDir folder(source);
    const auto entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries)
        complete = copyItem(folder.filePath(name), QDir(target).filePath(name)) && complete;
    return complete;
}

// The object the settings file holds; none when there is no plain file whose whole text is one
// JSON object: valid UTF-8, no NUL byte (Qt's parser takes one inside a string), nothing after it.
std::optional<QJsonObject> einstellungsobjekt(const QString& path)
{
    const auto bytes = files::readPlainFile(path);
    if (!bytes || !files::isPlainText(*bytes))
        return std::nullopt;
    QJsonParseError fehler{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &fehler);
    if (fehler.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Whether the file there holds settings that could not all be read: no such object, or a key of
// the record with a value it cannot take (whose default was read instead). A save would replace
// them. Keys the record does not know (a later build's) are no reason.
bool einstellungenUnlesbar(const QString& path)
{
    if (!files::entryExists(path))
        return false;
    const std::optional<QJsonObject> gelesen = einstellungsobjekt(path);
    if (!gelesen)
        return true;
    QStringList unlesbareSchluessel;
    AppConfig::fromJson(*gelesen, &unlesbareSchluessel);
    return !unlesbareSchluessel.isEmpty();
}

QString settingsFile()
{
    return ConfigStore::directory() + u"/config.json"_s;
}

QString applicationSupport()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + u"/.local/share"_s;
    return base;
}

} // namespace

namespace ConfigStore {

QString directory()
{
    const QString support = applicationSupport();
    QString data = support + u"/Nufo"_s;
    if (QFileInfo::exists(data))
        return data;

    files::makePrivateDirectory(data);

    // Earlier builds kept their files in "Drovanta": take over a copy, once, item by item. Their
    // token file stays there: its tokens are moved into the keychain and never into a plain file here.
    const QDir old(fruehererOrdner());
    if (old.exists()) {
        const auto entries = old.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : entries) {
            if (name != u"session.json"_s)
                copyItem(old.filePath(name), data + u'/' + name); // an item that fails is skipped
        }
    }
    return data;
}

QString fruehererOrdner()
{
    return applicationSupport() + u"/Drovanta"_s;
}

QString oeffnen()
{
    QString data = directory();
    files::tightenDirectory(data);
    files::removeTemporaryLeftovers(data);
    return data;
}

Schreibergebnis save(const AppConfig& config)
{
    const QString path = settingsFile();
    // What the user had is kept before anything replaces it; launch read defaults in its place.
    if (einstellungenUnlesbar(path)) {
        const QString kopie = files::keepAside(path);
        if (kopie.isEmpty())
            return Schreibergebnis::fehlgeschlagen(errno);
        Beiseite::melden(path, kopie);
    }
    // QJsonDocument writes the keys of every object in sorted order.
    return files::writeAtomically(path, QJsonDocument(config.toJson()).toJson(QJsonDocument::Indented));
}

AppConfig sanitized(AppConfig config)
{
    // The built-in hotkeys, in the order a duplicate takes them.
    constexpr std::array fallbacks{DefaultShortcut::agentHandsFree, DefaultShortcut::handsFree, DefaultShortcut::agent,
                                   DefaultShortcut::dictation};
    QList<Shortcut> taken;
    const auto fix = [&taken, &fallbacks](Shortcut& shortcut) {
        if (taken.contains(shortcut)) {
            for (const Shortcut& fallback : fallbacks) {
                if (!taken.contains(fallback)) {
                    shortcut = fallback;
                    break;
                }
            }
        }
        taken.append(shortcut);
    };
    fix(config.dictationShortcut);
    fix(config.handsFreeShortcut);
    fix(config.agentShortcut);
    fix(config.agentHandsFreeShortcut);
    return config;
}

AppConfig load()
{
    const std::optional<QJsonObject> gelesen = einstellungsobjekt(settingsFile());
    return gelesen ? sanitized(*AppConfig::fromJson(*gelesen)) : AppConfig();
}

} // namespace ConfigStore
