#include "core/NotizStore.h"

#include "core/Arbeitsreihe.h"
#include "core/ListFile.h"
#include "core/MainThread.h"

#include <QFile>
#include <QTimer>

#include <mutex>
#include <optional>

#include <sys/stat.h>

/// What the store's thread hands back to the main thread.
struct NotizStore::Postfach {
    std::mutex mutex;
    std::optional<QList<Notiz>> gelesen;
    QList<std::pair<quint64, Schreibergebnis>> geschrieben;
};

namespace {

// Where a note put back goes: before the first note that is older, so the list stays newest first.
qsizetype platzNachDatum(const QList<Notiz>& liste, const QDateTime& datum)
{
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (liste.at(i).datum < datum)
            return i;
    }
    return liste.size();
}

QList<Notiz>::iterator gespeichert(QList<Notiz>& liste, const QUuid& id)
{
    return std::find_if(liste.begin(), liste.end(), [&id](const Notiz& n) { return n.id == id; });
}

// A file others may read was not written by us (ours are 0600): it is closed to them, as every
// file of ours is, without being written anew.
void nurFuerDenBesitzer(const QString& pfad)
{
    struct stat info {
    };
    const QByteArray name = QFile::encodeName(pfad);
    if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0)
        ::chmod(name.constData(), info.st_mode & 0700);
}

} // namespace

NotizStore* NotizStore::geteilt()
{
    // Lives until the process ends; the program writes what waits before it ends (`abschliessen`).
    static NotizStore* const instance = [] {
        auto* store = new NotizStore(Laden::spaeter);
        moveToMainThread(store);
        return store;
    }();
    return instance;
}

NotizStore::NotizStore(QObject* parent)
    : NotizStore(Laden::jetzt, parent)
{
}

NotizStore::NotizStore(Laden laden, QObject* parent, std::shared_ptr<Zeitgeber> zeit)
    : QObject(parent)
    , m_datei(std::make_shared<ListFile>(QStringLiteral("notizen.json")))
    , m_post(std::make_shared<Postfach>())
    , m_reihe(std::make_unique<Arbeitsreihe>(QStringLiteral("velmora.notizen")))
    , m_nachholen(std::move(zeit), this, [this] { schreibenStarten(); })
{
    if (laden == Laden::jetzt) {
        this->laden();
        m_reihe->warten();
        abholen();
    }
}

NotizStore::~NotizStore()
{
    abschliessen();
}

void NotizStore::laden()
{
    if (m_ladestand != Ladestand::nicht)
        return;
    m_ladestand = Ladestand::laeuft;
    m_leseAbbruch = std::make_shared<std::atomic<bool>>(false);
    m_reihe->einreihen([this, datei = m_datei, post = m_post, abbruch = m_leseAbbruch] {
        // A missing or unreadable file gives an empty list; unreadable, it is kept aside before
        // it is first written again (the list file's rule).
        QList<Notiz> liste = datei->load<Notiz>(abbruch.get());
        if (*abbruch)
            return;
        if (datei->state() == ListFile::State::read)
            nurFuerDenBesitzer(datei->path());
        {
            const std::lock_guard sperre(post->mutex);
            post->gelesen = std::move(liste);
        }
        // The store waits for this thread before it goes, so it is still there to be called.
        QMetaObject::invokeMethod(this, &NotizStore::abholen, Qt::QueuedConnection);
    });
}

void NotizStore::wennGeladen(QObject* kontext, std::function<void()> tun)
{
    if (geladen()) {
        tun();
        return;
    }
    m_nachDemLaden.append({kontext != nullptr, QPointer<QObject>(kontext), std::move(tun)});
    laden();
}

const Notiz* NotizStore::finde(const QUuid& id) const
{
    for (const Notiz& n : m_notizen) {
        if (n.id == id)
            return &n;
    }
    return nullptr;
}

void NotizStore::aendern(const Aenderung& aenderung)
{
    aenderung(m_notizen);
    if (!geladen()) {
        m_vorDemLaden.append(aenderung);
        laden();
    }
    ++m_stand;
    Q_EMIT notizenChanged();
    if (geladen())
        schreibenPlanen();
}

void NotizStore::setNotizen(QList<Notiz> notizen)
{
    aendern([notizen = std::move(notizen)](QList<Notiz>& liste) { liste = notizen; });
}

void NotizStore::voranstellen(const QList<Notiz>& neue)
{
    aendern([neue](QList<Notiz>& liste) { liste = neue + liste; });
}

Notiz NotizStore::neu(const QString& art)
{
    Notiz notiz;
    notiz.art = art;
    aendern([notiz](QList<Notiz>& liste) { liste.prepend(notiz); });
    return notiz;
}

void NotizStore::aktualisieren(const Notiz& notiz)
{
    // Before the file is read, the note may well be in it: the change waits for the list read.
    if (geladen() && !finde(notiz.id))
        return;
    aendern([notiz](QList<Notiz>& liste) {
        if (const auto it = gespeichert(liste, notiz.id); it != liste.end())
            *it = notiz;
    });
}

void NotizStore::bewahren(const Notiz& notiz)
{
    if (m_geloescht.contains(notiz.id))
        aktualisieren(notiz);
    else
        wiederherstellen(notiz);
}

void NotizStore::wiederherstellen(const Notiz& notiz)
{
    m_geloescht.remove(notiz.id);
    aendern([notiz](QList<Notiz>& liste) {
        if (const auto it = gespeichert(liste, notiz.id); it != liste.end())
            *it = notiz;
        else
            liste.insert(platzNachDatum(liste, notiz.datum), notiz);
    });
}

