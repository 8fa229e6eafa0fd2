#include "HubSeitenBuehne.h"

#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

using namespace Qt::StringLiterals;

Q_IMPORT_QML_PLUGIN(Velmora_PersonalisationPlugin)

HubSeitenBuehne::HubSeitenBuehne() = default;

QQuickItem* HubSeitenBuehne::gehe(const QString& raw)
{
    if (!m_hub) {
        m_hub = m_buehne.zeige(u"HubView"_s, {{u"app"_s, QVariant::fromValue(&m_app)}}, u"Hub"_s);
        if (!m_hub)
            return nullptr;
    }
    m_buehne.klicke(m_buehne.teil(u"punkt_"_s + raw));
    QQuickItem* stapel = m_buehne.teil(u"stapel"_s);
    const bool da = wartet([&] {
        QQuickItem* s = seite();
        return s && s->objectName().startsWith(raw.left(4)) && !stapel->property("busy").toBool();
    });
    m_buehne.wegBewegen();
    return da ? seite() : nullptr;
}

void HubSeitenBuehne::schwebe(QQuickItem* item)
{
    m_buehne.zeigeAuf(item);
    m_buehne.bild();
}

void HubSeitenBuehne::insBild(QQuickItem* item)
{
    QQuickItem* flaeche = seite();
    if (!item || !flaeche)
        return;
    QQuickItem* inhalt = qvariant_cast<QQuickItem*>(flaeche->property("contentItem"));
    const qreal oben = item->mapToItem(inhalt, QPointF()).y();
    const qreal hoechstens = flaeche->property("contentHeight").toReal() - flaeche->height();
    flaeche->setProperty("contentY", qBound(0.0, oben - 120, qMax(0.0, hoechstens)));
    m_buehne.ordnen();
}

QQuickItem* HubSeitenBuehne::seite() const
{
    return qvariant_cast<QQuickItem*>(m_buehne.teil(u"stapel"_s)->property("currentItem"));
}

QQuickItem* HubSeitenBuehne::imFenster(const QString& name)
{
    m_buehne.ordnen();
    return Buehne::finde(m_buehne.fenster().contentItem(), name);
}

QQuickItem* HubSeitenBuehne::in(QQuickItem* wurzel, const QString& name)
{
    QQuickItem* item = Buehne::finde(wurzel, name);
    if (!item)
        ADD_FAILURE() << "no item " << name.toStdString();
    return item;
}

void HubSeitenBuehne::tippe(const QString& feld, const QString& text)
{
    QQuickItem* item = imFenster(feld);
    if (!item) {
        ADD_FAILURE() << "no field " << feld.toStdString();
        return;
    }
    m_buehne.klicke(item);
    for (const QChar zeichen : text) {
        if (zeichen == u'\n')
            QTest::keyClick(&m_buehne.fenster(), Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, &m_buehne.fenster(), Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
    }
}

bool HubSeitenBuehne::blattZu(const QString& feld)
{
    return wartet([&] {
        QQuickItem* item = imFenster(feld);
        return !item || !item->isVisible();
    });
}
