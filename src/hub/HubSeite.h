#pragma once

#include "core/NotizStore.h"
#include "core/RawValue.h"
#include "meetings/Mitschreiber.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The hub's page catalogue: the nine pages, their titles, sidebar symbols and groups, the view
/// each page shows and what the hub hands that view.
namespace HubSeite {
Q_NAMESPACE
QML_ELEMENT

/// One page of the hub; its raw value is the case name.
enum class Seite { diktat, mitschreiber, notizzettel, politur, woerterbuch, bausteine, stil, umformer, einblicke };
Q_ENUM_NS(Seite)

/// A titled group of pages in the sidebar.
struct Gruppe {
    QString titel;
    QList<Seite> seiten;
};

/// Every page, in declaration order.
QList<Seite> alle();
/// The page named by a raw value, exactly as written; none for any other text.
std::optional<Seite> fromRaw(QStringView raw);
QString raw(Seite seite);

/// The title shown in the sidebar.
QString titel(Seite seite);
/// The sidebar symbol's name in the symbol table.
QString symbol(Seite seite);
/// "Festhalten", "Anpassen", "Auswerten" with their pages; built once. Every page is in one group.
const QList<Gruppe>& gruppen();

/// The page's view: "qrc:/Velmora/<Module>/<Name>Seite.qml".
QUrl ansicht(Seite seite);
/// Whether a "qrc:" address names a file among the program's resources.
bool vorhanden(const QUrl& adresse);
/// The names of the required properties the hub gives the page's view, from among "app" (the shared
/// application state), "store" (its data store), "oeffneUebung" (opens the practice dictation) and
/// "ablage" (the shared notes store), "schreiber" (the shared note-taker), "kalender" (the
/// calendar watcher of the application state).
QStringList argumente(Seite seite);

} // namespace HubSeite

template <>
struct RawValues<HubSeite::Seite> {
    using S = HubSeite::Seite;
    static constexpr std::array<std::pair<S, QLatin1StringView>, 9> cases{{
        {S::diktat, QLatin1StringView("diktat")},
        {S::mitschreiber, QLatin1StringView("mitschreiber")},
        {S::notizzettel, QLatin1StringView("notizzettel")},
        {S::politur, QLatin1StringView("politur")},
        {S::woerterbuch, QLatin1StringView("woerterbuch")},
        {S::bausteine, QLatin1StringView("bausteine")},
        {S::stil, QLatin1StringView("stil")},
        {S::umformer, QLatin1StringView("umformer")},
        {S::einblicke, QLatin1StringView("einblicke")},
    }};
};

/// The page catalogue as the hub's views use it. Views hold a page by its raw value ("diktat"):
/// QML reaches enumeration keys only when they begin with a capital. A raw value that names no page
/// yields an empty answer everywhere.
class HubSeiten : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Every page's raw value, in declaration order.
    Q_PROPERTY(QStringList alle READ alle CONSTANT)
    /// The sidebar's groups: each an object with `titel` and `seiten` (the pages' raw values).
    Q_PROPERTY(QVariantList gruppen READ gruppen CONSTANT)
    /// The page a new hub view starts on.
    Q_PROPERTY(QString erste READ erste CONSTANT)

public:
    explicit HubSeiten(QObject* parent = nullptr);

    QStringList alle() const;
    QVariantList gruppen() const;
    QString erste() const;

    /// Whether the text is the raw value of a page.
    Q_INVOKABLE bool istSeite(const QString& raw) const;
    Q_INVOKABLE QString titel(const QString& raw) const;
    Q_INVOKABLE QString symbol(const QString& raw) const;
    /// The address of the page's view.
    Q_INVOKABLE QUrl ansicht(const QString& raw) const;
    /// Whether the page's view is built into the program; until it is, the hub shows `SeiteFolgt`.
    Q_INVOKABLE bool ansichtVorhanden(const QString& raw) const;
    /// The required properties of the page's view (`HubSeite::argumente`).
    Q_INVOKABLE QStringList argumente(const QString& raw) const;
    /// The shared notes store, handed to the notes pages as `ablage`.
    Q_INVOKABLE NotizStore* notizAblage() const;
    /// The shared note-taker, handed to the meeting-notes page as `schreiber`.
    Q_INVOKABLE Mitschreiber* notizSchreiber() const;
};
