#include "hub/insights/KartenBild.h"

#include "shell/Dateidialoge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

/// How long the button says that the image was copied.
constexpr Zeitgeber::Dauer kopiertDauer{2000};

} // namespace

KartenBild::KartenBild(QObject* parent)
    : QObject(parent)
    , m_wahl([](QWindow* fenster, const QString& vorschlag) {
        // A picture goes among the user's pictures.
        return Dateidialoge::speicherort(fenster, vorschlag, Dateidialoge::Ordner::bilder);
    })
{
}

QSize KartenBild::bildGroesse(const QQuickItem& karte)
{
    return QSize(qRound(karte.width() * 2), qRound(karte.height() * 2));
}

void KartenBild::rendern(QQuickItem* karte, std::function<void(const QImage&)> weiter)
{
    if (!karte || !karte->window())
        return;
    const QSharedPointer<QQuickItemGrabResult> ergebnis = karte->grabToImage(bildGroesse(*karte));
    if (!ergebnis)
        return;
    QPointer<KartenBild> selbst(this);
    connect(ergebnis.data(), &QQuickItemGrabResult::ready, this, [selbst, ergebnis, weiter = std::move(weiter)] {
        if (!selbst || ergebnis->image().isNull())
            return;
        weiter(ergebnis->image());
    });
}

void KartenBild::kopieren(QQuickItem* karte)
{
    setzeFehler({});
    rendern(karte, [this](const QImage& bild) {
        auto* daten = new QMimeData;
        daten->setImageData(bild);
        QGuiApplication::clipboard()->setMimeData(daten);
        setzeKopiert(true);
        // A later copy starts the time anew.
        m_kopiertEnde.absagen();
        m_kopiertEnde = m_zeit->nach(kopiertDauer, this, [this] { setzeKopiert(false); });
        Q_EMIT kopiert();
    });
}

void KartenBild::sichern(QQuickItem* karte)
{
    setzeFehler({});
    QPointer<QWindow> fenster = karte ? karte->window() : nullptr;
    rendern(karte, [this, fenster](const QImage& bild) {
        const std::optional<QString> pfad = m_wahl(fenster, u"velmora-karte.png"_s);
        if (!pfad) {
            Q_EMIT gesichert(false);
            return;
        }
        const bool geschrieben = sichern(bild, *pfad);
        if (!geschrieben)
            setzeFehler(u"Das Bild konnte nicht gesichert werden."_s);
        Q_EMIT gesichert(geschrieben);
    });
}

bool KartenBild::sichern(const QImage& bild, const QString& pfad)
{
    if (bild.isNull() || pfad.isEmpty())
        return false;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // The format named, whatever the chosen name ends in.
    if (!bild.save(&datei, "PNG")) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

void KartenBild::setzeKopiert(bool kopiert)
{
    if (m_kopiert == kopiert)
        return;
    m_kopiert = kopiert;
    Q_EMIT kopiertChanged();
}

void KartenBild::setzeFehler(const QString& fehler)
{
    if (m_fehler == fehler)
        return;
    m_fehler = fehler;
    Q_EMIT fehlerChanged();
}