void NotizStore::loeschen(const Notiz& notiz)
{
    m_geloescht.insert(notiz.id);
    entfernen(notiz.id);
}

void NotizStore::leerEntfernen(const Notiz& notiz)
{
    entfernen(notiz.id);
}

void NotizStore::entfernen(const QUuid& id)
{
    aendern([id](QList<Notiz>& liste) { liste.removeIf([&id](const Notiz& n) { return n.id == id; }); });
}

void NotizStore::sichern()
{
    ++m_stand;
    if (geladen())
        schreibenPlanen();
}

void NotizStore::abholen()
{
    std::optional<QList<Notiz>> gelesen;
    QList<std::pair<quint64, Schreibergebnis>> geschriebene;
    {
        const std::lock_guard sperre(m_post->mutex);
        gelesen.swap(m_post->gelesen);
        geschriebene.swap(m_post->geschrieben);
    }
    if (gelesen)
        uebernehmen(std::move(*gelesen));
    for (const auto& [stand, ergebnis] : geschriebene)
        geschrieben(stand, ergebnis);
}

void NotizStore::uebernehmen(QList<Notiz> gelesen)
{
    const bool geaendert = !m_vorDemLaden.isEmpty();
    for (const Aenderung& aenderung : std::as_const(m_vorDemLaden))
        aenderung(gelesen);
    m_vorDemLaden.clear();
    m_notizen = std::move(gelesen);
    m_ladestand = Ladestand::fertig;
    Q_EMIT notizenChanged();
    Q_EMIT geladenChanged();
    if (geaendert || m_stand > m_begonnen)
        schreibenPlanen();
    const auto warten = std::exchange(m_nachDemLaden, {});
    for (const Auftrag<>& a : warten) {
        if (a.lebt())
            a.tun();
    }
}

void NotizStore::schreibenPlanen()
{
    // Everything changed in this turn of the event loop goes into one write.
    if (m_geplant || m_schreibt)
        return;
    m_geplant = true;
    QTimer::singleShot(0, this, &NotizStore::schreibenStarten);
}

void NotizStore::schreibenStarten()
{
    m_geplant = false;
    if (m_schreibt || !geladen() || m_stand <= m_begonnen)
        return;
    m_schreibt = true;
    m_begonnen = m_stand;
    // A copy of the list: its texts are shared, not copied, and the main thread changes its own.
    m_reihe->einreihen([this, datei = m_datei, post = m_post, liste = m_notizen, stand = m_stand] {
        const Schreibergebnis ergebnis = datei->save(liste);
        {
            const std::lock_guard sperre(post->mutex);
            post->geschrieben.append({stand, ergebnis});
        }
        QMetaObject::invokeMethod(this, &NotizStore::abholen, Qt::QueuedConnection);
    });
}

void NotizStore::geschrieben(quint64 stand, const Schreibergebnis& ergebnis)
{
    m_schreibt = false;
    m_erledigt = stand;
    m_letztes = ergebnis;
    if (ergebnis) {
        m_gesichert = stand;
        m_nachholen.gelungen();
    } else {
        Q_EMIT speichernFehlgeschlagen(ergebnis.satz());
        // What this write held waits to be written again, with every later change.
        m_begonnen = m_gesichert;
    }
    const QList<Warter> warter = std::exchange(m_warter, {});
    for (const Warter& w : warter) {
        if (w.stand > stand)
            m_warter.append(w);
        else if (w.auftrag.lebt())
            w.auftrag.tun(ergebnis);
    }
    // What changed while this write ran is written now, in one go; after a failure with nothing
    // new, a little later.
    if (m_stand > stand)
        schreibenStarten();
    else if (!ergebnis)
        m_nachholen.fehlgeschlagen();
}

Schreibergebnis NotizStore::abschliessen(Abschluss wofuer)
{
    // Changes made before the file was read are made on the file's list first.
    if (m_ladestand == Ladestand::nicht && !m_vorDemLaden.isEmpty())
        laden();
    if (m_ladestand == Ladestand::laeuft) {
        // With no change waiting for the list, the read is of no use to a program that ends: it
        // stops, and a later use of the store reads the file anew.
        const bool abbrechen = wofuer == Abschluss::beenden && m_vorDemLaden.isEmpty();
        if (abbrechen)
            *m_leseAbbruch = true;
        m_reihe->warten();
        abholen();
        if (abbrechen && m_ladestand == Ladestand::laeuft)
            m_ladestand = Ladestand::nicht;
    }
    // A write under way ends first, with whatever follows it at once.
    const auto schreibenAbwarten = [this] {
        while (m_schreibt) {
            m_reihe->warten();
            abholen();
        }
    };
    schreibenAbwarten();
    // What still waits, a failed write's changes too, is tried once more.
    if (geladen() && m_stand > m_begonnen) {
        schreibenStarten();
        schreibenAbwarten();
    }
    return wartet() ? m_letztes : Schreibergebnis();
}

void NotizStore::nachDemSchreiben(QObject* kontext, std::function<void(const Schreibergebnis&)> tun)
{
    if (m_stand <= m_erledigt) {
        tun(m_letztes);
        return;
    }
    m_warter.append({m_stand, {kontext != nullptr, QPointer<QObject>(kontext), std::move(tun)}});
}
