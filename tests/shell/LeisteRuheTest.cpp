// The idle bar on a real window: its grip, its buttons and what they do, its two layouts, and its
// hover reports.
#include "PillTest.h"

#include "core/UserDefaults.h"
#include "session/Mitteilungen.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

/// Stands in for the meeting note-taker: the bar reads only whether it records.
class FakeSchreiber : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool laeuft MEMBER laeuft NOTIFY laeuftChanged)

public:
    bool laeuft = false;

Q_SIGNALS:
    void laeuftChanged();
};

namespace {

const QStringList knoepfe{u"diktatKnopf"_s, u"meetingKnopf"_s, u"zettelKnopf"_s};

class LeisteRuheTest : public PillTest
{
protected:
    QQuickItem* zeigeLeiste(bool senkrecht, LeistenAnzeige* auf = nullptr, Buehne* wo = nullptr)
    {
        Buehne& b = wo ? *wo : buehne;
        return b.zeige(u"LeisteRuhe"_s, {{u"session"_s, QVariant::fromValue(sitzung.get())},
                                         {u"senkrecht"_s, senkrecht},
                                         {u"anzeige"_s, QVariant::fromValue(auf ? auf : &anzeige)}});
    }

    int sichtbareKnoepfe() const
    {
        int n = 0;
        for (const QString& knopf : knoepfe)
            n += sichtbar(knopf) ? 1 : 0;
        return n;
    }

