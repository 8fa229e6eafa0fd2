#include "hub/insights/DiktatModell.h"

#include "core/Gebiet.h"
#include "core/Statistik.h"
#include "core/Zeichen.h"
#include "hub/insights/AppSymbolBilder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

DiktatModell::DiktatModell(QObject* parent)
    : DiktatModell(Ablagebezug::echterZeitgeber(), Ablagebezug::echteUhr(), Ablagebezug::echteZone(), parent)
{
}

DiktatModell::DiktatModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                           QObject* parent)
    : QAbstractListModel(parent)
    , m_bezug(this,
              {.neu = [this] { neu(); },
               .vorn = [this] { eintragVorn(); },
               .eintrag = [this](qsizetype stelle, const HistoryItem& vorher) { eintragGeaendert(stelle, vorher); },
               .mitternacht = [this] { neuerTag(); }},
              std::move(zeitgeber), std::move(jetzt), std::move(zone))
{
    neu();
}

DiktatModell::~DiktatModell() = default;

void DiktatModell::setStore(DataStore* store)
{
    if (m_bezug.setzeStore(store))
        Q_EMIT storeChanged();
}

void DiktatModell::classBegin()
{
    if (QQmlEngine* motor = qmlEngine(this))
        AppSymbolBilder::anmelden(*motor);
}

void DiktatModell::kopieren(const QString& id) const
{
    if (!m_bezug.store())
        return;
    const QUuid gesucht(id);
    for (const HistoryItem& item : m_bezug.history()) {
        if (item.id != gesucht)
            continue;
        // A take that gave no text has nothing to copy: the clipboard keeps what it holds.
        if (fehlgeschlagen(item.cleaned))
            return;
        auto* daten = new QMimeData;
        daten->setText(item.cleaned);
        QGuiApplication::clipboard()->setMimeData(daten);
        return;
    }
}

DiktatModell::Zeile DiktatModell::zeileAus(const HistoryItem& item, qsizetype folge, QDate tag) const
{
    return {.folge = folge,
            .id = item.id,
            .datum = item.date,
            .tag = tag,
            .text = item.cleaned,
            .app = item.appName,
            .bundleId = item.bundleId,
            .fehler = item.error,
            .audioFile = item.audioFile,
            .agent = item.mode == u"agent"};
}

QDate DiktatModell::heute() const
{
    return Statistik::tagIn(m_bezug.jetzt(), m_bezug.zone());
}

void DiktatModell::neu()
{
    const QList<HistoryItem>& history = m_bezug.history();
    const QTimeZone& zone = m_bezug.zone();
    std::vector<Zeile> zeilen;
    zeilen.reserve(size_t(history.size()));
    Statistik::Bilanz bilanz;
    // From the oldest place of the list to the newest, as later entries will be added: entries of one
    // date keep the newest last.
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        const QDate tag = Statistik::tagIn(it->date, zone);
        bilanz.hinzu(*it, tag);
        zeilen.push_back(zeileAus(*it, qsizetype(zeilen.size()), tag));
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.datum < b.datum; });

    beginResetModel();
    m_zeilen = std::move(zeilen);
    m_bilanz = std::move(bilanz);
    m_heute = heute();
    endResetModel();
    kachelnSetzen();
}

void DiktatModell::eintragVorn()
{
    // The day turned before its midnight turn came: every header changes anyway.
    if (heute() != m_heute) {
        neu();
        return;
    }
    const HistoryItem& item = m_bezug.history().front();
    const QDate tag = Statistik::tagIn(item.date, m_bezug.zone());
    // After the rows of its date and the older ones: it is the newest of its date. Mostly the end.
    const auto stelle = std::upper_bound(m_zeilen.begin(), m_zeilen.end(), item.date,
                                         [](const QDateTime& datum, const Zeile& z) { return datum < z.datum; });
    const int row = int(m_zeilen.end() - stelle);
    beginInsertRows({}, row, row);
    m_zeilen.insert(stelle, zeileAus(item, m_bezug.history().size() - 1, tag));
    endInsertRows();
    m_bilanz.hinzu(item, tag);
    kachelnSetzen();
}

void DiktatModell::eintragGeaendert(qsizetype stelle, const HistoryItem& vorher)
{
    const HistoryItem& item = m_bezug.history().at(stelle);
    // Only the texts change: the row stands among those of its date. Of two entries with the same
    // id and date, the one the store changed.
    const qsizetype folge = m_bezug.history().size() - 1 - stelle;
    auto it = std::lower_bound(m_zeilen.begin(), m_zeilen.end(), vorher.date,
                               [](const Zeile& z, const QDateTime& datum) { return z.datum < datum; });
    while (it != m_zeilen.end() && it->datum == vorher.date && it->folge != folge)
        ++it;
    if (it == m_zeilen.end() || it->folge != folge || it->id != item.id) {
        neu();
        return;
    }
    it->text = item.cleaned;
    it->fehler = item.error;
    m_bilanz.textGeaendert(vorher.cleaned, item.cleaned);
    const int row = int(m_zeilen.end() - it) - 1;
    Q_EMIT dataChanged(index(row), index(row), {EintragRolle});
    kachelnSetzen();
}

