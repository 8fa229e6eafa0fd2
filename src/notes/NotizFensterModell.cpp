#include "notes/NotizFensterModell.h"

#include "core/NotizStore.h"
#include "core/UserDefaults.h"
#include "meetings/Mitschreiber.h"
#include "notes/InlineMarkdown.h"
#include "notes/NotizExport.h"
#include "notes/NotizRegeln.h"
#include "notes/NotizTeilen.h"
#include "notes/Sichtwache.h"
#include "platform/Zwischenablage.h"
#include "service/VelmoraAPI.h"
#include "session/SessionController.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

std::optional<Notiz> gespeicherteNotiz(const NotizStore* store, const QUuid& id)
{
    const Notiz* notiz = store ? store->finde(id) : nullptr;
    return notiz ? std::optional(*notiz) : std::nullopt;
}

constexpr auto kopiertDauer = std::chrono::milliseconds(2000);

} // namespace

/// The window's requests that outlive it: each holds what it needs by value and reaches the
/// window only through a guarded pointer.
struct NotizFensterAblauf {
    static QCoro::Task<void> fragen(QPointer<NotizFensterModell> fenster, QString frage, QString mitschrift)
    {
        QString antwort;
        QList<VelmoraAPI::Nachricht> nachrichten;
        nachrichten.append(VelmoraAPI::Nachricht{QStringLiteral("user"), frage});
        try {
            antwort = co_await VelmoraAPI::llm(NotizFensterModell::fragePrompt + mitschrift, std::move(nachrichten));
        } catch (...) {
            antwort = SessionController::verstaendlich(std::current_exception());
        }
        // The window closed meanwhile: the answer goes with it.
        if (!fenster)
            co_return;
        fenster->m_fragt = false;
        fenster->m_antwort = antwort;
        Q_EMIT fenster->zustandChanged();
    }

    static QCoro::Task<void> erstellen(QPointer<NotizFensterModell> fenster, QPointer<NotizStore> store, Notiz kopie,
                                       std::shared_ptr<Zwischenablage> ablage, std::shared_ptr<Zeitgeber> zeit)
    {
        std::optional<VelmoraAPI::Freigabe> freigabe;
        try {
            freigabe = co_await VelmoraAPI::notizTeilen(kopie.titel, kopie.zusammenfassung, kopie.mitschrift,
                                                        kopie.datum, 30);
        } catch (...) {
            if (fenster) {
                fenster->m_teiltGerade = false;
                fenster->m_teilFehler = SessionController::verstaendlich(std::current_exception());
                Q_EMIT fenster->zustandChanged();
            }
            co_return;
        }
        if (fenster)
            fenster->setze(fenster->m_teiltGerade, false);
        // The note as it is stored now: text written meanwhile stays.
        std::optional<Notiz> notiz = gespeicherteNotiz(store.data(), kopie.id);
        if (!notiz) {
            // Deleted meanwhile: the page is withdrawn again, nothing is copied.
            try {
                co_await VelmoraAPI::notizFreigabeZuruecknehmen(freigabe->token);
            } catch (...) {
            }
            co_return;
        }
        const QString link = freigabe->link.toString(QUrl::FullyEncoded);
        notiz->freigabeLink = link;
        notiz->freigabeToken = freigabe->token;
        store->aktualisieren(*notiz);
        if (ablage)
            ablage->schreiben(link);
        if (fenster) {
            fenster->kopiertZeigen();
        } else if (zeit) {
            // Nothing to show any more.
        }
    }

    static QCoro::Task<void> zurueckziehen(QPointer<NotizFensterModell> fenster, QPointer<NotizStore> store, QUuid id,
                                           QString token)
    {
        try {
            co_await VelmoraAPI::notizFreigabeZuruecknehmen(token);
        } catch (...) {
            if (fenster)
                fenster->setze(fenster->m_teilFehler, SessionController::verstaendlich(std::current_exception()));
            co_return;
        }
        std::optional<Notiz> notiz = gespeicherteNotiz(store.data(), id);
        if (!notiz)
            co_return;
        notiz->freigabeLink.clear();
        notiz->freigabeToken.clear();
        store->aktualisieren(*notiz);
    }
};

const QString NotizFensterModell::schnellFrageText =
    u"Was habe ich verpasst? Fasse die wichtigsten Punkte knapp zusammen."_s;
