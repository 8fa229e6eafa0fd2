#include "hub/Erkennungsweg.h"

#include "core/Config.h"
#include "meetings/Mitschreiber.h"
#include "recognition/LokaleErkennung.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

/// The language a setting's code stands for: "auto" is the system's language as the note-taker
/// takes it; dictation's own reading of "auto" finds the same model for every language offered.
QString gemeint(const QString& code)
{
    return code.isEmpty() || code == u"auto"_s ? Mitschreiber::spracheAusUmgebung(QLocale()) : code;
}

} // namespace

Erkennungsweg::Erkennungsweg(QObject* parent)
    : QObject(parent)
{
    pruefen();
}

void Erkennungsweg::setSprache(const QString& sprache)
{
    if (sprache == m_sprache)
        return;
    m_sprache = sprache;
    Q_EMIT spracheChanged();
    pruefen();
}

void Erkennungsweg::setWahl(const QString& wahl)
{
    if (wahl == m_wahl)
        return;
    m_wahl = wahl;
    Q_EMIT wahlChanged();
    Q_EMIT hinweisChanged();
}

QString Erkennungsweg::hinweis() const
{
    return m_aufDemRechner ? satz(m_wahl, sprachname(m_sprache), *m_aufDemRechner) : QString();
}

QString Erkennungsweg::sprachname(const QString& code)
{
    const QString sprache = gemeint(code);
    for (const Language& angeboten : AppConfig::languages()) {
        if (angeboten.code == sprache)
            return angeboten.name;
    }
    return sprache;
}

QString Erkennungsweg::satz(const QString& wahl, const QString& name, bool aufDemRechner)
{
    if (!aufDemRechner)
        return u"Für "_s + name + u" ist auf diesem Rechner kein Sprachmodell installiert: Erkennung über die Cloud."_s;
    if (wahl == u"cloud"_s)
        return u"Diktate: Erkennung über die Cloud. Meetings auf "_s + name + u": Erkennung auf diesem Rechner."_s;
    return u"Für "_s + name + u" ist ein Sprachmodell installiert: Erkennung auf diesem Rechner."_s;
}

void Erkennungsweg::pruefen()
{
    const bool warBekannt = m_aufDemRechner.has_value();
    m_aufDemRechner.reset();
    if (warBekannt)
        Q_EMIT hinweisChanged();
    pruefe(this, ++m_pruefung, gemeint(m_sprache));
}

QCoro::Task<void> Erkennungsweg::pruefe(QPointer<Erkennungsweg> selbst, quint64 nummer, QString code)
{
    const bool da = co_await LokaleErkennung::bedient(code);
    // A later change of the language asked again; its answer counts.
    if (!selbst || selbst->m_pruefung != nummer)
        co_return;
    selbst->m_aufDemRechner = da;
    Q_EMIT selbst->hinweisChanged();
}