void DiktatModell::neuerTag()
{
    // "Heute" becomes "Gestern" in every header: the list builds its rows and sections anew. The
    // rows' days stay as they are.
    beginResetModel();
    m_heute = heute();
    endResetModel();
    kachelnSetzen();
}

void DiktatModell::kachelnSetzen()
{
    QVariantList kacheln;
    const auto figuren = kachelnFuer(Statistik::woerterProMinute(m_bilanz.woerter, m_bilanz.dauer), m_bilanz.woerter,
                                     m_bilanz.dauer, Statistik::serie(m_bilanz.eintraegeJeTag, m_heute));
    for (const Kachel& k : figuren)
        kacheln.append(QVariantMap{{u"wert"_s, k.wert}, {u"titel"_s, k.titel}, {u"unter"_s, k.unter}});
    m_kacheln = std::move(kacheln);
    Q_EMIT geaendert();
}

int DiktatModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

QVariant DiktatModell::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Zeile& z = zeile(index.row());
    switch (role) {
    case EintragRolle: {
        // Whether the recording is still there is asked as the row is made: pruning may have taken it.
        const bool gescheitert = fehlgeschlagen(z.text);
        return QVariantMap{
            {u"id"_s, z.id.toString(QUuid::WithoutBraces)},
            {u"text"_s, gescheitert ? fehlschlagText(z.fehler, z.agent, HistoryItem::audioURL(z.audioFile).has_value())
                                    : zeilenText(z.text)},
            {u"fehlgeschlagen"_s, gescheitert},
            {u"app"_s, anwendung(z.app)},
            {u"zeit"_s, uhrzeit(z.datum, m_bezug.zone())},
            {u"bundleId"_s, z.bundleId},
        };
    }
    case TagRolle:
        return tagKopf(z.tag, m_heute);
    default:
        return {};
    }
}

QHash<int, QByteArray> DiktatModell::roleNames() const
{
    return {{EintragRolle, "eintrag"}, {TagRolle, "tag"}};
}

QList<DiktatModell::Kachel> DiktatModell::kachelnFuer(qint64 wortProMinute, qint64 woerter,
                                                      std::chrono::milliseconds dauer, qint64 tageInFolge)
{
    const QString tempo = wortProMinute >= 41
                              ? QString::asprintf("%.1f× schneller als Tippen", double(wortProMinute) / 40.0)
                              : u"leg einfach los"_s;
    const QString folge = tageInFolge >= 2 ? QString::number(tageInFolge) + u" Tage in Folge"_s : u"insgesamt"_s;
    return {
        {QString::number(wortProMinute), u"WÖRTER PRO MINUTE"_s, tempo},
        {QString::number(Statistik::gesparteMinuten(woerter, dauer)) + u" min"_s, u"GESPARTE ZEIT"_s,
         u"im Vergleich zum Tippen"_s},
        {QString::number(woerter), u"WÖRTER DIKTIERT"_s, folge},
    };
}

QString DiktatModell::tagKopf(QDate tag, QDate heute)
{
    const QString datum = gebiet::deutsch().toString(tag, u"d. MMMM"_s).toUpper();
    if (tag == heute)
        return u"Heute, "_s + datum;
    if (tag == heute.addDays(-1))
        return u"Gestern, "_s + datum;
    return datum;
}

QString DiktatModell::zeilenText(const QString& cleaned)
{
    QString zeile = cleaned;
    zeile.replace(u'\n', u' ');
    return zeile;
}

bool DiktatModell::fehlgeschlagen(const QString& cleaned)
{
    return cleaned.trimmed().isEmpty();
}

QString DiktatModell::fehlschlagText(const QString& ursache, bool agent, bool aufnahme)
{
    const QString was = ursache.trimmed().isEmpty() ? u"Nicht erkannt"_s : ursache.trimmed();
    if (agent)
        return was;
    return zeichen::fortgesetzt(was, aufnahme ? u"öffnen, um es erneut zu versuchen"_s
                                              : u"zu dieser Aufnahme gibt es keine Tondatei mehr"_s);
}

QString DiktatModell::anwendung(const QString& appName)
{
    return appName.isEmpty() ? u"Unbekannt"_s : appName;
}

QString DiktatModell::uhrzeit(const QDateTime& datum, const QTimeZone& zone)
{
    return gebiet::deutsch().toString(datum.toTimeZone(zone).time(), u"HH:mm"_s);
}