const QString NotizFensterModell::fragePrompt =
    u"Du beantwortest Fragen zu einer Meeting-Mitschrift. Antworte auf Deutsch, knapp und direkt. Nutze "
    u"AUSSCHLIESSLICH die Mitschrift — steht die Antwort nicht darin, sag das ehrlich.\n\nMITSCHRIFT:\n"_s;

NotizFensterModell::NotizFensterModell(const QUuid& id, Teile teile, QObject* parent)
    : QObject(parent)
    , m_teile(std::move(teile))
    , m_wache(std::make_unique<Sichtwache>([this] { sichern(); }))
{
    m_notiz.id = id;
    if (const auto gespeichert = gespeicherteNotiz(m_teile.notizen, id))
        m_notiz = *gespeichert;
    m_absaetze = new MitschriftAbsaetze(this);
    m_absaetze->setzen(NotizRegeln::mitschriftFeld(mitschrift()));
    if (m_teile.notizen)
        connect(m_teile.notizen, &NotizStore::notizenChanged, this, &NotizFensterModell::ausDerAblage);
    if (Mitschreiber* s = m_teile.schreiber) {
        for (const auto signal : {&Mitschreiber::laeuftChanged, &Mitschreiber::notizIDChanged,
                                  &Mitschreiber::fehlerChanged, &Mitschreiber::fasstZusammenChanged,
                                  &Mitschreiber::sekundenChanged, &Mitschreiber::wegChanged,
                                  &Mitschreiber::bessertNachChanged, &Mitschreiber::offeneStueckeChanged})
            connect(s, signal, this, &NotizFensterModell::schreiberChanged);
    }
}

NotizFensterModell::~NotizFensterModell()
{
    m_wache->verlassen();
}

Notiz NotizFensterModell::aktuell() const
{
    return gespeicherteNotiz(m_teile.notizen, m_notiz.id).value_or(m_notiz);
}


void NotizFensterModell::ausDerAblage()
{
    m_absaetze->setzen(NotizRegeln::mitschriftFeld(mitschrift()));
    Q_EMIT notizChanged();
}

QString NotizFensterModell::titel() const
{
    // Until the user types, the field shows the stored title, also one the note-taker gives.
    return m_titelBeruehrt ? m_notiz.titel : aktuell().titel;
}

void NotizFensterModell::setTitel(const QString& titel)
{
    if (titel == this->titel())
        return;
    m_titelBeruehrt = true;
    m_notiz.titel = titel;
    Q_EMIT notizChanged();
}

void NotizFensterModell::setGedanken(const QString& gedanken)
{
    if (gedanken == m_notiz.gedanken)
        return;
    m_notiz.gedanken = gedanken;
    Q_EMIT notizChanged();
}

QString NotizFensterModell::zusammenfassungText() const
{
    return InlineMarkdown::alsText(zusammenfassung());
}

bool NotizFensterModell::nimmtDieseAuf() const
{
    const Mitschreiber* s = m_teile.schreiber;
    return s && s->laeuft() && s->notizID() == m_notiz.id;
}

bool NotizFensterModell::nimmtAndereAuf() const
{
    return m_teile.schreiber && m_teile.schreiber->laeuft() && !nimmtDieseAuf();
}

QString NotizFensterModell::abzeichen() const
{
    return NotizRegeln::abzeichen(m_teile.schreiber ? m_teile.schreiber->sekunden() : 0);
}

QString NotizFensterModell::statusZeile() const
{
    const Mitschreiber* s = m_teile.schreiber;
    if (!s)
        return {};
    return NotizRegeln::statusZeile(nimmtDieseAuf(), Mitschreiber::liveAnzeigen(m_teile.defaults), s->weg(),
                                    s->bessertNach(), s->offeneStuecke());
}

QString NotizFensterModell::fehler() const
{
    // The note-taker's last problem belongs to its note: another note's window does not show it.
    const Mitschreiber* s = m_teile.schreiber;
    return s && s->fehlerNotiz() == m_notiz.id ? s->fehler() : QString();
}

bool NotizFensterModell::fasstZusammen() const
{
    return m_teile.schreiber && m_teile.schreiber->fasstZusammen();
}

void NotizFensterModell::setTab(int tab)
{
    setze(m_tab, tab);
}

void NotizFensterModell::setFrage(const QString& frage)
{
    setze(m_frage, frage);
}

QString NotizFensterModell::antwortText() const
{
    return InlineMarkdown::alsText(m_antwort);
}

