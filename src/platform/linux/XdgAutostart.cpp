#include "platform/linux/XdgAutostart.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

/// One argument of an Exec line: quoted when it holds a reserved character, with `"`, `` ` ``, `$`
/// and `\` escaped inside the quotes; `%` doubled, as field codes start with it.
QString argument(const QString& wert)
{
    static const QString reserviert = u" \t\n\"'\\><~|&;$*?#()`"_s;
    QString text = wert;
    text.replace(u'%', u"%%"_s);
    const bool quoten =
        text.isEmpty() || std::any_of(text.begin(), text.end(), [](QChar c) { return reserviert.contains(c); });
    if (!quoten)
        return text;
    QString innen;
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            innen += u'\\';
        innen += c;
    }
    return u'"' + innen + u'"';
}

} // namespace

XdgAutostart::XdgAutostart(QString programm, QString ordner)
    : m_programm(std::move(programm))
    , m_ordner(std::move(ordner))
{
    if (m_ordner.isEmpty())
        m_ordner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart"_s;
}

QString XdgAutostart::datei() const
{
    return m_ordner + u"/velmora.desktop"_s;
}

QString XdgAutostart::execZeile(const QString& programm, const QStringList& argumente)
{
    QStringList teile{argument(programm)};
    for (const QString& a : argumente)
        teile.append(argument(a));
    // The string rules of a desktop entry apply to the whole value before the quoting rules do:
    // every backslash is written twice, line breaks and tabs as escapes.
    return teile.join(u' ').replace(u"\\"_s, u"\\\\"_s).replace(u'\n', u"\\n"_s).replace(u'\t', u"\\t"_s);
}

bool XdgAutostart::registriere()
{
    if (!QDir().mkpath(m_ordner))
        return false;
    QSaveFile datei(this->datei());
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const QString inhalt = u"[Desktop Entry]\n"
                           u"Type=Application\n"
                           u"Name=Velmora\n"
                           u"Comment=Diktat-Assistent\n"
                           u"Exec="_s
                           + execZeile(m_programm)
                           + u"\n"
                             u"Terminal=false\n"
                             u"X-GNOME-Autostart-enabled=true\n"_s;
    datei.write(inhalt.toUtf8());
    return datei.commit();
}
