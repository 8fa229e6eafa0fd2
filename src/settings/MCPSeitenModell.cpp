#include "settings/MCPSeitenModell.h"

#include "settings/MCPAnschluss.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<Zeitgeber>& zeitgeber()
{
    static std::shared_ptr<Zeitgeber> zeit = Zeitgeber::echt();
    return zeit;
}

QString& programmPfad()
{
    static QString pfad;
    return pfad;
}

std::optional<QString> skript()
{
    const QString programm =
        programmPfad().isEmpty() ? QCoreApplication::applicationFilePath() : programmPfad();
    return MCPAnschluss::serverPfad(programm);
}

} // namespace

MCPSeitenModell::MCPSeitenModell(QObject* parent)
    : QObject(parent)
{}

void MCPSeitenModell::setzeZeitgeber(std::shared_ptr<Zeitgeber> zeit)
{
    zeitgeber() = zeit ? std::move(zeit) : Zeitgeber::echt();
}

void MCPSeitenModell::setzeProgramm(const QString& programm)
{
    programmPfad() = programm;
}

void MCPSeitenModell::suchen()
{
    const std::optional<QString> pfad = skript();
    m_pfadGefunden = pfad ? u"node "_s + *pfad : QString();
    Q_EMIT zustandChanged();
}

QString MCPSeitenModell::kopieren()
{
    const std::optional<QString> pfad = skript();
    if (!pfad)
        return {};
    const QString eintrag = MCPAnschluss::eintrag(MCPAnschluss::nodeBefehl(MCPAnschluss::nodeKandidaten()), *pfad);
    QGuiApplication::clipboard()->setText(eintrag);
    m_kopiert = true;
    Q_EMIT zustandChanged();
    // Each copy resets on its own: the first one's reset ends "Kopiert" 2.5 s after it.
    zeitgeber()->nach(kopiertDauer, this, [this] {
        m_kopiert = false;
        Q_EMIT zustandChanged();
    });
    return eintrag;
}

void MCPSeitenModell::ordnerZeigen() const
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(MCPAnschluss::kiOrdner()));
}