std::optional<QString> NotizFensterModell::eigenerTitel() const
{
    return m_titelBeruehrt ? std::optional(m_notiz.titel) : std::nullopt;
}

void NotizFensterModell::sichern()
{
    if (!m_teile.notizen)
        return;
    const bool gespeichert = m_teile.notizen->finde(m_notiz.id) != nullptr;
    // A note whose transcript is still on its way (the final pass, the title, the re-recognition)
    // is no empty note, even while it holds nothing yet.
    const bool inArbeit = m_teile.schreiber && m_teile.schreiber->schreibtNoch(m_notiz.id);
    const auto sicherung = NotizRegeln::sichern(aktuell(), eigenerTitel(), m_notiz.gedanken, inArbeit);
    if (sicherung.loeschen) {
        if (gespeichert)
            m_teile.notizen->leerEntfernen(sicherung.notiz);
    } else if (!gespeichert || sicherung.notiz != aktuell()) {
        // A note another view removed as empty comes back with what was written here; one the
        // user deleted stays deleted.
        m_teile.notizen->bewahren(sicherung.notiz);
    }
}

void NotizFensterModell::gezeigt()
{
    m_wache->gezeigt();
}

void NotizFensterModell::verlassen()
{
    m_wache->verlassen();
}

void NotizFensterModell::aufnahmeKnopf()
{
    Mitschreiber* s = m_teile.schreiber;
    if (!s)
        return;
    if (nimmtDieseAuf()) {
        s->stopp();
        if (NotizRegeln::nachDemStopp(s->zusammengesetzt()) == NotizRegeln::NachDemStopp::Mitschrift)
            setTab(0);
        else
            setze(m_versehenFrage, true);
        return;
    }
    if (s->laeuft())
        return;
    if (m_teile.notizen) {
        // Also a note deleted meanwhile is stored again: a recording never goes into nothing.
        const Notiz vorher = NotizRegeln::vorDemStart(aktuell(), eigenerTitel(), m_notiz.gedanken);
        m_teile.notizen->wiederherstellen(vorher);
        // Saved now: the field keeps following the store, where the note-taker may name the note.
        if (m_titelBeruehrt && vorher.titel != m_notiz.titel) {
            m_notiz.titel = vorher.titel;
            Q_EMIT notizChanged();
        }
    }
    s->start(aktuell());
    setTab(0);
}

void NotizFensterModell::verwerfen()
{
    setze(m_versehenFrage, false);
    if (m_teile.schreiber)
        m_teile.schreiber->verwerfen();
}

void NotizFensterModell::behalten()
{
    setze(m_versehenFrage, false);
    setTab(0);
}

void NotizFensterModell::zusammenfassen()
{
    const Notiz notiz = aktuell();
    if (!m_teile.schreiber || notiz.mitschrift.isEmpty() || fasstZusammen())
        return;
    m_teile.schreiber->zusammenfassen(notiz);
}

void NotizFensterModell::fragen(const QString& frage)
{
    const QString mitschrift = aktuell().mitschrift;
    if (frage.isEmpty() || mitschrift.isEmpty() || m_fragt)
        return;
    m_fragt = true;
    m_antwort.clear();
    m_frage.clear();
    Q_EMIT zustandChanged();
    NotizFensterAblauf::fragen(QPointer(this), frage, mitschrift);
}

void NotizFensterModell::schnellFrage()
{
    fragen(schnellFrageText);
}

void NotizFensterModell::antwortSchliessen()
{
    setze(m_antwort, QString());
}

QVariantList NotizFensterModell::menue() const
{
    const bool angemeldet = m_teile.angemeldet ? m_teile.angemeldet() : VelmoraAPI::isSignedIn();
    QVariantList liste;
    for (const auto& e : NotizRegeln::menue(!freigabeLink().isEmpty(), m_teiltGerade, angemeldet))
        liste.append(QVariantMap{{u"aktion"_s, e.aktion}, {u"text"_s, e.text}, {u"an"_s, e.an}});
    return liste;
}

