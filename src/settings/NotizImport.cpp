#include "settings/NotizImport.h"

#include "settings/Importregeln.h"
#include "settings/SammelImport.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

NotizImport::NotizImport(QObject* parent)
    : QObject(parent)
{}

NotizStore* NotizImport::ablage() const
{
    return m_ablage ? m_ablage.data() : NotizStore::geteilt();
}

void NotizImport::einlesen()
{
    const QStringList gewaehlt = SammelImport::waehlen(
        u"Meeting-Notizen einführen"_s, {u"Markdown- und Textdateien (*.md *.markdown *.txt *.text)"_s}, true);
    if (!gewaehlt.isEmpty())
        einlesenAus(gewaehlt);
}

void NotizImport::einlesenAus(const QStringList& pfade)
{
    QList<Notiz> neue;
    int unlesbare = 0;
    for (const QString& pfad : pfade) {
        const std::optional<QString> text = Importregeln::textLesen(pfad);
        if (!text) {
            ++unlesbare;
            continue;
        }
        const QFileInfo info(pfad);
        const QDateTime geaendert = info.lastModified();
        const std::optional<Notiz> notiz = Importregeln::notiz(
            *text, info.completeBaseName(), geaendert.isValid() ? geaendert : QDateTime::currentDateTimeUtc());
        // Each goes in front: the file read last stands first.
        if (notiz)
            neue.prepend(*notiz);
    }
    if (neue.isEmpty()) {
        setStand(Importregeln::notizStand(0, unlesbare));
        return;
    }
    NotizStore* const store = ablage();
    store->voranstellen(neue);
    const QString stand = Importregeln::notizStand(int(neue.size()), unlesbare);
    store->nachDemSchreiben(this, [this, stand](const Schreibergebnis& ergebnis) {
        setStand(ergebnis ? stand : u"Die Notizen ließen sich nicht speichern."_s);
    });
}

void NotizImport::setStand(const QString& stand)
{
    m_stand = stand;
    Q_EMIT standChanged();
}
