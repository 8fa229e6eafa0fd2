// The meeting-note window's view on a real window under Xvfb, over the real note-taker, store and
// loopback peer: the tabs, the recording badge, the record button while another note records, the
// answer box, the accidental-start dialog and the share menu, each with a picture for people to
// look at (PNG files in the folder VELMORA_BILDER names, else the build folder's "bilder").
#include "../shell/Bilder.h"
#include "../shell/Buehne.h"
#include "NotizFensterUmgebung.h"
#include "notes/NotizRegeln.h"
#include "support/Warnungen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QQmlProperty>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class NotizFensterView : public NotizFensterUmgebung
{
protected:
    QQuickItem* zeige(const Notiz& notiz)
    {
        modell = std::make_unique<NotizFensterModell>(notiz.id, teile());
        QQuickItem* ansicht =
            buehne.zeige(u"NotizFenster"_s, {{u"modell"_s, QVariant::fromValue(modell.get())}}, u"Notes"_s);
        EXPECT_NE(ansicht, nullptr);
        return ansicht;
    }
    void bild(const QString& name)
    {
        buehne.ordnen();
        QDir().mkpath(bilder::ordner());
        bilder::speichere(buehne.bild(), name);
    }
    QQuickItem* imFenster(const QString& name) { return Buehne::finde(buehne.fenster().contentItem(), name); }
    bool sichtbar(const QString& name) { return buehne.teil(name)->isVisible(); }
    /// The transcript as the tab shows it: its paragraphs' text fields top to bottom, one per line.
    QString mitschrift()
    {
        buehne.ordnen();
        QList<QQuickItem*> absaetze;
        const std::function<void(QQuickItem*)> sammle = [&](QQuickItem* item) {
            if (item->objectName() == u"absatz"_s && item->isVisible())
                absaetze.append(item);
            for (QQuickItem* kind : item->childItems())
                sammle(kind);
        };
        sammle(buehne.teil(u"mitschriftFlaeche"_s));
        std::sort(absaetze.begin(), absaetze.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        QStringList texte;
        for (QQuickItem* absatz : absaetze)
            texte.append(absatz->property("text").toString());
        return texte.join(u'\n');
    }
    QString text(const QString& name) { return buehne.teil(name)->property("text").toString(); }

    std::unique_ptr<NotizFensterModell> modell;
    Buehne buehne;
};

} // namespace

TEST_F(NotizFensterView, TabsAndTheRecordButtonWhileAnotherNoteRecords)
{
    const Warnungen warnungen;
    const Notiz andere = neueNotiz();
    schreiber->start(andere);
    ASSERT_TRUE(schreiber->laeuft());
    const Notiz notiz = neueNotiz(u"Anna: Wir fangen mit dem Budget an.\nBen: <b>Einverstanden</b> & los."_s,
                                  u"Wochenplanung"_s, u"**Budget** steht, _Termin_ folgt.\n- Punkt eins"_s);
    ASSERT_NE(zeige(notiz), nullptr);
    EXPECT_FALSE(sichtbar(u"abzeichen"_s));
    EXPECT_DOUBLE_EQ(buehne.teil(u"aufnahme"_s)->opacity(), 0.5);
    EXPECT_EQ(mitschrift(), notiz.mitschrift);
    EXPECT_EQ(text(u"titel"_s), u"Wochenplanung"_s);
    // Another note records; nothing of this one is pending.
    EXPECT_FALSE(sichtbar(u"status"_s));
    bild(u"notizfenster-mitschrift"_s);

    // A click on the record button while another note records does nothing.
    buehne.klicke(buehne.teil(u"aufnahme"_s));
    EXPECT_EQ(schreiber->notizID(), andere.id);

    buehne.klicke(buehne.teil(u"tab2"_s));
    EXPECT_EQ(modell->tab(), 2);
    EXPECT_TRUE(sichtbar(u"zusammenfassung"_s));
    EXPECT_TRUE(text(u"zusammenfassung"_s).contains(u"Budget"_s));
    bild(u"notizfenster-zusammenfassung"_s);

    buehne.klicke(buehne.teil(u"tab1"_s));
    EXPECT_EQ(modell->tab(), 1);
    // Own notes wrap at the window's width, and no tab's view warns while it is laid out.
    QQuickItem* gedanken = buehne.teil(u"gedanken"_s);
    gedanken->setProperty("text", QStringList(60, u"Budgetplanung"_s).join(u' '));
    buehne.ordnen();
    EXPECT_GT(gedanken->property("lineCount").toInt(), 3);
    EXPECT_LE(gedanken->width(), buehne.teil(u"gedankenTab"_s)->width());
    EXPECT_EQ(Warnungen::ausQml(), QStringList());
    schreiber->stopp();
}

