#include "core/UserDefaults.h"

#include "core/Files.h"
#include "core/MainThread.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, QVariant>& standardWerte()
{
    static const QHash<QString, QVariant> table{
        // The style page's choice per application category (0 to 2) and its clean-up switches.
        {DefaultsKey::stilPrivat, 1},
        {DefaultsKey::stilArbeit, 0},
        {DefaultsKey::stilEmail, 0},
        {DefaultsKey::stilSonst, 0},
        {DefaultsKey::aufraeumenZahlen, false},
        {DefaultsKey::aufraeumenListen, false},
        {DefaultsKey::aufraeumenAbsaetze, false},
        // Code editors: keep identifiers and file names as written.
        {DefaultsKey::codingVariablen, true},
        {DefaultsKey::codingDateien, true},
        {DefaultsKey::experimentEnter, false},
        // Option-M and Option-S anywhere.
        {DefaultsKey::mitschreiberKurzbefehl, true},
        {DefaultsKey::zettelKurzbefehl, true},
        // The transformers' master switch and with it the change preview card.
        {DefaultsKey::umformerAn, true},
        // The e-mail address of the last sign-in.
        {DefaultsKey::kontoEmail, QString()},
        // The recording pill credits the product; the idle bar offers the scratch notes.
        {DefaultsKey::extraMacher, false},
        {DefaultsKey::zettelInLeiste, true},
    };
    return table;
}

// The stored value in the type of the key's default; none when it cannot be read as that type.
std::optional<QVariant> inTypeOf(const QVariant& stored, const QVariant& standard)
{
    switch (standard.typeId()) {
    case QMetaType::Bool:
        if (stored.typeId() == QMetaType::Bool)
            return stored;
        if (stored.typeId() == QMetaType::QString) {
            // A settings file holds text; only the two words a switch writes count.
            const QString text = stored.toString();
            if (text == "true"_L1)
                return QVariant(true);
            if (text == "false"_L1)
                return QVariant(false);
        }
        return std::nullopt;
    case QMetaType::Int: {
        bool ok = false;
        const int value = stored.toInt(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::QString:
        return stored.canConvert<QString>() ? std::optional<QVariant>(stored.toString()) : std::nullopt;
    default:
        return stored;
    }
}

// The file may hold the account's e-mail address: owner-only from the start. QSettings keeps the
// permissions of the file it rewrites.
QString createdPrivately(QString filePath)
{
    if (!QFileInfo::exists(filePath) && files::makePrivateDirectory(QFileInfo(filePath).absolutePath())) {
        QFile file(filePath);
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    }
    return filePath;
}

} // namespace

UserDefaults* UserDefaults::geteilt()
{
    static UserDefaults* const instance = [] {
        auto* defaults = new UserDefaults(standardPath());
        moveToMainThread(defaults);
        return defaults;
    }();
    return instance;
}

QString UserDefaults::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/velmora/velmora.conf"_s;
}

UserDefaults::UserDefaults(QString filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(createdPrivately(std::move(filePath)))
{}

// Each call works through a QSettings of its own: separate QSettings objects may be used on different
// threads at the same time, even on one file, while a shared one may not.

QVariant UserDefaults::standardWert(QAnyStringView key)
{
    return standardWerte().value(key.toString());
}

bool UserDefaults::istGesetzt(QAnyStringView key) const
{
    return QSettings(m_filePath, QSettings::IniFormat).contains(key.toString());
}

QVariant UserDefaults::wert(QAnyStringView key) const
{
    QVariant standard = standardWert(key);
    Q_ASSERT_X(standard.isValid(), "UserDefaults::wert", "key without a default");
    const QVariant stored = QSettings(m_filePath, QSettings::IniFormat).value(key.toString());
    if (!stored.isValid())
        return standard;
    return inTypeOf(stored, standard).value_or(standard);
}

void UserDefaults::setzen(QAnyStringView key, const QVariant& value)
{
    const QString name = key.toString();
    {
        QSettings settings(m_filePath, QSettings::IniFormat);
        settings.setValue(name, value);
    } // written when it goes
    Q_EMIT geaendert(name);
}

void UserDefaults::entfernen(QAnyStringView key)
{
    const QString name = key.toString();
    {
        QSettings settings(m_filePath, QSettings::IniFormat);
        settings.remove(name);
    }
    Q_EMIT geaendert(name);
}
