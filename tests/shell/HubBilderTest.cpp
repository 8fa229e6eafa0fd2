// Pictures of the hub for people to look at: the whole content at 1080 × 700 with the plan badge
// "Pro" and a page not built yet, and each of the two header menus open, the account menu also
// after a sign-out the keychain refused. PNG files in the folder
// named by VELMORA_BILDER, else in the build folder's "bilder".
#include "Bilder.h"
#include "Buehne.h"

#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "service/DienstTest.h"
#include "shell/AppState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

class HubBilder : public DienstTest
{
protected:
    void aufnehmen(const QString& name)
    {
        const QImage bild = buehne.bild();
        bilder::speichere(bild, name);
    }
    QQuickItem* imFenster(const QString& name) { return Buehne::finde(buehne.fenster().contentItem(), name); }

    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

} // namespace

TEST_F(HubBilder, TheHubWithItsBadgeAPlaceholderAndBothMenus)
{
    anmelden();
    m_peer.antworteImmer(
        u"/api/me"_s, PeerAntwort::json(200, R"({"email":"anna@example.org","name":"Anna","tier":"pro"})"));
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoEmail, u"anna@example.org"_s);
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoVorname, u"Anna"_s);
    UserDefaults::geteilt()->setzen(DefaultsKey::kontoNachname, u"Berg"_s);
    ASSERT_NE(buehne.zeige(u"HubView"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Hub"_s), nullptr);
    QQuickItem* abzeichen = buehne.teil(u"abzeichen"_s);
    ASSERT_TRUE(wartet([&] { return abzeichen->childItems().front()->property("text") == u"Pro"_s; }));
    ASSERT_TRUE(wartet([&] { return !buehne.teil(u"stapel"_s)->property("busy").toBool(); }));
    aufnehmen(u"hub"_s);

    buehne.klicke(buehne.teil(u"glocke"_s));
    QPointer<QQuickItem> liste;
    ASSERT_TRUE(wartet([&] {
        liste = imFenster(u"mitteilungen"_s);
        return liste && liste->isVisible();
    }));
    aufnehmen(u"hub-mitteilungen"_s);
    buehne.klicke(buehne.teil(u"punkt_diktat"_s));
    ASSERT_TRUE(wartet([&] { return !liste || !liste->isVisible(); }));

    buehne.klicke(buehne.teil(u"avatar"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"konto"_s) && imFenster(u"konto"_s)->isVisible(); }));
    aufnehmen(u"hub-konto"_s);

    // A sign-out the keychain refuses: the menu stays open with the sentence in red.
    umgebungAendern(
        [this](Dienstumgebung& u) { u.schluesselbund = std::make_shared<LoeschVerweigerer>(m_schluesselbund); });
    ASSERT_TRUE(angemeldet());
    buehne.klicke(imFenster(u"abmelden"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"abmeldeFehler"_s) && imFenster(u"abmeldeFehler"_s)->isVisible(); }));
    buehne.ordnen();
    aufnehmen(u"hub-konto-abmeldefehler"_s);
}
