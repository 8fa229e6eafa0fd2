#include "core/UserDefaults.h"

#include "core/Beiseite.h"
#include "core/Files.h"
#include "core/IniText.h"
#include "core/MainThread.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <array>
#include <cerrno>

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
        // The meeting transcript grows in the note and is recognised once more after the stop;
        // a recording stops after two hours.
        {DefaultsKey::mitschreiberLive, true},
        {DefaultsKey::mitschreiberNachbessern, true},
        {DefaultsKey::mitschreiberMaxStunden, 2},
        // Calls are noticed and offered, and a quitting meeting application stops the recording;
        // the calendar is not read until the user asks for it, and reminds a minute ahead.
        {DefaultsKey::mitschreiberAutoerkennen, true},
        {DefaultsKey::mitschreiberAutostopp, true},
        {DefaultsKey::kalenderErinnern, false},
        {DefaultsKey::kalenderVorlauf, 60},
        {DefaultsKey::kalenderZugriff, false},
        // The meeting note opens in its window; screen capture may see it; no chat workspace.
        {DefaultsKey::mitschreiberFenster, true},
        {DefaultsKey::mitschreiberCapture, false},
        {DefaultsKey::slackWorkspace, QString()},
        // The transformers' master switch and with it the change preview card.
        {DefaultsKey::umformerAn, true},
        // Note windows show in screen captures and open with a recording; the scratch notes go on
        // with the newest; corrections are not learnt; no chat workspace.
        {DefaultsKey::zettelVerhalten, QStringLiteral("fortsetzen")},
        // The e-mail address of the last sign-in.
        {DefaultsKey::kontoEmail, QString()},
        // The recording pill credits the product; the idle bar offers the scratch notes.
        {DefaultsKey::extraMacher, false},
        {DefaultsKey::extraAutowoerterbuch, false},
        {DefaultsKey::zettelInLeiste, true},
        // The hub's header: nothing seen yet, no name, every kind of notification on.
        {DefaultsKey::glockeGesehen, 0},
        {DefaultsKey::kontoVorname, QString()},
        {DefaultsKey::kontoNachname, QString()},
        {DefaultsKey::mitteilungMeilensteine, true},
        {DefaultsKey::mitteilungVorschlaege, true},
        {DefaultsKey::mitteilungAnkuendigungen, true},
        // The setup's questions: no answer.
        {DefaultsKey::frageWofuer, QStringList()},
        {DefaultsKey::frageBeruf, QStringList()},
        {DefaultsKey::frageOrte, QStringList()},
    };
    return table;
}

// Families of keys that share one default: the prefix and that default.
const std::array<std::pair<QLatin1StringView, bool>, 1> familien{{
    // An intro card stays open until its close button is pressed.
    {DefaultsKey::heroZu, false},
}};

