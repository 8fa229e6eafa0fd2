#include "settings/SammelImport.h"

#include "core/ImHintergrund.h"
#include "settings/Importregeln.h"
#include "shell/Dateidialoge.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>

#include <atomic>
#include <memory>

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

namespace {

/// `liste` with those of `neue` whose key it does not hold yet appended; how many came in. The
/// store may have changed while the file was read: nothing of that is lost.
template <typename T, typename Schluessel>
int dazu(QList<T>& liste, const QList<T>& neue, Schluessel schluessel)
{
    QSet<QString> vorhanden;
    for (const T& e : std::as_const(liste))
        vorhanden.insert(schluessel(e));
    int neu = 0;
    for (const T& e : neue) {
        if (vorhanden.contains(schluessel(e)))
            continue;
        vorhanden.insert(schluessel(e));
        liste.append(e);
        ++neu;
    }
    return neu;
}

} // namespace

/// What the worker found: the list with the file's entries, or why there is none.
struct SammelImport::Gelesen {
    Importregeln::Zuwachs<DictEntry> woerter;
    Importregeln::Zuwachs<Snippet> bausteine;
    QString grund;
};

void SammelImport::einlesenAus(const QString& pfad, bool alsWoerterbuch)
{
    if (!m_store || m_laeuft)
        return;
    einlesenLauf(pfad, alsWoerterbuch);
}

QCoro::Task<void> SammelImport::einlesenLauf(QString pfad, bool alsWoerterbuch)
{
    const QPointer<SammelImport> selbst(this);
    setLaeuft(true);
    setStand(Importregeln::liestStand(0));
    const QList<DictEntry> woerterVorher = m_store->dictionary();
    const QList<Snippet> bausteineVorher = m_store->snippets();

    // Each percent once, on the main thread, while the import is still under way.
    auto gemeldet = std::make_shared<std::atomic<int>>(0);
    const Importregeln::Fortschritt fortschritt = [selbst, gemeldet](qsizetype erledigt, qsizetype gesamt) {
        const int prozent = gesamt > 0 ? int(erledigt * 100 / gesamt) : 100;
        if (gemeldet->exchange(prozent) == prozent)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [selbst, prozent] {
                if (selbst && selbst->m_laeuft)
                    selbst->setStand(Importregeln::liestStand(prozent));
            },
            Qt::QueuedConnection);
    };
    const auto arbeit = [pfad, alsWoerterbuch, woerterVorher, bausteineVorher, fortschritt] {
        Gelesen gelesen;
        const Importregeln::Textdatei datei = Importregeln::textdatei(pfad);
        if (!datei.text)
            gelesen.grund = datei.grund;
        else if (alsWoerterbuch)
            gelesen.woerter = Importregeln::woerterbuch(woerterVorher, *datei.text, fortschritt);
        else
            gelesen.bausteine = Importregeln::bausteine(bausteineVorher, *datei.text, fortschritt);
        return gelesen;
    };
    QCoro::Task<Gelesen> lauf = imHintergrund(arbeit);
    const Gelesen gelesen = co_await std::move(lauf);
    if (!selbst)
        co_return;
    const QString stand = uebernehmen(gelesen, alsWoerterbuch, pfad, woerterVorher.size(), bausteineVorher.size());
    // The outcome first: whoever follows the end reads it.
    setStand(stand);
    setLaeuft(false);
}

QString SammelImport::uebernehmen(const Gelesen& gelesen, bool alsWoerterbuch, const QString& pfad,
                                  qsizetype woerterVorher, qsizetype bausteineVorher)
{
    if (!gelesen.grund.isEmpty())
        return gelesen.grund;
    if (gelesen.woerter.zuViele || gelesen.bausteine.zuViele)
        return Importregeln::zuVieleStand(alsWoerterbuch, pfad);
    if (!m_store)
        return {};

    int neu = 0;
    bool gespeichert = true;
    bool zuViele = false;
    if (alsWoerterbuch) {
        QList<DictEntry> liste = m_store->dictionary();
        neu = dazu(liste, gelesen.woerter.liste.mid(woerterVorher),
                   [](const DictEntry& e) { return e.wrong + u'\n' + e.correct; });
        zuViele = liste.size() > Importregeln::hoechstWoerterbuch;
        if (neu > 0 && !zuViele)
            gespeichert = m_store->setDictionary(std::move(liste));
    } else {
        QList<Snippet> liste = m_store->snippets();
        neu = dazu(liste, gelesen.bausteine.liste.mid(bausteineVorher), [](const Snippet& s) { return s.trigger; });
        zuViele = liste.size() > Importregeln::hoechstBausteine;
        if (neu > 0 && !zuViele)
            gespeichert = m_store->setSnippets(std::move(liste));
    }
    if (zuViele)
        return Importregeln::zuVieleStand(alsWoerterbuch, pfad);
    if (!gespeichert)
        return alsWoerterbuch ? u"Das Wörterbuch ließ sich nicht speichern."_s
                              : u"Die Bausteine ließen sich nicht speichern."_s;
    return Importregeln::sammelStand(neu);
}

void SammelImport::setLaeuft(bool laeuft)
{
    if (m_laeuft == laeuft)
        return;
    m_laeuft = laeuft;
    Q_EMIT laeuftChanged();
}

void SammelImport::setStand(const QString& stand)
{
    m_stand = stand;
    Q_EMIT standChanged();
}