TEST_F(NotizFensterView, RecordingShowsTheBadgeAndAShortStopAsks)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    const Notiz notiz = neueNotiz();
    ASSERT_NE(zeige(notiz), nullptr);
    EXPECT_TRUE(sichtbar(u"mitschriftHinweis"_s));
    buehne.klicke(buehne.teil(u"tab2"_s));
    EXPECT_DOUBLE_EQ(buehne.teil(u"erzeugen"_s)->opacity(), 0.5);
    EXPECT_FALSE(buehne.teil(u"erzeugen"_s)->isEnabled());
    bild(u"notizfenster-leer"_s);

    buehne.klicke(buehne.teil(u"aufnahme"_s));
    ASSERT_TRUE(schreiber->laeuft());
    EXPECT_EQ(modell->tab(), 0);
    // The tab bar follows the model, also after a tab was pressed.
    EXPECT_EQ(buehne.teil(u"tabs"_s)->property("auswahl").toInt(), 0);
    EXPECT_TRUE(sichtbar(u"abzeichen"_s));
    EXPECT_EQ(text(u"abzeichentext"_s), u"0:00"_s);
    EXPECT_EQ(text(u"aufnahmetext"_s), u"Stoppen"_s);
    EXPECT_EQ(mitschrift(), u"…"_s);
    EXPECT_TRUE(text(u"statustext"_s).startsWith(u"hört zu — Erkennung "_s));
    bild(u"notizfenster-aufnahme"_s);

    buehne.klicke(buehne.teil(u"aufnahme"_s));
    EXPECT_FALSE(schreiber->laeuft());
    QPointer<QQuickItem> dialog;
    ASSERT_TRUE(wartet([&] {
        dialog = imFenster(u"behalten"_s);
        return dialog && dialog->isVisible();
    }));
    bild(u"notizfenster-versehentlich"_s);
    buehne.klicke(dialog);
    EXPECT_FALSE(modell->versehenFrage());
    EXPECT_TRUE(wartet([&] { return !dialog || !dialog->isVisible(); }));
}

// The window stays open after a stop; the note is deleted on the meeting-notes page meanwhile.
// "Aufnehmen" stores the note again and records into it: nothing is recorded into nothing.
TEST_F(NotizFensterView, RecordingIntoANoteDeletedMeanwhileStoresItAgain)
{
    defaults.setzen(DefaultsKey::mitschreiberNachbessern, false);
    const Notiz notiz = neueNotiz(u"Erste Runde."_s, u"Planung"_s);
    ASSERT_NE(zeige(notiz), nullptr);
    store.loeschen(notiz);
    ASSERT_FALSE(gespeichert(notiz.id));
    EXPECT_EQ(mitschrift(), u"Erste Runde."_s) << "the window keeps showing its copy";

    buehne.klicke(buehne.teil(u"aufnahme"_s));
    ASSERT_TRUE(schreiber->laeuft());
    ASSERT_TRUE(warteBis([this] { return schreiber->weg() == u"über die Cloud"_s; }));
    ASSERT_TRUE(gespeichert(notiz.id));
    sprich(u"Zweite Runde mit allen."_s);
    buehne.klicke(buehne.teil(u"aufnahme"_s));
    ASSERT_FALSE(schreiber->laeuft());
    ASSERT_TRUE(warteBis([this] { return !schreiber->bessertNach() && schreiber->offeneStuecke() == 0; }));
    const std::optional<Notiz> danach = gespeichert(notiz.id);
    ASSERT_TRUE(danach);
    EXPECT_EQ(danach->mitschrift, u"Erste Runde.\n\nZweite Runde mit allen."_s);
    EXPECT_EQ(danach->titel, u"Planung"_s);
    store.abschliessen();
    EXPECT_EQ(NotizStore().finde(notiz.id)->mitschrift, danach->mitschrift) << "and in the file";
}

