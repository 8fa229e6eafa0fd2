#pragma once

// What a screen reader sees of the running program: its accessibility tree on the session's
// accessibility bus (AT-SPI), each element with its role, name, place on the screen and text. Tests
// find buttons and fields by what they say instead of by where they happen to lie.
#include <QDBusConnection>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class Vorleser
{
public:
    /// Connects to the accessibility bus at `adresse` (see `LaufendesVelmora::vorleserbus`).
    explicit Vorleser(const QString& adresse);
    ~Vorleser();
    Vorleser(const Vorleser&) = delete;
    Vorleser& operator=(const Vorleser&) = delete;

    struct Element {
        QString dienst;
        QString pfad;
        /// AT-SPI's role name: "push button", "label", "text", "frame", ...
        QString rolle;
        QString name;
        /// On the screen.
        QRect ort;
    };

    /// Every element on the screen now, of every program on the bus, in the order of the tree.
    QList<Element> sichtbare() const;
    /// Waits up to `ms` for an element on the screen of `rolle` named `name` that stays where it is
    /// from one look to the next; none when none came.
    std::optional<Element> warteAuf(const QString& rolle, const QString& name, int ms = 60000) const;
    /// The whole text of a field or label.
    QString text(const Element& element) const;
    /// Whether the element holds the keyboard focus now.
    bool fokussiert(const Element& element) const;

private:
    void sammle(const QString& dienst, const QString& pfad, QList<Element>& sichtbar, int tiefe) const;

    QString m_name;
    QDBusConnection m_bus{QString()};
};
