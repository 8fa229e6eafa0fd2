// The command-line switches, at launch and from later starts, and the files sent from outside.
#include "app/AppDelegate.h"

#include "app/Befehlszeile.h"
#include "app/Diagnoseschalter.h"
#include "app/Einzelinstanz.h"
#include "app/Transkriptionsdienst.h"
#include "core/BerichtSchreiber.h"
#include "meetings/Mitschreiber.h"
#include "shell/Fehlerkarte.h"

#include <QDir>

#include <cstdio>

using namespace Qt::StringLiterals;

QString AppDelegate::transcribeFileService(const QStringList& adressen)
{
    const std::optional<QUrl> datei = Transkriptionsdienst::ersteDatei(adressen);
    if (!datei)
        return Transkriptionsdienst::abgelehnt(adressen);
    openTranscribeWindow();
    // A finished or failed file shown in the window gives way to the new one.
    m_fileTranscriber->reset();
    m_fileTranscriber->transcribe(*datei);
    return {};
}

void AppDelegate::setEinzelinstanz(Einzelinstanz* einzelinstanz)
{
    m_einzelinstanz = einzelinstanz;
}

void AppDelegate::befehlszeileAusfuehren()
{
    schalterAusfuehren(m_argumente);
    transkribierenAusBefehlszeile();
}

void AppDelegate::schalterAusfuehren(const QStringList& argumente)
{
    schalterWennBereit(QPointer<AppDelegate>(this), argumente);
}

QCoro::Task<void> AppDelegate::schalterWennBereit(QPointer<AppDelegate> selbst, QStringList argumente)
{
    // Right after the start the calendar may still be connecting: its report, the title report and
    // a new meeting note's title would miss it.
    selbst->meetingWachenBauen();
    QCoro::Task<void> bereit = selbst->m_kalenderWache->wennBereit();
    co_await std::move(bereit);
    if (selbst)
        selbst->schalterJetzt(argumente);
}

void AppDelegate::schalterJetzt(const QStringList& argumente)
{
    // The reports run on by themselves; nothing waits for them.
    const Befehlszeile zeile(argumente);
    // The meeting note first, then the scratch notes, both above the other windows.
    if (zeile.hat(Befehlszeile::Schalter::notiz))
        meetingNotizOeffnen();
    if (zeile.hat(Befehlszeile::Schalter::zettel))
        zettelOeffnen();
    diagnoseschalter::politurtest(zeile, einstellungsGetter(), m_store);
    diagnoseschalter::erkennungsvergleich(zeile, [] { return Mitschreiber::geteilt()->woerterbuch(); });
    diagnoseschalter::selbsttest(zeile, Zeitgeber::echt());
    // The meeting watchers' reports and sample cards.
    meetingWachenBauen();
    if (zeile.hat(Befehlszeile::Schalter::titel))
        m_meetingWache->titelBericht();
    if (zeile.hat(Befehlszeile::Schalter::meldung))
        m_meetingWache->zeigeKarte(u"Zoom"_s);
    if (zeile.hat(Befehlszeile::Schalter::kalender))
        m_kalenderWache->zeigeKarte(u"Quartalsgespräch"_s, 300);
    if (zeile.hat(Befehlszeile::Schalter::kalenderbericht))
        BerichtSchreiber::schreiben(BerichtSchreiber::Bericht::kalender, m_kalenderWache->bericht());
    // Last: a message of the user's own on the error card.
    if (const std::optional<QString> meldung = zeile.wert(Befehlszeile::Schalter::fehler))
        Fehlerkarte::zeigen(*meldung);
}

void AppDelegate::transkribierenAusBefehlszeile()
{
    const std::optional<QStringList> adressen = Transkriptionsdienst::adressen(m_argumente, QDir::currentPath());
    if (!adressen)
        return;
    const QString abgelehnt = transcribeFileService(*adressen);
    if (!abgelehnt.isEmpty()) {
        std::fputs(abgelehnt.toUtf8().constData(), stderr);
        std::fputc('\n', stderr);
    }
}
