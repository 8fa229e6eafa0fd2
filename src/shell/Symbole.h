#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The symbols the views name, by the desktop-neutral symbol names the overlays use ("mic.fill",
/// "checkmark", ...), drawn as glyphs of the Material Design Icons font. Stateless.
class Symbole : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString schrift READ schriftfamilie CONSTANT)

public:
    using QObject::QObject;

    /// The font family that holds the glyphs.
    static QString schriftfamilie();
    /// The glyph of a symbol name; empty, with a warning, for a name the table does not know.
    static QString glyphe(QStringView name);
    /// Every symbol name the table knows.
    static QStringList namen();

    /// `glyphe` for the views.
    Q_INVOKABLE QString zeichen(const QString& name) const { return glyphe(name); }
};
