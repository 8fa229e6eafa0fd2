#include "hub/insights/DiktatModell.h"

#include "core/Statistik.h"
#include "hub/insights/AppSymbolBilder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlEngine>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

DiktatModell::DiktatModell(QObject* parent)
    : DiktatModell(Ablagebezug::echterZeitgeber(), Ablagebezug::echteUhr(), Ablagebezug::echteZone(), parent)
{
}

DiktatModell::DiktatModell(std::shared_ptr<Zeitgeber> zeitgeber, std::function<QDateTime()> jetzt, QTimeZone zone,
                           QObject* parent)
    : QAbstractListModel(parent)
    , m_bezug(this, [this] { veroeffentlichen(); }, std::move(zeitgeber), std::move(jetzt), std::move(zone))
{
    veroeffentlichen();
}

DiktatModell::~DiktatModell() = default;

void DiktatModell::setStore(DataStore* store)
{
    if (m_bezug.setzeStore(store, {&DataStore::historyChanged}))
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
        auto* daten = new QMimeData;
        daten->setText(item.cleaned);
        QGuiApplication::clipboard()->setMimeData(daten);
        return;
    }
}

void DiktatModell::veroeffentlichen()
{
    const QList<HistoryItem>& history = m_bezug.history();
    const QDateTime jetzt = m_bezug.jetzt();
    const QTimeZone& zone = m_bezug.zone();

    m_kacheln.clear();
    const auto kacheln = kachelnFuer(Statistik::wordsPerMinute(history), Statistik::wordsTotal(history),
                                     Statistik::secondsTotal(history),
                                     Statistik::streakDays(history, jetzt, zone));
    for (const Kachel& k : kacheln)
        m_kacheln.append(QVariantMap{{u"wert"_s, k.wert}, {u"titel"_s, k.titel}, {u"unter"_s, k.unter}});

    QList<Zeile> zeilen;
    zeilen.reserve(history.size());
    const QDate heute = jetzt.toTimeZone(zone).date();
    for (const HistoryDay& tag : Statistik::historyByDay(history, zone)) {
        const QString kopf = tagKopf(tag.day.toTimeZone(zone).date(), heute);
        for (const HistoryItem& item : tag.items) {
            zeilen.append({QVariantMap{
                               {u"id"_s, item.id.toString(QUuid::WithoutBraces)},
                               {u"text"_s, zeilenText(item.cleaned)},
                               {u"app"_s, anwendung(item.appName)},
                               {u"zeit"_s, uhrzeit(item.date, zone)},
                               {u"bundleId"_s, item.bundleId},
                           },
                           kopf});
        }
    }
    // Whole: the page shows only the rows in view, so building them anew costs little.
    beginResetModel();
    m_zeilen = std::move(zeilen);
    endResetModel();
    m_leer = history.isEmpty();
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
    const Zeile& zeile = m_zeilen.at(index.row());
    switch (role) {
    case EintragRolle:
        return zeile.eintrag;
    case TagRolle:
        return zeile.tag;
    default:
        return {};
    }
}

QHash<int, QByteArray> DiktatModell::roleNames() const
{
    return {{EintragRolle, "eintrag"}, {TagRolle, "tag"}};
}

QList<DiktatModell::Kachel> DiktatModell::kachelnFuer(qint64 wortProMinute, qint64 woerter, double sekunden,
                                                      qint64 tageInFolge)
{
    const QString tempo = wortProMinute >= 41
                              ? QString::asprintf("%.1f× schneller als Tippen", double(wortProMinute) / 40.0)
                              : u"leg einfach los"_s;
    const QString folge = tageInFolge >= 2 ? QString::number(tageInFolge) + u" Tage in Folge"_s : u"insgesamt"_s;
    return {
        {QString::number(wortProMinute), u"WÖRTER PRO MINUTE"_s, tempo},
        {QString::number(Statistik::gesparteMinuten(woerter, sekunden)) + u" min"_s, u"GESPARTE ZEIT"_s,
         u"im Vergleich zum Tippen"_s},
        {QString::number(woerter), u"WÖRTER DIKTIERT"_s, folge},
    };
}

QString DiktatModell::tagKopf(QDate tag, QDate heute)
{
    const QString datum = QLocale(QLocale::German, QLocale::Germany).toString(tag, u"d. MMMM"_s).toUpper();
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

QString DiktatModell::anwendung(const QString& appName)
{
    return appName.isEmpty() ? u"Unbekannt"_s : appName;
}

QString DiktatModell::uhrzeit(const QDateTime& datum, const QTimeZone& zone, const QLocale& locale)
{
    return locale.toString(datum.toTimeZone(zone).time(), stundeUndMinute(locale));
}

QString DiktatModell::stundeUndMinute(const QLocale& locale)
{
    // Some locales' short form carries seconds (the C locale's is "HH:mm:ss"): they go, with their separator.
    static const QRegularExpression sekunden(u"[:.]?s+"_s);
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(sekunden);
    return format;
}
