#include "platform/linux/XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    : m_programm(startprogramm(programm))
    , m_ordner(std::move(ordner))
{
    if (m_ordner.isEmpty())
        m_ordner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart"_s;
}

QString XdgAutostart::datei() const
{
    return m_ordner + u"/velmora.desktop"_s;
}

QString XdgAutostart::startprogramm(const QString& programm)
{
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    return !appImage.isEmpty() && QFileInfo(appImage).isFile() ? appImage : programm;
}

QString XdgAutostart::execZeile(const QString& programm, const QStringList& argumente)
{
    QStringList teile;
    if (programm.contains(u'%'))
        teile.append(u"env"_s);
    teile.append(argument(programm));
    for (const QString& a : argumente)
        teile.append(argument(a));
    // The string rules of a desktop entry apply to the whole value before the quoting rules do:
    // every backslash is written twice, line breaks and tabs as escapes.
    return teile.join(u' ').replace(u"\\"_s, u"\\\\"_s).replace(u'\n', u"\\n"_s).replace(u'\t', u"\\t"_s);
}

bool XdgAutostart::registriere()
{
    return schreibe(u"[Desktop Entry]\n"
                    u"Type=Application\n"
                    u"Name=Velmora\n"
                    u"Comment=Diktat-Assistent\n"
                    u"Exec="_s
                    + execZeile(m_programm)
                    + u"\n"
                      u"Terminal=false\n"
                      u"X-GNOME-Autostart-enabled=true\n"_s);
}

bool XdgAutostart::entferne()
{
    if (systemEintrag())
        return schreibe(u"[Desktop Entry]\nType=Application\nName=Velmora\nHidden=true\n"_s);
    const QFileInfo eintrag(datei());
    if (!eintrag.exists() && !eintrag.isSymLink())
        return true;
    // Only our own entry goes; a folder of that name is not ours to delete.
    return !eintrag.isDir() && QFile::remove(datei());
}

bool XdgAutostart::schreibe(const QString& inhalt) const
{
    if (!QDir().mkpath(m_ordner))
        return false;
    QSaveFile datei(this->datei());
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    datei.write(inhalt.toUtf8());
    return datei.commit();
}

bool XdgAutostart::systemEintrag()
{
    QString ordner = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (ordner.isEmpty())
        ordner = u"/etc/xdg"_s;
    const QStringList liste = ordner.split(u':', Qt::SkipEmptyParts);
    return std::any_of(liste.begin(), liste.end(),
                       [](const QString& o) { return QFileInfo(o + u"/autostart/velmora.desktop"_s).isFile(); });
}