// A long transcript is one paragraph as the note-taker writes it: the tab shows it broken after a
// sentence every 1,200 characters or so, and the whole text stands there, scrolled.
TEST_F(NotizFensterView, ALongTranscriptShowsInParagraphs)
{
    QString text;
    for (int i = 0; text.size() < 4'000; ++i)
        text += u"Anna: Punkt %1 ist besprochen, die Zahlen liegen über Plan. "_s.arg(i);
    const Notiz notiz = neueNotiz(text.trimmed(), u"Quartalsplanung"_s);
    ASSERT_NE(zeige(notiz), nullptr);
    bild(u"notizfenster-lang"_s);
    QMetaObject::invokeMethod(buehne.teil(u"mitschriftFlaeche"_s), "positionViewAtEnd");
    const QString gezeigt = mitschrift();
    EXPECT_TRUE(text.trimmed().endsWith(gezeigt.split(u'\n').last()));
    EXPECT_EQ(NotizRegeln::mitschriftFeld(text.trimmed()).count(u'\n'), 3);
    QString alles = NotizRegeln::mitschriftFeld(text.trimmed());
    EXPECT_EQ(alles.replace(u'\n', u' '), text.trimmed()) << "only spaces become line breaks";
}

TEST_F(NotizFensterView, TheAnswerBoxAndTheShareMenu)
{
    const Notiz notiz = neueNotiz(u"Wir beschließen das Budget von 40.000 Euro."_s, u"Budget"_s);
    ASSERT_NE(zeige(notiz), nullptr);
    EXPECT_FALSE(sichtbar(u"antwortBox"_s));
    m_peer.antworte(u"/api/llm"_s, PeerAntwort::mit(PeerAntwort::Art::zurueckhalten));
    buehne.klicke(buehne.teil(u"schnellFrage"_s));
    EXPECT_TRUE(sichtbar(u"antwortBox"_s));
    EXPECT_TRUE(sichtbar(u"denkt"_s));
    ASSERT_TRUE(m_peer.warteAufGehaltene(1));
    m_peer.freigeben(0, PeerAntwort::json(200, R"({"text":"Das **Budget** von 40.000 Euro wurde beschlossen."})"));
    ASSERT_TRUE(wartet([&] { return sichtbar(u"antwort"_s); }));
    bild(u"notizfenster-antwort"_s);
    buehne.klicke(buehne.teil(u"antwortZu"_s));
    EXPECT_FALSE(sichtbar(u"antwortBox"_s));

    buehne.klicke(buehne.teil(u"teilen"_s));
    QPointer<QQuickItem> erstellen;
    ASSERT_TRUE(wartet([&] {
        erstellen = imFenster(u"eintrag_erstellen"_s);
        return erstellen && erstellen->isVisible();
    }));
    EXPECT_EQ(erstellen->property("text").toString(), u"Link erstellen (30 Tage)"_s);
    EXPECT_TRUE(erstellen->isEnabled());
    EXPECT_NE(imFenster(u"eintrag_slack"_s), nullptr);
    bild(u"notizfenster-teilen"_s);
    // Escape closes the menu, the window stays.
    QTest::keyClick(&buehne.fenster(), Qt::Key_Escape);
    EXPECT_TRUE(wartet([&] { return !erstellen || !erstellen->isVisible(); }));
    EXPECT_TRUE(sichtbar(u"teilen"_s));
}

// Without the web service a piece of the meeting is lost: the window's error line says why, as a
// dictation would (not signed in; no service address in this installation), and it belongs to
// that note: the next, new note's window shows no error line.
TEST_F(NotizFensterView, ALostPieceNamesTheServicesFaultOnlyInItsOwnNotesWindow)
{
    const QString luecke = u" — ein Stück ließ sich nicht erkennen, die Mitschrift hat eine Lücke."_s;
    const struct {
        const char* fall;
        std::function<void()> ohneDienst;
        QString ursache;
    } faelle[] = {
        {"signed out",
         [this] {
             entfernen(QLatin1StringView("accessToken"));
             entfernen(QLatin1StringView("refreshToken"));
         },
         u"Nicht angemeldet (Einstellungen → Konto)"_s},
        {"no service address", [this] { umgebungAendern([](Dienstumgebung& u) { u.installation.dienstBasis = {}; }); },
         u"Die Adresse des Dienstes ist nicht eingerichtet oder ungültig"_s},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        fall.ohneDienst();
        const Notiz notiz = neueNotiz();
        ASSERT_NE(zeige(notiz), nullptr);
        EXPECT_FALSE(sichtbar(u"fehler"_s));
        buehne.klicke(buehne.teil(u"aufnahme"_s));
        ASSERT_TRUE(schreiber->laeuft());
        ASSERT_TRUE(warteBis([this] { return schreiber->weg() == u"über die Cloud"_s; }));
        ASSERT_TRUE(zuspielung.spiele(5.5, 0.5f));
        ASSERT_TRUE(zuspielung.spiele(0.5, 0.0f));
        ASSERT_TRUE(warteBis([this] { return sichtbar(u"fehler"_s); }));
        EXPECT_EQ(text(u"fehler"_s), fall.ursache + luecke);
        bild(u"notizfenster-ohne-dienst"_s);
        buehne.klicke(buehne.teil(u"aufnahme"_s));
        ASSERT_TRUE(warteBis([this] { return !schreiber->laeuft() && schreiber->offeneStuecke() == 0; }))
            << "recording: " << schreiber->laeuft() << ", pieces open: " << schreiber->offeneStuecke()
            << ", this note: " << modell->nimmtDieseAuf() << ", the button enabled: "
            << buehne.teil(u"aufnahme"_s)->isEnabled() << ", says " << text(u"aufnahmetext"_s).toStdString();
        if (modell->versehenFrage())
            modell->behalten();

        // A new note, not recording yet: nothing of the last one's trouble.
        ASSERT_NE(zeige(neueNotiz()), nullptr);
        EXPECT_FALSE(sichtbar(u"fehler"_s));
        EXPECT_FALSE(schreiber->fehler().isEmpty());
        anmelden();
        umgebungAendern([this](Dienstumgebung& u) { u.installation.dienstBasis = m_peer.basis(); });
    }
}
