#include "Vorleser.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

const QString registratur = u"org.a11y.atspi.Registry"_s;
const QString wurzel = u"/org/a11y/atspi/accessible/root"_s;
const QString zugaenglich = u"org.a11y.atspi.Accessible"_s;

// AT-SPI's states, as bits of the first word of GetState.
constexpr quint32 zustandGezeigt = 1u << 25;
constexpr quint32 zustandSichtbar = 1u << 30;
constexpr quint32 zuSehen = zustandGezeigt | zustandSichtbar;

/// A call that serves the test's own events while it waits: answering may take the program a
/// question to this process (its windows, the clipboard).
QDBusMessage frage(const QDBusConnection& bus, const QString& dienst, const QString& pfad,
                   const QString& schnittstelle, const QString& methode, const QVariantList& argumente = {})
{
    QDBusMessage aufruf = QDBusMessage::createMethodCall(dienst, pfad, schnittstelle, methode);
    aufruf.setArguments(argumente);
    // Waited for here, by its own deadline (a blocking call whose answer never came has been seen to
    // wait for good on a busy machine, its time limit never firing), in an event loop that ends as
    // the answer comes (QTest::qWaitFor sleeps 10 ms between its looks, and a walk through the tree
    // asks hundreds of questions).
    const QDBusPendingCall lauf = bus.asyncCall(aufruf, 5000);
    if (!lauf.isFinished()) {
        QEventLoop schleife;
        QDBusPendingCallWatcher waechter(lauf);
        QObject::connect(&waechter, &QDBusPendingCallWatcher::finished, &schleife, &QEventLoop::quit);
        QTimer::singleShot(5000, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    if (!lauf.isFinished())
        return aufruf.createErrorReply(QDBusError::Timeout, QStringLiteral("keine Antwort"));
    return lauf.reply();
}

QList<std::pair<QString, QString>> kinder(const QDBusConnection& bus, const QString& dienst, const QString& pfad)
{
    QList<std::pair<QString, QString>> liste;
    const QDBusMessage antwort = frage(bus, dienst, pfad, zugaenglich, u"GetChildren"_s);
    if (antwort.type() != QDBusMessage::ReplyMessage || antwort.arguments().isEmpty())
        return liste;
    const QDBusArgument argument = antwort.arguments().constFirst().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString kindDienst;
        QDBusObjectPath kindPfad;
        argument.beginStructure();
        argument >> kindDienst >> kindPfad;
        argument.endStructure();
        liste.append({kindDienst, kindPfad.path()});
    }
    argument.endArray();
    return liste;
}

QVariant erstes(const QDBusMessage& antwort)
{
    return antwort.type() == QDBusMessage::ReplyMessage && !antwort.arguments().isEmpty() ? antwort.arguments().constFirst()
                                                                                          : QVariant();
}

} // namespace

Vorleser::Vorleser(const QString& adresse)
    : m_name(u"vorleser-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_bus(QDBusConnection::connectToBus(adresse, m_name))
{}

Vorleser::~Vorleser()
{
    m_bus = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(m_name);
}

QList<Vorleser::Element> Vorleser::sichtbare() const
{
    QList<Element> sichtbar;
    // The registry's children are the programs, each with its windows below its own root.
    for (const auto& [dienst, pfad] : kinder(m_bus, registratur, wurzel))
        for (const auto& [kindDienst, kindPfad] : kinder(m_bus, dienst, pfad))
            sammle(kindDienst, kindPfad, sichtbar, 0);
    return sichtbar;
}

void Vorleser::sammle(const QString& dienst, const QString& pfad, QList<Element>& sichtbar, int tiefe) const
{
    if (tiefe > 64)
        return;
    // What is not shown is skipped with all below it.
    const QVariant zustand = erstes(frage(m_bus, dienst, pfad, zugaenglich, u"GetState"_s));
    QList<quint32> woerter;
    if (zustand.metaType() == QMetaType::fromType<QDBusArgument>())
        zustand.value<QDBusArgument>() >> woerter;
    else
        woerter = zustand.value<QList<quint32>>();
    if (woerter.isEmpty() || (woerter.constFirst() & zuSehen) != zuSehen)
        return;

    Element element{.dienst = dienst, .pfad = pfad, .rolle = {}, .name = {}, .ort = {}};
    element.rolle = erstes(frage(m_bus, dienst, pfad, zugaenglich, u"GetRoleName"_s)).toString();
    element.name = qvariant_cast<QDBusVariant>(erstes(frage(m_bus, dienst, pfad, u"org.freedesktop.DBus.Properties"_s,
                                                            u"Get"_s, {zugaenglich, u"Name"_s})))
                       .variant()
                       .toString();
    // Screen coordinates (0).
    const QDBusArgument ausmass =
        erstes(frage(m_bus, dienst, pfad, u"org.a11y.atspi.Component"_s, u"GetExtents"_s, {0u})).value<QDBusArgument>();
    int x = 0, y = 0, b = 0, h = 0;
    ausmass.beginStructure();
    ausmass >> x >> y >> b >> h;
    ausmass.endStructure();
    element.ort = QRect(x, y, b, h);
    sichtbar.append(element);

    for (const auto& [kindDienst, kindPfad] : kinder(m_bus, dienst, pfad))
        sammle(kindDienst, kindPfad, sichtbar, tiefe + 1);
}

std::optional<Vorleser::Element> Vorleser::warteAuf(const QString& rolle, const QString& name, int ms) const
{
    // Found once it holds still: a page sliding in moves its elements for a while.
    std::optional<Element> gefunden;
    std::optional<QRect> vorher;
    const auto suche = [&] {
        for (const Element& e : sichtbare()) {
            if (e.rolle == rolle && e.name == name && !e.ort.isEmpty()) {
                const bool ruhig = vorher == e.ort;
                vorher = e.ort;
                if (ruhig)
                    gefunden = e;
                return ruhig;
            }
        }
        vorher.reset();
        return false;
    };
    if (!suche())
        (void)QTest::qWaitFor([&] { return suche(); }, ms);
    return gefunden;
}

bool Vorleser::fokussiert(const Element& element) const
{
    // AT-SPI's "focused" state, a bit of the first word of GetState.
    constexpr quint32 zustandFokussiert = 1u << 12;
    const QVariant zustand = erstes(frage(m_bus, element.dienst, element.pfad, zugaenglich, u"GetState"_s));
    QList<quint32> woerter;
    if (zustand.metaType() == QMetaType::fromType<QDBusArgument>())
        zustand.value<QDBusArgument>() >> woerter;
    else
        woerter = zustand.value<QList<quint32>>();
    return !woerter.isEmpty() && (woerter.constFirst() & zustandFokussiert) != 0;
}

QString Vorleser::text(const Element& element) const
{
    return erstes(frage(m_bus, element.dienst, element.pfad, u"org.a11y.atspi.Text"_s, u"GetText"_s, {0, -1})).toString();
}
