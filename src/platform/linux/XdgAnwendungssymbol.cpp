#include "platform/linux/XdgAnwendungssymbol.h"

#include "platform/linux/X11Vordergrund.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

XdgAnwendungssymbol::XdgAnwendungssymbol(QStringList datenOrdner)
    : m_datenOrdner(std::move(datenOrdner))
{
}

bool XdgAnwendungssymbol::zulaessig(const QString& id)
{
    if (id.isEmpty() || id == u"."_s || id == u".."_s)
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool erlaubt = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                             || u == u'.' || u == u'_' || u == u'-';
        if (!erlaubt)
            return false;
    }
    return true;
}

QIcon XdgAnwendungssymbol::symbol(const QString& id) const
{
    if (!zulaessig(id))
        return {};
    const QStringList ordner = m_datenOrdner.isEmpty() ? xdgDatenOrdner() : m_datenOrdner;
    QString eintrag;
    for (const QString& o : ordner) {
        const QString pfad = o + u"/applications/"_s + id + u".desktop"_s;
        if (QFileInfo(pfad).isFile()) {
            eintrag = pfad;
            break;
        }
    }
    if (eintrag.isEmpty())
        return {};
    const QString name = leseEintragsgruppe(eintrag).value(u"Icon"_s).trimmed();
    if (name.isEmpty())
        return {};
    if (QDir::isAbsolutePath(name))
        return QFileInfo(name).isFile() ? QIcon(name) : QIcon();

    // The theme's folders follow the data folders of this moment; the desktop's own theme first,
    // "hicolor" where it has none.
    QStringList suchpfade;
    for (const QString& o : ordner)
        suchpfade << o + u"/icons"_s;
    if (QIcon::themeSearchPaths() != suchpfade)
        QIcon::setThemeSearchPaths(suchpfade);
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(u"hicolor"_s);
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(u"hicolor"_s);
    // A theme name is a plain name: one with a separator would be a path into somewhere else.
    if (!zulaessig(name))
        return {};
    return QIcon::fromTheme(name);
}
