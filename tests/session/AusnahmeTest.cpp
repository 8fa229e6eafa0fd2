#include "session/Ausnahme.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

struct AusnahmeOhneText : std::exception {
    const char* what() const noexcept override { return ""; }
};

} // namespace

TEST(AusnahmeTest, AnExceptionBecomesFalseAndAnError)
{
    std::unique_ptr<AusnahmeFehler> fehler;
    EXPECT_FALSE(fangeAusnahme([] { throw std::invalid_argument("Format passt nicht zum Gerät"); }, &fehler));
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->domain(), u"Drovanta"_s);
    EXPECT_EQ(fehler->code(), 3);
    EXPECT_EQ(fehler->beschreibung(), u"Format passt nicht zum Gerät"_s);
    EXPECT_EQ(fehler->ausnahme(), u"std::invalid_argument"_s);

    // Without a text, the description is the exception's type.
    EXPECT_FALSE(fangeAusnahme([] { throw AusnahmeOhneText(); }, &fehler));
    EXPECT_EQ(fehler->beschreibung(), fehler->ausnahme());
    EXPECT_TRUE(fehler->ausnahme().endsWith(u"AusnahmeOhneText"_s));
}

TEST(AusnahmeTest, WithoutAnErrorPlaceNothingIsWrittenAndANormalRunLeavesItAlone)
{
    EXPECT_FALSE(fangeAusnahme([] { throw std::runtime_error("x"); }, nullptr));

    auto frueher = std::make_unique<AusnahmeFehler>(u"früher"_s, u"alt"_s);
    const AusnahmeFehler* vorher = frueher.get();
    bool gelaufen = false;
    EXPECT_TRUE(fangeAusnahme([&gelaufen] { gelaufen = true; }, &frueher));
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(frueher.get(), vorher);
}

TEST(AusnahmeTest, OtherThrowsPassOn)
{
    EXPECT_THROW(fangeAusnahme([] { throw 42; }, nullptr), int);
}
