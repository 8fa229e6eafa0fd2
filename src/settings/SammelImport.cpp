#include "settings/SammelImport.h"

#include "settings/Importregeln.h"
#include "shell/Dateidialoge.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

SammelImport::Dateiwahl& dateiwahl()
{
    static SammelImport::Dateiwahl wahl;
    return wahl;
}

} // namespace

SammelImport::SammelImport(QObject* parent)
    : QObject(parent)
{}

void SammelImport::setzeDateiwahl(Dateiwahl wahl)
{
    dateiwahl() = std::move(wahl);
}

QStringList SammelImport::waehlen(const QString& titel, const QStringList& filter, bool mehrere)
{
    if (dateiwahl())
        return dateiwahl()(titel, filter, mehrere);
    return Dateidialoge::textdateienWaehlen(QGuiApplication::focusWindow(), titel, filter, mehrere);
}

void SammelImport::setStore(DataStore* store)
{
    if (store == m_store)
        return;
    m_store = store;
    Q_EMIT storeChanged();
}

void SammelImport::einlesen(bool alsWoerterbuch)
{
    const QStringList gewaehlt =
        waehlen(alsWoerterbuch ? u"Wörterbuch einlesen"_s : u"Bausteine einlesen"_s,
                {u"CSV- und Textdateien (*.csv *.tsv *.txt *.text)"_s}, false);
    if (!gewaehlt.isEmpty())
        einlesenAus(gewaehlt.first(), alsWoerterbuch);
}

void SammelImport::einlesenAus(const QString& pfad, bool alsWoerterbuch)
{
    if (!m_store)
        return;
    const std::optional<QString> text = Importregeln::textLesen(pfad);
    if (!text) {
        setStand(Importregeln::unlesbar(pfad));
        return;
    }
    int neu = 0;
    bool gespeichert = true;
    if (alsWoerterbuch) {
        auto zuwachs = Importregeln::woerterbuch(m_store->dictionary(), *text);
        neu = zuwachs.neu;
        if (neu > 0)
            gespeichert = m_store->setDictionary(std::move(zuwachs.liste));
    } else {
        auto zuwachs = Importregeln::bausteine(m_store->snippets(), *text);
        neu = zuwachs.neu;
        if (neu > 0)
            gespeichert = m_store->setSnippets(std::move(zuwachs.liste));
    }
    if (!gespeichert) {
        setStand(alsWoerterbuch ? u"Das Wörterbuch ließ sich nicht speichern."_s
                                : u"Die Bausteine ließen sich nicht speichern."_s);
        return;
    }
    setStand(Importregeln::sammelStand(neu));
}

void SammelImport::setStand(const QString& stand)
{
    m_stand = stand;
    Q_EMIT standChanged();
}
