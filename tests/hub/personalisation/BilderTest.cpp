// Pictures of the personalisation pages for people to look at: each of the five pages empty and
// filled, the style page's clean-up tab, and the three sheets (the transformer sheet at its limit).
// PNG files in the folder named by VELMORA_BILDER, else in the build folder's "bilder".
#include "../../shell/Bilder.h"

#include "HubSeitenBuehne.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class PersonalisierungBilder : public HubSeitenBuehne
{
protected:
    void aufnehmen(const QString& name)
    {
        m_buehne.wegBewegen();
        // The tabs' underline glides on the wall clock: the picture is taken once it has come to
        // rest, when a frame drawn a moment later is the same.
        const QImage bild = bilder::ruhig([this] {
            m_buehne.ordnen();
            return m_buehne.bild();
        });
        ASSERT_FALSE(bild.isNull()) << name.toStdString();
        bilder::speichere(bild, name);
    }

    void fuellen()
    {
        m_store.setDictionary({
            {QUuid::createUuid(), u"btw"_s, u"by the way"_s, true},
            {QUuid::createUuid(), u"chat gpt"_s, u"ChatGPT"_s, true},
            {QUuid::createUuid(), {}, u"Velmora"_s, false},
            {QUuid::createUuid(), u"Kubernetes"_s, u"Kubernetes"_s, false},
            {QUuid::createUuid(), u"<b>x</b>"_s, {}, false},
            {QUuid::createUuid(), u"eff eff emm"_s, u"FFM"_s, true},
            {QUuid::createUuid(), u"lindner"_s, u"Lindner GmbH"_s, true},
        });
        m_store.setSnippets({
            {QUuid::createUuid(), u"meine E-Mail"_s, u"lena.berger@example.org"_s},
            {QUuid::createUuid(), u"Intro-Mail"_s,
             u"Hallo,\nich bin Lena von Velmora und melde mich wegen unseres Gesprächs letzte Woche. Hast du Zeit für einen kurzen Anruf am Donnerstag?\nViele Grüße"_s},
            {QUuid::createUuid(), u"heute"_s, u"{datum}"_s},
        });
        m_store.setRules({
            {QUuid::createUuid(), u"Polieren"_s,
             u"Verbessere Klarheit und Kürze: straffe Sätze, entferne Umständliches — Aussage und Ton bleiben."_s, true},
            {QUuid::createUuid(), u"Förmlich"_s,
             u"Schreibe höflich und förmlich mit Sie, ohne Umgangssprache. Achte auf vollständige Sätze, eine klare Anrede und einen freundlichen Schluss, auch wenn der Text sehr kurz ist."_s,
             false},
            {QUuid::createUuid(), u"Englisch"_s, u"Übersetze den Text ins Englische."_s, true},
        });
    }
};

} // namespace

TEST_F(PersonalisierungBilder, EveryPageEmptyAndFilled)
{
    for (const QString& seite : {u"politur"_s, u"woerterbuch"_s, u"bausteine"_s, u"stil"_s, u"umformer"_s}) {
        ASSERT_NE(gehe(seite), nullptr) << seite.toStdString();
        aufnehmen(seite + u"-leer"_s);
    }
    fuellen();
    AppConfig config = m_app.config();
    config.polishLevel = PolishLevel::standard;
    m_app.setConfig(config);
    for (const QString& seite : {u"politur"_s, u"woerterbuch"_s, u"bausteine"_s, u"umformer"_s}) {
        QQuickItem* item = gehe(seite);
        ASSERT_NE(item, nullptr) << seite.toStdString();
        if (seite == u"woerterbuch"_s) {
            // One entry chosen, another under the pointer.
            QQuickItem* zeile = in(item, u"zeile1"_s);
            schwebe(zeile);
            m_buehne.klicke(in(zeile, u"waehlen"_s));
            aufnehmen(seite + u"-voll"_s);
            schwebe(in(item, u"zeile3"_s));
            const QImage bild = m_buehne.bild();
            bild.save(QDir(bilder::ordner()).filePath(u"woerterbuch-schweben.png"_s));
        } else {
            aufnehmen(seite + u"-voll"_s);
        }
    }
    QQuickItem* stil = gehe(u"stil"_s);
    ASSERT_NE(stil, nullptr);
    m_buehne.klicke(in(in(stil, u"tabs"_s), u"tab1"_s));
    m_buehne.klicke(in(stil, u"karte2"_s));
    aufnehmen(u"stil-arbeit"_s);
    m_buehne.klicke(in(in(stil, u"tabs"_s), u"tab4"_s));
    m_buehne.klicke(in(in(stil, u"schalter1"_s), u"schalter"_s));
    aufnehmen(u"stil-aufraeumen"_s);
}

TEST_F(PersonalisierungBilder, TheThreeSheets)
{
    fuellen();
    QQuickItem* seite = gehe(u"woerterbuch"_s);
    ASSERT_NE(seite, nullptr);
    m_buehne.klicke(in(seite, u"zeile0"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"falsch"_s) && imFenster(u"falsch"_s)->isVisible(); }));
    aufnehmen(u"blatt-wort"_s);
    QTest::keyClick(&m_buehne.fenster(), Qt::Key_Escape);
    ASSERT_TRUE(blattZu(u"falsch"_s));

    seite = gehe(u"bausteine"_s);
    ASSERT_NE(seite, nullptr);
    m_buehne.klicke(in(in(seite, u"zeile1"_s), u"bearbeiten"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"ausloeser"_s) && imFenster(u"ausloeser"_s)->isVisible(); }));
    aufnehmen(u"blatt-baustein"_s);
    QTest::keyClick(&m_buehne.fenster(), Qt::Key_Escape);
    ASSERT_TRUE(blattZu(u"ausloeser"_s));

    QList<Rule> acht = m_store.rules();
    while (acht.size() < 8)
        acht.append(Rule{QUuid::createUuid(), u"Regel %1"_s.arg(acht.size() + 1), u"Tu etwas."_s, true});
    m_store.setRules(acht);
    seite = gehe(u"umformer"_s);
    ASSERT_NE(seite, nullptr);
    m_buehne.klicke(in(seite, u"neu"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"name"_s) && imFenster(u"name"_s)->isVisible(); }));
    tippe(u"name"_s, u"Kurz"_s);
    tippe(u"bereich"_s, u"Fasse dich kurz."_s);
    m_buehne.klicke(imFenster(u"sichern"_s));
    aufnehmen(u"blatt-umformer-voll"_s);
}