    /// Opens the bar and lets its buttons spring in.
    void aufklappen()
    {
        Animationsuhr uhr;
        anzeige.setOffen(true);
        uhr.vorspulen(1000);
    }
};

TEST_F(LeisteRuheTest, TheButtonsUnfoldOneAfterAnotherOnlyWhileOpen)
{
    ASSERT_TRUE(zeigeLeiste(false));
    const QSizeF zu = buehne.ansicht()->size();
    EXPECT_EQ(sichtbareKnoepfe(), 0);
    EXPECT_TRUE(sichtbar(u"griff"_s));
    EXPECT_EQ(
        buehne.teil(u"griffRand"_s)->property("border").value<QObject*>()->property("color").value<QColor>().alpha(),
        0);
    EXPECT_EQ(buehne.teil(u"griff"_s)->property("hilfe").toString(), u"Ziehen zum Verschieben"_s);

    // Each button takes its place at once and starts growing 35 ms after the one before it; the
    // animations run on the test's clock, frame by frame.
    Animationsuhr uhr;
    anzeige.setOffen(true);
    EXPECT_EQ(sichtbareKnoepfe(), 3);
    QList<qint64> beginn(3, -1);
    for (int frame = 0; frame < 100 && beginn.contains(-1); ++frame) {
        uhr.schritt();
        for (int i = 0; i < 3; ++i) {
            if (beginn[i] < 0 && buehne.teil(knoepfe[i])->opacity() > 0)
                beginn[i] = uhr.elapsed();
        }
    }
    ASSERT_FALSE(beginn.contains(-1));
    EXPECT_LE(beginn[0], 16);
    EXPECT_NEAR(beginn[1] - beginn[0], 35, 16);
    EXPECT_NEAR(beginn[2] - beginn[1], 35, 16);
    // They spring in: past full size, then settling there.
    qreal groesste = 0;
    for (int ms = 0; ms < 1000; ms += 16) {
        uhr.schritt();
        groesste = std::max(groesste, buehne.teil(knoepfe[0])->scale());
    }
    EXPECT_GT(groesste, 1.0);
    for (const QString& knopf : knoepfe) {
        EXPECT_NEAR(buehne.teil(knopf)->scale(), 1, 0.001) << knopf.toStdString();
        EXPECT_NEAR(buehne.teil(knopf)->opacity(), 1, 0.001) << knopf.toStdString();
    }
    EXPECT_GT(buehne.ansicht()->width(), zu.width() + 44 + 22 + 22);
    EXPECT_GT(
        buehne.teil(u"griffRand"_s)->property("border").value<QObject*>()->property("color").value<QColor>().alpha(),
        0);

    // Folding takes them all away together within 0.14 s (and the frame that starts it).
    anzeige.setOffen(false);
    uhr.vorspulen(32);
    for (const QString& knopf : knoepfe)
        EXPECT_LT(buehne.teil(knopf)->scale(), 1) << knopf.toStdString();
    uhr.vorspulen(128);
    EXPECT_EQ(sichtbareKnoepfe(), 0);
    EXPECT_EQ(buehne.ansicht()->size(), zu);
}

TEST_F(LeisteRuheTest, TheScratchButtonFollowsZettelInLeiste)
{
    ASSERT_TRUE(zeigeLeiste(false));
    aufklappen();
    struct Fall {
        const char* name;
        std::optional<bool> wert;
        int knoepfe;
    };
    for (const Fall& fall : {Fall{"absent", std::nullopt, 3}, Fall{"false", false, 2}, Fall{"true", true, 3}}) {
        SCOPED_TRACE(fall.name);
        if (fall.wert)
            UserDefaults::geteilt()->setzen(DefaultsKey::zettelInLeiste, *fall.wert);
        else
            UserDefaults::geteilt()->entfernen(DefaultsKey::zettelInLeiste);
        EXPECT_TRUE(wartet([&] { return sichtbareKnoepfe() == fall.knoepfe; })) << sichtbareKnoepfe();
    }
}

TEST_F(LeisteRuheTest, TheDictationButtonStartsAHandsFreeTake)
{
    ASSERT_TRUE(zeigePill());
    aufklappen();
    QQuickItem* knopf = buehne.teil(u"diktatKnopf"_s);
    EXPECT_EQ(knopf->property("hilfe").toString(), u"Diktat starten"_s);
    buehne.klicke(knopf);
    ASSERT_TRUE(warteBis([this] { return state() == SessionState::recording(SessionMode::dictate); }));
    EXPECT_TRUE(sitzung->handsFree());
    EXPECT_TRUE(sichtbar(u"aufnahmeZeile"_s));
    EXPECT_FALSE(sichtbar(u"leiste"_s));
}

TEST_F(LeisteRuheTest, TheMeetingAndScratchButtonsPostTheirNotifications)
{
    FakeSchreiber schreiber;
    ASSERT_TRUE(zeigePill(false, &schreiber));
    aufklappen();
    QSignalSpy meeting(Mitteilungen::geteilt(), &Mitteilungen::meetingNotiz);
    QSignalSpy zettel(Mitteilungen::geteilt(), &Mitteilungen::zettel);
    QQuickItem* meetingKnopf = buehne.teil(u"meetingKnopf"_s);
    QQuickItem* zettelKnopf = buehne.teil(u"zettelKnopf"_s);
    EXPECT_EQ(zettelKnopf->property("hilfe").toString(), u"Notizzettel"_s);

    struct Fall {
        bool laeuft;
        QString hilfe;
        QColor farbe;
    };
    for (const Fall& fall : {Fall{false, u"Mitschreiber starten"_s, QColor::fromRgbF(1, 1, 1, 0.9)},
                             Fall{true, u"Mitschreiber läuft — Notiz öffnen"_s, QColor(0xFF, 0x60, 0x57)}}) {
        SCOPED_TRACE(fall.laeuft);
        schreiber.laeuft = fall.laeuft;
        Q_EMIT schreiber.laeuftChanged();
        EXPECT_EQ(meetingKnopf->property("hilfe").toString(), fall.hilfe);
        const QColor farbe = meetingKnopf->property("symbolFarbe").value<QColor>();
        EXPECT_EQ(farbe.rgb(), fall.farbe.rgb());
        EXPECT_NEAR(farbe.alphaF(), fall.farbe.alphaF(), 0.01);
        const qsizetype vorher = meeting.size();
        buehne.klicke(meetingKnopf);
        EXPECT_EQ(meeting.size(), vorher + 1);
    }
    buehne.klicke(zettelKnopf);
    EXPECT_EQ(zettel.size(), 1);
    EXPECT_EQ(meeting.size(), 2);
    EXPECT_EQ(state(), SessionState::idle());
}

TEST_F(LeisteRuheTest, DockedAtASideTheBarStandsInAColumn)
{
    for (const bool senkrecht : {false, true}) {
        SCOPED_TRACE(senkrecht);
        LeistenAnzeige offen(true);
        Buehne b;
        ASSERT_TRUE(zeigeLeiste(senkrecht, &offen, &b));
        // The grip: its dots along the bar, 7 of padding along it and 5 across.
        const QSizeF griff = b.teil(u"griff"_s)->size();
        EXPECT_EQ(griff, senkrecht ? QSizeF(14.5, 31.5) : QSizeF(31.5, 14.5));
        QList<QPointF> punkte;
        for (int i = 0; i < 3; ++i) {
            const QQuickItem* punkt = b.teil(u"griffPunkt"_s + QString::number(i));
            punkte.append(punkt->mapToScene(QPointF(punkt->width() / 2, punkt->height() / 2)));
        }
        QList<QPointF> mitten;
        for (const QString& knopf : knoepfe) {
            const QQuickItem* k = b.teil(knopf);
            mitten.append(k->mapToScene(QPointF(k->width() / 2, k->height() / 2)));
        }
        EXPECT_EQ(b.teil(u"diktatKnopf"_s)->size(), senkrecht ? QSizeF(22, 44) : QSizeF(44, 22));
        EXPECT_EQ(b.teil(u"meetingKnopf"_s)->size(), QSizeF(22, 22));
        for (const auto& reihe : {punkte, mitten}) {
            for (int i = 1; i < reihe.size(); ++i) {
                // Along the bar one after another, across it on one line.
                const QPointF schritt = reihe[i] - reihe[i - 1];
                EXPECT_GT(senkrecht ? schritt.y() : schritt.x(), 0);
                EXPECT_NEAR(senkrecht ? schritt.x() : schritt.y(), 0, 0.01);
            }
        }
        const QSizeF bar = b.ansicht()->size();
        EXPECT_EQ(senkrecht ? bar.width() : bar.height(), 22 + 4);
    }
}

TEST_F(LeisteRuheTest, HoverIsReportedUnlessTheBarIsAMeasuringCopy)
{
    QList<bool> berichte;
    anzeige.mausGeaendert = [&](bool drueber) { berichte.append(drueber); };
    ASSERT_TRUE(zeigeLeiste(false));
    buehne.zeigeAuf(buehne.teil(u"griff"_s));
    buehne.wegBewegen();
    EXPECT_EQ(berichte, (QList<bool>{true, false}));

    // A measuring copy never reports, even with a receiver installed.
    QList<bool> kopie;
    LeistenAnzeige fest(true, true);
    fest.mausGeaendert = [&](bool drueber) { kopie.append(drueber); };
    Buehne b;
    ASSERT_TRUE(zeigeLeiste(false, &fest, &b));
    b.zeigeAuf(b.teil(u"diktatKnopf"_s));
    b.zeigeAuf(b.teil(u"griff"_s));
    b.wegBewegen();
    EXPECT_TRUE(kopie.isEmpty());
}

} // namespace

#include "LeisteRuheTest.moc"
