// Pictures of the settings window: every page, a page still to come, the hotkey sheet and the
// history's confirmation.
#include "Bilder.h"
#include "Buehne.h"

#include "core/DataStore.h"
#include "core/UserDefaults.h"
#include "shell/AppState.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

class EinstellungsBilderHeim : public TempHomeFuerDenLauf
{
public:
    void SetUp() override
    {
        TempHomeFuerDenLauf::SetUp();
        UserDefaults::geteilt();
    }
};
[[maybe_unused]] const auto* const bilderHeim = ::testing::AddGlobalTestEnvironment(new EinstellungsBilderHeim);

class EinstellungenBilder : public ::testing::Test
{
protected:
    void aufnehmen(const QString& name)
    {
        buehne.ordnen();
        const QImage bild = buehne.bild();
        bilder::speichere(bild, name);
    }
    QQuickItem* imFenster(const QString& name) { return Buehne::finde(buehne.fenster().contentItem(), name); }

    DataStore store;
    AppState app{AppConfig{}, &store, nullptr};
    Buehne buehne;
};

} // namespace

TEST_F(EinstellungenBilder, EveryPageTheSheetAndTheConfirmation)
{
    ASSERT_TRUE(QDir().mkpath(bilder::ordner()));
    ASSERT_NE(buehne.zeige(u"EinstellungenFenster"_s, {{u"app"_s, QVariant::fromValue(&app)}}, u"Settings"_s), nullptr);
    for (const QString& seite : {u"allgemein"_s, u"system"_s, u"mitschreiber"_s, u"coding"_s, u"experimentell"_s,
                                 u"verbindungen"_s, u"tarife"_s, u"daten"_s}) {
        buehne.ansicht()->setProperty("seite", seite);
        // The recognition rows say where speech is recognised once the installed models were looked at.
        if (QQuickItem* erkennung = imFenster(u"erkennung"_s)) {
            ASSERT_TRUE(wartet(
                [&] { return Buehne::finde(erkennung, u"hinweis"_s)->property("text").toString().contains(u'\n'); }));
        }
        aufnehmen(u"einstellungen-"_s + seite);
    }
    // A desktop without a tray.
    app.setInfobereich(false);
    buehne.ansicht()->setProperty("seite", u"system"_s);
    aufnehmen(u"einstellungen-system-ohne-infobereich"_s);
    app.setInfobereich(true);
    buehne.ansicht()->setProperty("seite", u"allgemein"_s);
    buehne.ordnen();
    buehne.klicke(buehne.teil(u"kurzbefehleAendern"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"fertig"_s) && imFenster(u"fertig"_s)->isVisible(); }));
    aufnehmen(u"einstellungen-kurzbefehle"_s);
    buehne.klicke(imFenster(u"fertig"_s));

    buehne.ansicht()->setProperty("seite", u"daten"_s);
    buehne.ordnen();
    buehne.klicke(buehne.teil(u"verlaufLoeschen"_s));
    ASSERT_TRUE(wartet([&] { return imFenster(u"bestaetigen"_s) && imFenster(u"bestaetigen"_s)->isVisible(); }));
    aufnehmen(u"einstellungen-loeschen"_s);
}
