#pragma once

#include "core/RawValue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// One page of the settings window; its raw value is the case name.
enum class EinstellungsSeite {
    allgemein,
    system,
    mitschreiber,
    coding,
    experimentell,
    verbindungen,
    mcp,
    konto,
    team,
    tarife,
    daten,
};

template <>
struct RawValues<EinstellungsSeite> {
    using S = EinstellungsSeite;
    static constexpr std::array<std::pair<S, QLatin1StringView>, 11> cases{{
        {S::allgemein, QLatin1StringView("allgemein")},
        {S::system, QLatin1StringView("system")},
        {S::mitschreiber, QLatin1StringView("mitschreiber")},
        {S::coding, QLatin1StringView("coding")},
        {S::experimentell, QLatin1StringView("experimentell")},
        {S::verbindungen, QLatin1StringView("verbindungen")},
        {S::mcp, QLatin1StringView("mcp")},
        {S::konto, QLatin1StringView("konto")},
        {S::team, QLatin1StringView("team")},
        {S::tarife, QLatin1StringView("tarife")},
        {S::daten, QLatin1StringView("daten")},
    }};
};

/// What the settings window knows of its pages: titles, symbols, the two sidebar groups, the view
/// each page shows and what the window hands it.
namespace Einstellungsseite {

/// The sidebar's two groups.
enum class Gruppe { einstellungen, konto };

/// Every page, in the sidebar's order.
QList<EinstellungsSeite> alle();
/// The page named by a raw value, exactly as written; none for any other text.
std::optional<EinstellungsSeite> fromRaw(QStringView raw);
QString raw(EinstellungsSeite seite);

/// The sidebar row's text and the page title.
QString label(EinstellungsSeite seite);
/// The symbol's name in the symbol table.
QString icon(EinstellungsSeite seite);
Gruppe gruppe(EinstellungsSeite seite);
/// "EINSTELLUNGEN" or "KONTO".
QString gruppenTitel(Gruppe gruppe);
/// The pages of a group, in order.
QList<EinstellungsSeite> seiten(Gruppe gruppe);

/// The page's view: "qrc:/Velmora/Settings/<Name>.qml".
QUrl ansicht(EinstellungsSeite seite);
/// The required properties the window hands the page's view: "app" (the shared application state)
/// or none.
QStringList argumente(EinstellungsSeite seite);

/// The version shown in the sidebar's foot: the application's, "0.1" when it has none.
QString version(const QString& anwendungsversion);

} // namespace Einstellungsseite

/// The page catalogue as the settings window's views use it: pages by their raw values. A raw value
/// that names no page yields an empty answer everywhere.
class EinstellungsSeiten : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The sidebar's groups: each an object with `titel` and `seiten` (the pages' raw values).
    Q_PROPERTY(QVariantList gruppen READ gruppen CONSTANT)
    /// The page a new window starts on.
    Q_PROPERTY(QString erste READ erste CONSTANT)
    /// The sidebar foot's version.
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    explicit EinstellungsSeiten(QObject* parent = nullptr);

    QVariantList gruppen() const;
    QString erste() const;
    QString version() const;

    Q_INVOKABLE bool istSeite(const QString& raw) const;
    Q_INVOKABLE QString label(const QString& raw) const;
    Q_INVOKABLE QString icon(const QString& raw) const;
    Q_INVOKABLE QUrl ansicht(const QString& raw) const;
    /// Whether the page's view is built into the program; until it is, the window shows `SeiteFolgt`.
    Q_INVOKABLE bool ansichtVorhanden(const QString& raw) const;
    Q_INVOKABLE QStringList argumente(const QString& raw) const;
};
