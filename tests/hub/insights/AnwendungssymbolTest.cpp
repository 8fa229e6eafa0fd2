// The rows' application icons from desktop entries in a temporary XDG_DATA_DIRS: an absolute
// `Icon=`, a theme name, and every id that must find nothing; the image provider over them.
#include "hub/insights/AppSymbolBilder.h"
#include "platform/linux/XdgAnwendungssymbol.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

void symbolDatei(const QString& pfad, QColor farbe)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QImage bild(48, 48, QImage::Format_ARGB32);
    bild.fill(farbe);
    ASSERT_TRUE(bild.save(pfad));
}

void eintragDatei(const QString& ordner, const QString& id, const QByteArray& zeilen)
{
    TempHome::write(ordner + u"/applications/"_s + id + u".desktop"_s,
                    "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() + "\nExec=touch " + ordner.toUtf8()
                        + "/gestartet\n" + zeilen);
}

class AnwendungssymbolTest : public ::testing::Test
{
protected:
    AnwendungssymbolTest()
    {
        const QString daten = m_ordner.path();
        symbolDatei(daten + u"/bilder/absolut.png"_s, Qt::red);
        symbolDatei(daten + u"/icons/hicolor/48x48/apps/beispiel-thema.png"_s, Qt::blue);
        TempHome::write(daten + u"/icons/hicolor/index.theme"_s,
                        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
        eintragDatei(daten, u"org.example.Absolut"_s, "Icon=" + daten.toUtf8() + "/bilder/absolut.png\n");
        eintragDatei(daten, u"org.example.Thema"_s, "Icon=beispiel-thema\n");
        eintragDatei(daten, u"org.example.OhneSymbol"_s, "");
        eintragDatei(daten, u"org.example.Fremd"_s, "Icon=../../bilder/absolut\n");
        eintragDatei(daten, u"org.example.Fehlt"_s, "Icon=/gibt/es/nicht.png\n");
        qputenv("XDG_DATA_DIRS", daten.toUtf8());
    }

    QColor farbe(const QIcon& symbol) const { return symbol.pixmap(48, 48).toImage().pixelColor(24, 24); }

    const TempHome m_home;
    QTemporaryDir m_ordner;
};

} // namespace

TEST_F(AnwendungssymbolTest, IconsComeOnlyFromTheEntryOfTheExactId)
{
    const XdgAnwendungssymbol quelle;
    EXPECT_EQ(farbe(quelle.symbol(u"org.example.Absolut"_s)), QColor(Qt::red));
    EXPECT_EQ(farbe(quelle.symbol(u"org.example.Thema"_s)), QColor(Qt::blue));
    for (const QString& id : {u"org.example.Unbekannt"_s, QString(), u"../x"_s, u"com.apple.Safari"_s,
                              u"org.example.absolut"_s, u"org.example.OhneSymbol"_s, u"org.example.Fremd"_s,
                              u"org.example.Fehlt"_s, u".."_s, u"applications/org.example.Absolut"_s,
                              u"org.example.Absolut.desktop"_s, u"org example Absolut"_s})
        EXPECT_TRUE(quelle.symbol(id).isNull()) << id.toStdString();
    // Nothing of an application is run.
    EXPECT_FALSE(QFile::exists(m_ordner.path() + u"/gestartet"_s));
}

TEST_F(AnwendungssymbolTest, TheProviderGivesTheIconOrNothing)
{
    AppSymbolBilder bilder(std::make_shared<XdgAnwendungssymbol>());
    QSize groesse;
    const QPixmap bild = bilder.requestPixmap(u"org.example.Thema"_s, &groesse, QSize(30, 30));
    EXPECT_EQ(groesse, QSize(30, 30));
    EXPECT_EQ(bild.toImage().pixelColor(15, 15), QColor(Qt::blue));
    // None: one transparent point.
    for (const QString& id : {u"..%2Fx"_s, u"org.example.Unbekannt"_s}) {
        const QImage keins = bilder.requestPixmap(id, &groesse, QSize(30, 30)).toImage();
        EXPECT_EQ(groesse, QSize(1, 1)) << id.toStdString();
        EXPECT_EQ(keins.pixelColor(0, 0).alpha(), 0) << id.toStdString();
    }
}