// The stored value in the type of the key's default; none when it cannot be read as that type.
std::optional<QVariant> inTypeOf(const QVariant& stored, const QVariant& standard)
{
    switch (standard.typeId()) {
    case QMetaType::Bool: {
        const std::optional<bool> an = UserDefaults::alsSchalter(stored);
        return an ? std::optional<QVariant>(*an) : std::nullopt;
    }
    case QMetaType::Int: {
        bool ok = false;
        const int value = stored.toInt(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::QString:
        // The INI text "a, b" reads as two texts, which no text key holds.
        if (stored.typeId() == QMetaType::QStringList && stored.toStringList().size() != 1)
            return std::nullopt;
        return stored.canConvert<QString>() ? std::optional<QVariant>(stored.toString()) : std::nullopt;
    case QMetaType::QStringList: {
        const std::optional<QStringList> liste = UserDefaults::alsListe(stored);
        return liste ? std::optional<QVariant>(*liste) : std::nullopt;
    }
    default:
        return stored;
    }
}

// The lock file Qt's settings take while they save, and the one that guards its removal.
QString sperrdatei(const QString& filePath)
{
    return filePath + u".lock"_s;
}

// The file may hold the account's e-mail address: owner-only from the start (the format's writer
// keeps every later version so). The temporary files of saves a crash cut short go, and so do
// lock files no live process holds: an empty one a kill left makes Qt wait 30 s before each save.
QString createdPrivately(QString filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!files::entryExists(filePath) && files::makePrivateDirectory(folder)) {
        QFile file(filePath);
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    }
    files::removeTemporaryLeftovers(folder);
    for (const QString& sperre : {sperrdatei(filePath), sperrdatei(filePath) + u".rmlock"_s})
        QLockFile(sperre).removeStaleLockFile();
    return filePath;
}

// Whether the file is there but could not be read as settings (a link counts so): the defaults
// were read instead, and what it holds must be kept before a write replaces it.
bool unlesbar(const QString& filePath)
{
    if (!files::entryExists(filePath))
        return false;
    const auto bytes = files::readPlainFile(filePath);
    QSettings::SettingsMap werte;
    return !bytes || !IniText::lesen(*bytes, werte);
}

// The keys of the file whose values cannot be read in their key's type: each reads as its default,
// and the save about to be made drops them from the file, which then says what is in use. The file
// as it was is first kept beside it and reported. None when that copy could not be made (`errno`
// tells why): nothing may be saved then.
std::optional<QStringList> unlesbareWerteBeiseite(const QString& filePath)
{
    const auto bytes = files::readPlainFile(filePath);
    QSettings::SettingsMap werte;
    if (!bytes || !IniText::lesen(*bytes, werte))
        return QStringList();
    QStringList schluessel;
    for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
        // Keys this build does not know (a later one's) stay as they are.
        const QVariant standard = UserDefaults::standardWert(it.key());
        if (standard.isValid() && !inTypeOf(it.value(), standard))
            schluessel.append(it.key());
    }
    if (schluessel.isEmpty())
        return schluessel;
    const QString kopie = files::keepCopyAside(filePath, *bytes);
    if (kopie.isEmpty())
        return std::nullopt;
    Beiseite::melden(filePath, kopie);
    return schluessel;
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

UserDefaults::UserDefaults(QString filePath, QObject* parent, std::shared_ptr<Zeitgeber> zeit)
    : QObject(parent)
    , m_filePath(createdPrivately(std::move(filePath)))
    , m_nachholen(std::make_unique<Nachholen>(std::move(zeit), this, [this] { nachtragen(); }))
{}

UserDefaults::~UserDefaults() = default;

// Each call works through a QSettings of its own: separate QSettings objects may be used on different
// threads at the same time, even on one file, while a shared one may not.

QVariant UserDefaults::standardWert(QAnyStringView key)
{
    const QString name = key.toString();
    if (const auto it = standardWerte().constFind(name); it != standardWerte().cend())
        return *it;
    for (const auto& [praefix, standard] : familien) {
        if (name.startsWith(praefix) && name.size() > praefix.size())
            return standard;
    }
    return {};
}

std::optional<bool> UserDefaults::alsSchalter(const QVariant& stored)
{
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return stored.toLongLong() != 0;
    case QMetaType::QString: {
        // A settings file holds text: the words a switch may be written as, or a whole number.
        const QString text = stored.toString();
        if (text == "true"_L1 || text == "yes"_L1)
            return true;
        if (text == "false"_L1 || text == "no"_L1)
            return false;
        bool ganzeZahl = false;
        const qlonglong zahl = text.toLongLong(&ganzeZahl);
        if (ganzeZahl)
            return zahl != 0;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QString UserDefaults::listeAlsText(const QStringList& liste)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(liste)).toJson(QJsonDocument::Compact));
}

std::optional<QStringList> UserDefaults::alsListe(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    QJsonParseError fehler{};
    const QJsonDocument dokument = QJsonDocument::fromJson(stored.toString().toUtf8(), &fehler);
    if (fehler.error != QJsonParseError::NoError || !dokument.isArray())
        return std::nullopt;
    QStringList liste;
    for (const QJsonValue& eintrag : dokument.array()) {
        if (!eintrag.isString())
            return std::nullopt;
        liste.append(eintrag.toString());
    }
    return liste;
}

std::optional<QVariant> UserDefaults::wartend(const QString& key) const
{
    const QMutexLocker sperre(&m_wartendSchloss);
    const auto it = m_wartend.constFind(key);
    if (it == m_wartend.cend())
        return std::nullopt;
    return it->value_or(QVariant());
}

bool UserDefaults::istGesetzt(QAnyStringView key) const
{
    if (const std::optional<QVariant> wartet = wartend(key.toString()))
        return wartet->isValid();
    return QSettings(m_filePath, IniText::format()).contains(key.toString());
}

QVariant UserDefaults::wert(QAnyStringView key) const
{
    QVariant standard = standardWert(key);
    Q_ASSERT_X(standard.isValid(), "UserDefaults::wert", "key without a default");
    const std::optional<QVariant> wartet = wartend(key.toString());
    const QVariant stored = wartet ? *wartet : QSettings(m_filePath, IniText::format()).value(key.toString());
    if (!stored.isValid())
        return standard;
    return inTypeOf(stored, standard).value_or(standard);
}