void NotizFensterModell::waehle(const QString& aktion)
{
    static const QHash<QString, void (NotizFensterModell::*)()> taten{
        {u"linkKopieren"_s, &NotizFensterModell::linkKopieren},
        {u"linkOeffnen"_s, &NotizFensterModell::linkOeffnen},
        {u"zurueckziehen"_s, &NotizFensterModell::ziehZurueck},
        {u"erstellen"_s, &NotizFensterModell::erstelleLink},
        {u"markdown"_s, &NotizFensterModell::sichereNotiz},
        {u"webseite"_s, &NotizFensterModell::sichereWebseite},
        {u"slack"_s, &NotizFensterModell::inSlack},
    };
    if (const auto tat = taten.value(aktion))
        (this->*tat)();
}

void NotizFensterModell::kopieren(const QString& text)
{
    if (m_teile.ablage)
        m_teile.ablage->schreiben(text);
    kopiertZeigen();
}

void NotizFensterModell::kopiertZeigen()
{
    setze(m_kopiert, true);
    // Each copy resets on its own; a later copy does not lengthen the first one's time.
    if (m_teile.zeit)
        m_teile.zeit->nach(kopiertDauer, this, [this] { setze(m_kopiert, false); });
}

void NotizFensterModell::kopiereNotiz()
{
    kopieren(NotizExport::alsMarkdown(aktuell()));
}

void NotizFensterModell::exportieren(const QString& endung, const QString& inhalt, bool zeigen)
{
    if (!m_teile.speicherort)
        return;
    const std::optional<QString> ziel = m_teile.speicherort(NotizExport::dateiname(aktuell(), endung));
    if (!ziel || ziel->isEmpty())
        return;
    QSaveFile datei(*ziel);
    const QByteArray bytes = inhalt.toUtf8();
    const bool geschrieben = datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size() && datei.commit();
    if (!geschrieben) {
        setze(m_teilFehler, u"„"_s + QFileInfo(*ziel).fileName() + u"“ konnte nicht gesichert werden."_s);
        return;
    }
    if (zeigen && m_teile.dateiZeigen)
        m_teile.dateiZeigen(*ziel);
}

void NotizFensterModell::sichereNotiz()
{
    exportieren(u".md"_s, NotizExport::alsMarkdown(aktuell()), false);
}

void NotizFensterModell::sichereWebseite()
{
    exportieren(u".html"_s, NotizExport::alsWebseite(aktuell(), m_teile.webHost), true);
}

void NotizFensterModell::inSlack()
{
    const auto nachricht = NotizExport::chatNachricht(aktuell());
    if (!nachricht)
        return;
    kopieren(*nachricht);
    const QString workspace = m_teile.defaults ? m_teile.defaults->text(DefaultsKey::slackWorkspace) : QString();
    NotizTeilen::slackOeffnen(workspace, m_teile.chatHost,
                              {.adresseOeffnen =
                                   [this](const QUrl& adresse) {
                                       if (m_teile.adresseOeffnen)
                                           m_teile.adresseOeffnen(adresse);
                                   },
                               .anwendungStarten = m_teile.chatStarten});
}

void NotizFensterModell::erstelleLink()
{
    const Notiz notiz = aktuell();
    if (!notiz.freigabeLink.isEmpty() || m_teiltGerade)
        return;
    if (notiz.zusammenfassung.isEmpty() && notiz.mitschrift.isEmpty())
        return;
    m_teiltGerade = true;
    m_teilFehler.clear();
    Q_EMIT zustandChanged();
    NotizFensterAblauf::erstellen(QPointer(this), QPointer(m_teile.notizen), notiz, m_teile.ablage, m_teile.zeit);
}

void NotizFensterModell::ziehZurueck()
{
    const Notiz notiz = aktuell();
    if (notiz.freigabeToken.isEmpty())
        return;
    NotizFensterAblauf::zurueckziehen(QPointer(this), QPointer(m_teile.notizen), notiz.id, notiz.freigabeToken);
}

void NotizFensterModell::linkKopieren()
{
    const QString link = freigabeLink();
    if (!link.isEmpty())
        kopieren(link);
}

void NotizFensterModell::linkOeffnen()
{
    // The notes file is outside input: only a safe address is opened.
    const QUrl adresse(freigabeLink(), QUrl::StrictMode);
    if (InlineMarkdown::darfOeffnen(adresse) && m_teile.adresseOeffnen)
        m_teile.adresseOeffnen(adresse);
}

void NotizFensterModell::oeffneLink(const QString& adresse)
{
    const QUrl url(adresse, QUrl::StrictMode);
    if (InlineMarkdown::darfOeffnen(url) && m_teile.adresseOeffnen)
        m_teile.adresseOeffnen(url);
}
