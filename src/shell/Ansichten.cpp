#include "shell/Ansichten.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

/// Runs a function when the signal it is connected to arrives: what a QML view's signal calls.
class Rueckruf : public QObject
{
    Q_OBJECT

public:
    Rueckruf(QObject* eltern, std::function<void()> tat)
        : QObject(eltern)
        , m_tat(std::move(tat))
    {}

public Q_SLOTS:
    void ausloesen() const
    {
        if (m_tat)
            m_tat();
    }

private:
    std::function<void()> m_tat;
};

} // namespace

QQmlEngine& Ansichten::motor()
{
    static QQmlEngine* engine = [] {
        // The overlays draw every control themselves; the Basic style adds nothing of its own.
        QQuickStyle::setStyle(u"Basic"_s);
        auto* e = new QQmlEngine;
        // The modules compiled into the program lie in its resources.
        e->addImportPath(u"qrc:/"_s);
        return e;
    }();
    return *engine;
}

QQuickItem* Ansichten::erzeuge(const QString& name, const QVariantMap& eigenschaften, QObject* eltern,
                               const QString& modul)
{
    QQmlComponent bauplan(&motor(), QUrl(u"qrc:/Velmora/"_s + modul + u'/' + name + u".qml"_s));
    // Qt 6.4 crashes when a component that failed to load is asked for an instance.
    if (!bauplan.isReady()) {
        qWarning().noquote() << "Ansicht" << name << "nicht geladen:" << bauplan.errorString();
        return nullptr;
    }
    QObject* objekt = bauplan.createWithInitialProperties(eigenschaften);
    auto* item = qobject_cast<QQuickItem*>(objekt);
    if (!item) {
        qWarning().noquote() << "Ansicht" << name << "nicht erzeugt:" << bauplan.errorString();
        delete objekt;
        return nullptr;
    }
    // Owned by the caller's object tree, never by the engine's garbage collection.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(eltern);
    return item;
}

void Ansichten::poliere(QQuickItem* item)
{
    const auto kinder = item->childItems();
    for (QQuickItem* kind : kinder)
        poliere(kind);
    item->ensurePolished();
}

void Ansichten::beiSignal(QObject* sender, const char* signal, std::function<void()> tat)
{
    auto* rueckruf = new Rueckruf(sender, std::move(tat));
    QObject::connect(sender, signal, rueckruf, SLOT(ausloesen()));
}

#include "Ansichten.moc"