bool UserDefaults::setzen(QAnyStringView key, const QVariant& value)
{
    const QString name = key.toString();
    const QVariant gespeichert =
        value.typeId() == QMetaType::QStringList ? QVariant(listeAlsText(value.toStringList())) : value;
    const bool gesichert = schreiben(name, gespeichert).ok();
    Q_EMIT geaendert(name);
    return gesichert;
}

bool UserDefaults::entfernen(QAnyStringView key)
{
    const QString name = key.toString();
    const bool gesichert = schreiben(name, std::nullopt).ok();
    Q_EMIT geaendert(name);
    return gesichert;
}

bool UserDefaults::wartet() const
{
    const QMutexLocker sperre(&m_wartendSchloss);
    return !m_wartend.isEmpty();
}

Schreibergebnis UserDefaults::abschliessen()
{
    return wartet() ? nachtragen() : Schreibergebnis();
}

Schreibergebnis UserDefaults::schreiben(const QString& key, std::optional<QVariant> wert)
{
    {
        const QMutexLocker sperre(&m_wartendSchloss);
        m_wartend.insert(key, std::move(wert));
    }
    return nachtragen();
}

Schreibergebnis UserDefaults::nachtragen()
{
    // Told from the thread that saved; the next try is planned on the instance's own.
    const auto gescheitert = [this](const Schreibergebnis& ergebnis, const QString& satz) {
        Q_EMIT speichernFehlgeschlagen(satz);
        QMetaObject::invokeMethod(this, [this] { m_nachholen->fehlgeschlagen(); }, Qt::QueuedConnection);
        return ergebnis;
    };
    if (unlesbar(m_filePath)) {
        // Another thread may have kept it aside a moment ago: then the way is free as well.
        const QString kopie = files::keepAside(m_filePath);
        if (kopie.isEmpty() && errno != ENOENT) {
            const int fehlernummer = errno;
            return gescheitert(Schreibergebnis::fehlgeschlagen(fehlernummer), Schreibergebnis::satz(fehlernummer));
        }
        if (!kopie.isEmpty())
            Beiseite::melden(m_filePath, kopie);
    }
    // Saves of this program wait for each other here, not at the lock file. Qt's save waits for
    // that lock without end (30 s for one a kill left behind), mostly on the main thread: it is
    // asked first, for a moment at most. A lock whose holder is gone is taken over after a tenth
    // of a second; one another live process holds fails the save. A lock that cannot be made at
    // all (no folder, no rights) is left to the save, which fails at once and says why.
    static QMutex nacheinander;
    const QMutexLocker reihe(&nacheinander);
    {
        QLockFile sperre(sperrdatei(m_filePath));
        sperre.setStaleLockTime(100);
        if (!sperre.tryLock(300) && sperre.error() == QLockFile::LockFailedError)
            return gescheitert(Schreibergebnis::fehlgeschlagen(EAGAIN),
                               u"Speichern fehlgeschlagen: die Einstellungen sind gerade gesperrt"_s);
    }
    QMap<QString, std::optional<QVariant>> aenderungen;
    {
        const QMutexLocker sperre(&m_wartendSchloss);
        aenderungen = m_wartend;
    }
    if (aenderungen.isEmpty())
        return {};
    const std::optional<QStringList> unlesbareWerte = unlesbareWerteBeiseite(m_filePath);
    if (!unlesbareWerte) {
        const int fehlernummer = errno;
        return gescheitert(Schreibergebnis::fehlgeschlagen(fehlernummer), Schreibergebnis::satz(fehlernummer));
    }
    QSettings settings(m_filePath, IniText::format());
    for (const QString& schluessel : *unlesbareWerte)
        settings.remove(schluessel);
    for (auto it = aenderungen.cbegin(); it != aenderungen.cend(); ++it) {
        if (it.value())
            settings.setValue(it.key(), *it.value());
        else
            settings.remove(it.key());
    }
    IniText::fehlerVergessen();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        const int fehlernummer = IniText::letzterFehler();
        return gescheitert(Schreibergebnis::fehlgeschlagen(fehlernummer), Schreibergebnis::satz(fehlernummer));
    }
    {
        // What changed again meanwhile still waits for its own save.
        const QMutexLocker sperre(&m_wartendSchloss);
        for (auto it = aenderungen.cbegin(); it != aenderungen.cend(); ++it) {
            if (m_wartend.value(it.key()) == it.value())
                m_wartend.remove(it.key());
        }
    }
    QMetaObject::invokeMethod(this, [this] { m_nachholen->gelungen(); }, Qt::QueuedConnection);
    return {};
}
