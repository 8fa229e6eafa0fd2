#include "shell/Kurzhilfe.h"

#include "shell/Ansichten.h"
#include "shell/FloatingPanel.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QPointer<FloatingPanel>& gezeigt()
{
    static QPointer<FloatingPanel> panel;
    return panel;
}

} // namespace

void Kurzhilfe::zeigen(QQuickItem* item, const QString& text)
{
    QQuickWindow* const fenster = item ? item->window() : nullptr;
    if (!fenster || text.isEmpty() || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    QPointer<FloatingPanel>& panel = gezeigt();
    if (!panel) {
        QQuickItem* ansicht = Ansichten::erzeuge(u"KurzhilfeAnsicht"_s, {{u"text"_s, text}});
        if (!ansicht)
            return;
        panel = new FloatingPanel;
        panel->setInhalt(ansicht);
        // Only shown: the pointer stays with the item it explains.
        panel->setFlag(Qt::WindowTransparentForInput);
    } else {
        panel->inhalt()->setProperty("text", text);
    }
    Ansichten::poliere(panel->inhalt());
    const QSizeF gemessen = panel->passendeGroesse();
    const QSize groesse(int(std::ceil(gemessen.width())), int(std::ceil(gemessen.height())));
    // As drawn: the item may be scaled while it unfolds.
    const QRectF ziel = QRectF(item->mapToGlobal(QPointF(0, 0)), item->mapToGlobal(QPointF(item->width(), item->height())))
                            .normalized();
    QScreen* const bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    const QRectF sichtbar = bildschirm ? QRectF(bildschirm->availableGeometry()) : QRectF(fenster->geometry());
    const QPointF ecke = ort(ziel, QRectF(fenster->geometry()), QSizeF(groesse), sichtbar);
    panel->setGeometry(QRect(QPoint(int(std::lround(ecke.x())), int(std::lround(ecke.y()))), groesse));
    panel->zeige();
}

void Kurzhilfe::schliessen()
{
    QPointer<FloatingPanel>& panel = gezeigt();
    if (!panel)
        return;
    panel->verstecke();
    // Later: the call may come from inside a view's handler.
    panel->deleteLater();
    panel = nullptr;
}

FloatingPanel* Kurzhilfe::panel()
{
    return gezeigt();
}

QPointF Kurzhilfe::ort(const QRectF& ziel, const QRectF& reihe, const QSizeF& groesse, const QRectF& sichtbar)
{
    const bool liegend = reihe.width() >= reihe.height();
    // Across the row: after it, else before it, where it fits; along it: centred on the item.
    const double nach = liegend ? reihe.bottom() + abstand : reihe.right() + abstand;
    const double vor = liegend ? reihe.top() - abstand - groesse.height() : reihe.left() - abstand - groesse.width();
    const double quer = liegend ? groesse.height() : groesse.width();
    const double anfang = liegend ? sichtbar.top() : sichtbar.left();
    const double schluss = liegend ? sichtbar.bottom() : sichtbar.right();
    const double ueber = nach + quer <= schluss ? nach : vor >= anfang ? vor : std::max(anfang, std::min(nach, schluss - quer));
    const double laengs = liegend ? ziel.center().x() - groesse.width() / 2 : ziel.center().y() - groesse.height() / 2;
    const double von = liegend ? sichtbar.left() : sichtbar.top();
    const double bis = (liegend ? sichtbar.right() - groesse.width() : sichtbar.bottom() - groesse.height());
    const double entlang = std::max(von, std::min(laengs, bis));
    return liegend ? QPointF(entlang, ueber) : QPointF(ueber, entlang);
}
