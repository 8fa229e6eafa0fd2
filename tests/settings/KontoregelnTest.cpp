// The plans and team pages' rules: the current column, the usage share and colour, the role words.
#include "settings/Kontoregeln.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

TEST(KontoregelnTest, TheCurrentColumnFollowsThePlanKeyExactly)
{
    EXPECT_EQ(Kontoregeln::aktuelleSpalte(std::nullopt), 0);
    EXPECT_EQ(Kontoregeln::aktuelleSpalte(u"free"_s), 0);
    EXPECT_EQ(Kontoregeln::aktuelleSpalte(u"pro"_s), 1);
    EXPECT_EQ(Kontoregeln::aktuelleSpalte(u"team"_s), 2);
    EXPECT_EQ(Kontoregeln::aktuelleSpalte(u"enterprise"_s), -1);
    EXPECT_EQ(Kontoregeln::aktuelleSpalte(u""_s), -1);
    EXPECT_EQ(Kontoregeln::aktuelleSpalte(u"Pro"_s), -1);
}

TEST(KontoregelnTest, TheUsageShareStaysWithinZeroAndOneAndTurnsRedAboveNinetyPercent)
{
    struct Fall {
        qint64 genutzt;
        std::optional<qint64> limit;
        bool gezeigt;
        double anteil;
        bool rot;
    };
    const Fall faelle[] = {
        {900, 1000, true, 0.9, false},
        {901, 1000, true, 0.901, true},
        {1200, 1000, true, 1.0, true},
        {-5, 1000, true, 0.0, false},
        {0, 1000, true, 0.0, false},
        {10, 0, false, 0.0, false},
        {10, -3, false, 0.0, false},
        {10, std::nullopt, false, 0.0, false},
        {9, 10, true, 0.9, false},
        {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() - 1, true, 1.0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.genutzt) + " / " + (f.limit ? std::to_string(*f.limit) : "-"));
        EXPECT_EQ(Kontoregeln::zeigtNutzung(f.limit), f.gezeigt);
        EXPECT_DOUBLE_EQ(Kontoregeln::nutzungsAnteil(f.genutzt, f.limit), f.anteil);
        EXPECT_EQ(Kontoregeln::nutzungKritisch(f.genutzt, f.limit), f.rot);
    }
}

TEST(KontoregelnTest, TheUsageLineShowsTheRecordedNumbersGroupedAsGermanGroupsThemInAnyLocale)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Kontoregeln::nutzungsZeile(1200, 1000), u"1.200 von 1.000 Wörtern in diesem Monat"_s);
    EXPECT_EQ(Kontoregeln::nutzungsZeile(-5, 1000), u"-5 von 1.000 Wörtern in diesem Monat"_s);
    QLocale::setDefault(vorher);
}

TEST(KontoregelnTest, RoleWordsCompareExactly)
{
    EXPECT_EQ(Kontoregeln::rollenWort(u"owner"_s), u"Inhaber"_s);
    EXPECT_EQ(Kontoregeln::rollenWort(u"admin"_s), u"Verwaltung"_s);
    EXPECT_EQ(Kontoregeln::rollenWort(u"Admin"_s), u"Mitglied"_s);
    EXPECT_EQ(Kontoregeln::rollenWort(u""_s), u"Mitglied"_s);
    EXPECT_EQ(Kontoregeln::teamHinweis(u"x"_s, u""_s), u"Mitglied · Tarif —"_s);
    EXPECT_EQ(Kontoregeln::teamHinweis(u"owner"_s, u"team"_s), u"Inhaber · Tarif team"_s);
}
