#include "settings/NotizImport.h"

#include "core/ImHintergrund.h"
#include "core/ListFile.h"
#include "settings/Importregeln.h"
#include "settings/SammelImport.h"

#include <QCoreApplication>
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
    if (m_laeuft)
        return;
    m_laeuft = true;
    Q_EMIT laeuftChanged();
    setStand(Importregeln::notizLiestStand(1, int(pfade.size())));
    // The size of the notes file that would be written is known only from the whole list.
    ablage()->wennGeladen(this, [this, pfade] { einlesenLauf(pfade); });
}

namespace {

/// What the worker read: the notes in front-first order and the files it could not read; or that
/// the notes file would hold too much with them.
struct Gelesen {
    QList<Notiz> neue;
    int unlesbare = 0;
    bool zuGross = false;
};

} // namespace

QCoro::Task<void> NotizImport::einlesenLauf(QStringList pfade)
{
    const QPointer<NotizImport> selbst(this);
    const QList<Notiz> bestand = ablage()->notizen();

    const auto melden = [selbst](int datei, int dateien) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [selbst, datei, dateien] {
                if (selbst && selbst->m_laeuft)
                    selbst->setStand(Importregeln::notizLiestStand(datei, dateien));
            },
            Qt::QueuedConnection);
    };
    const auto arbeit = [pfade, bestand, melden, grenze = m_grenze] {
        Gelesen gelesen;
        qint64 gelesenGesamt = 0;
        for (qsizetype i = 0; i < pfade.size(); ++i) {
            const QString& pfad = pfade.at(i);
            if (i > 0)
                melden(int(i + 1), int(pfade.size()));
            const Importregeln::Textdatei datei = Importregeln::textdatei(pfad);
            if (!datei.text) {
                ++gelesen.unlesbare;
                continue;
            }
            // No more is read than could go in at all.
            gelesenGesamt += datei.groesse;
            if (gelesenGesamt > grenze) {
                gelesen.zuGross = true;
                return gelesen;
            }
            const QFileInfo info(pfad);
            const QDateTime geaendert = info.lastModified();
            const std::optional<Notiz> notiz =
                Importregeln::notiz(*datei.text, info.completeBaseName(),
                                    geaendert.isValid() ? geaendert : QDateTime::currentDateTimeUtc());
            // Each goes in front: the file read last stands first.
            if (notiz)
                gelesen.neue.prepend(*notiz);
        }
        // The notes file stays within what the program is built for.
        gelesen.zuGross =
            !gelesen.neue.isEmpty() && ListFile::groesse(gelesen.neue + bestand) > grenze;
        return gelesen;
    };
    QCoro::Task<Gelesen> lauf = imHintergrund(arbeit);
    const Gelesen gelesen = co_await std::move(lauf);
    if (!selbst)
        co_return;
    if (gelesen.zuGross) {
        ende(Importregeln::notizenZuGrossStand(m_grenze));
        co_return;
    }
    if (gelesen.neue.isEmpty()) {
        ende(Importregeln::notizStand(0, gelesen.unlesbare));
        co_return;
    }
    NotizStore* const store = ablage();
    store->voranstellen(gelesen.neue);
    const QString stand = Importregeln::notizStand(int(gelesen.neue.size()), gelesen.unlesbare);
    store->nachDemSchreiben(this, [this, stand](const Schreibergebnis& ergebnis) {
        ende(ergebnis ? stand : u"Die Notizen ließen sich nicht speichern."_s);
    });
}

void NotizImport::ende(const QString& stand)
{
    // The outcome first: whoever follows the end reads it.
    setStand(stand);
    m_laeuft = false;
    Q_EMIT laeuftChanged();
}

void NotizImport::setStand(const QString& stand)
{
    m_stand = stand;
    Q_EMIT standChanged();
}
