#include "Buehne.h"

#include "shell/Ansichten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSGRendererInterface>
#include <QTest>
#include <QtMath>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

Buehne::Buehne()
{
    // The views must not depend on shader effects: the software renderer draws none. Chosen once,
    // before the first window.
    static const bool software = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(software);
    m_fenster = std::make_unique<QQuickWindow>();
    m_fenster->setColor(hintergrund);
    m_fenster->resize(460, 180);
}

Buehne::~Buehne()
{
    delete m_ansicht;
}

QQuickItem* Buehne::zeige(const QString& name, const QVariantMap& eigenschaften, const QString& modul)
{
    QQuickItem* ansicht = Ansichten::erzeuge(name, eigenschaften, nullptr, modul);
    return ansicht ? zeige(ansicht) : nullptr;
}

QQuickItem* Buehne::zeige(QQuickItem* item)
{
    m_ansicht = item;
    m_ansicht->setParentItem(m_fenster->contentItem());
    m_ansicht->setPosition(QPointF(rand, rand));
    // A view always has its natural size, as the panel gives it; an item without one keeps its own.
    auto passen = [this] {
        if (m_ansicht->implicitWidth() > 0 && m_ansicht->implicitHeight() > 0)
            m_ansicht->setSize(QSizeF(m_ansicht->implicitWidth(), m_ansicht->implicitHeight()));
    };
    QObject::connect(m_ansicht, &QQuickItem::implicitWidthChanged, m_ansicht, passen);
    QObject::connect(m_ansicht, &QQuickItem::implicitHeightChanged, m_ansicht, passen);
    passen();
    // Room for the view and a margin around it.
    m_fenster->resize(m_fenster->size().expandedTo(
        QSize(qCeil(m_ansicht->width()) + 2 * rand, qCeil(m_ansicht->height()) + 2 * rand)));
    m_fenster->show();
    if (!QTest::qWaitForWindowExposed(m_fenster.get()))
        ADD_FAILURE() << "the window was not shown";
    return m_ansicht;
}

QQuickItem* Buehne::finde(QQuickItem* wurzel, const QString& name)
{
    if (!wurzel)
        return nullptr;
    if (wurzel->objectName() == name)
        return wurzel;
    const auto kinder = wurzel->childItems();
    for (QQuickItem* kind : kinder) {
        if (QQuickItem* treffer = finde(kind, name))
            return treffer;
    }
    return nullptr;
}

void Buehne::ordnen() const
{
    if (!QQuickTest::qWaitForPolish(m_fenster.get()))
        ADD_FAILURE() << "the window was not laid out";
}

QQuickItem* Buehne::teil(const QString& name) const
{
    ordnen();
    QQuickItem* item = finde(m_ansicht, name);
    if (!item)
        ADD_FAILURE() << "no item " << name.toStdString();
    return item;
}

QPoint Buehne::mitte(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void Buehne::zeigeAuf(const QQuickItem* item)
{
    QTest::mouseMove(m_fenster.get(), mitte(item));
}

void Buehne::klicke(const QQuickItem* item)
{
    // Where the item is once laid out (an item shown a moment ago is placed only before the next
    // frame), and again after the move, whose events may place it anew; they may also free it (a
    // list built anew), and then the click goes where the hand already is.
    const QPointer<QQuickItem> ziel(const_cast<QQuickItem*>(item));
    QPoint ort = mitte(item);
    ordnen();
    if (ziel)
        ort = mitte(ziel);
    QTest::mouseMove(m_fenster.get(), ort);
    if (ziel)
        ort = mitte(ziel);
    QTest::mouseClick(m_fenster.get(), Qt::LeftButton, {}, ort);
}

void Buehne::wegBewegen()
{
    QTest::mouseMove(m_fenster.get(), QPoint(m_fenster->width() - 2, m_fenster->height() - 2));
}

QImage Buehne::bild()
{
    // The software renderer's picture has the window's pixels but does not say how dense they are.
    QImage bild = m_fenster->grabWindow();
    bild.setDevicePixelRatio(m_fenster->devicePixelRatio());
    return bild;
}

QRect Buehne::bereich() const
{
    return m_ansicht->mapRectToScene(QRectF(0, 0, m_ansicht->width(), m_ansicht->height())).toAlignedRect();
}

bool wartet(const std::function<bool()>& bedingung)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
    return true;
}
