#include "meetings/Mitschriftschreiber.h"

#include "core/Gebiet.h"
#include "core/ImHintergrund.h"
#include "core/NotizStore.h"
#include "recognition/SofortPolitur.h"

#include <QPointer>

using namespace Qt::StringLiterals;

Mitschriftschreiber::Mitschriftschreiber(NotizStore* notizen, QObject* parent)
    : QObject(parent)
    , m_notizen(notizen)
{
}

void Mitschriftschreiber::spaeter(Text text)
{
    m_wartet = std::move(text);
    if (!m_bereinigtGerade)
        bereinigen();
}

void Mitschriftschreiber::jetzt(const Text& text)
{
    absagen();
    schreiben(text, bereinigt(text.transkript, text.woerterbuch));
}

void Mitschriftschreiber::absagen()
{
    ++m_nummer;
    m_wartet.reset();
}

QCoro::Task<void> Mitschriftschreiber::bereinigen()
{
    const QPointer<Mitschriftschreiber> selbst(this);
    m_bereinigtGerade = true;
    while (m_wartet) {
        const Text text = *std::exchange(m_wartet, std::nullopt);
        const quint64 nummer = ++m_nummer;
        // Named, not a temporary inside the co_await: GCC 12 destroys such a lambda twice.
        auto arbeit = [transkript = text.transkript, woerterbuch = text.woerterbuch] {
            return bereinigt(transkript, woerterbuch);
        };
        QCoro::Task<QString> lauf = imHintergrund(std::move(arbeit));
        const QString fertig = co_await std::move(lauf);
        if (!selbst)
            co_return;
        // A write made at once meanwhile, or a dropped run: this text is no longer the newest.
        if (nummer == m_nummer)
            schreiben(text, fertig);
    }
    m_bereinigtGerade = false;
}

void Mitschriftschreiber::schreiben(const Text& text, const QString& fertig)
{
    if (m_notizen && darfSchreiben())
        eintragen(*m_notizen, text.id, text.vorlauf, fertig, text.titel, text.urbild);
}

QString Mitschriftschreiber::bereinigt(const QString& transkript, const QList<DictEntry>& woerterbuch)
{
    return transkript.isEmpty() ? transkript : SofortPolitur::anwenden(transkript, woerterbuch, {}, false);
}

void Mitschriftschreiber::eintragen(NotizStore& notizen, const QUuid& id, const QString& vorlauf,
                                   const QString& bereinigt, const std::optional<QString>& titel,
                                   const std::optional<Notiz>& urbild)
{
    const Notiz* gefunden = notizen.finde(id);
    if (!gefunden && !urbild)
        return;
    Notiz notiz = gefunden ? *gefunden : *urbild;
    notiz.mitschrift = vorlauf.isEmpty() ? bereinigt : vorlauf + u"\n\n"_s + bereinigt;

    // A note without a title of its own is named after the meeting, or its date.
    if (notiz.titel.isEmpty() || notiz.titel == u"Ohne Titel"_s) {
        if (titel && !titel->isEmpty())
            notiz.titel = *titel;
        else
            notiz.titel = u"Meeting am "_s +
                          gebiet::deutsch().toString(notiz.datum.toLocalTime(), u"d. MMMM, HH:mm"_s);
    }
    // Back in its place unless the user deleted it.
    if (gefunden)
        notizen.aktualisieren(notiz);
    else
        notizen.bewahren(notiz);
}
