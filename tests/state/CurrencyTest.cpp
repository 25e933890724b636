/*
 * Checks the currency numbers, their names, and the balances a save keeps for them. Balances live
 * in a list indexed by currency number, and each change is reported as an event that Record
 * collects for comparison.
 */
#include "state/Currency.h"

#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "platform/data/RecordSerializer.h"
#include "state/GameSaveData.h"
#include "state/ResourceValue.h"

using namespace Game;
using StateTests::CurrencyEvent;

namespace {

class CurrencyTest : public StateTests::StateTest {};

TEST_F(CurrencyTest, OnlyTheEnumerationsMembersAreBalances) {
    // The scan runs past both ends, so negative numbers, the gaps such as 6 to 9, and numbers
    // above 51 are shown to be undefined.
    std::vector<std::int32_t> defined;
    for (std::int32_t index = -2; index <= 60; ++index)
        if (CurrencyInfo::IsDefined(index)) defined.push_back(index);
    EXPECT_EQ(defined, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 50, 51}));
}

// An undefined number is named by its digits. Parsing takes an exact name or a whole number; case
// matters, and trailing characters spoil it.
TEST_F(CurrencyTest, NamesReadBackAndUnknownTextIsRefused) {
    EXPECT_EQ(CurrencyInfo::Name(Currency::SkipBooster), "SkipBooster");
    EXPECT_EQ(CurrencyInfo::Name(static_cast<Currency>(7)), "7");
    EXPECT_EQ(CurrencyInfo::Parse("Bucks"), Currency::Bucks);
    EXPECT_EQ(CurrencyInfo::Parse("3"), Currency::Bucks);
    EXPECT_EQ(CurrencyInfo::Parse("bucks"), std::nullopt);
    EXPECT_EQ(CurrencyInfo::Parse(""), std::nullopt);
    EXPECT_EQ(CurrencyInfo::Parse("3x"), std::nullopt);
}

TEST_F(CurrencyTest, SettingTheLargestCurrencyGrowsTheListWithZeros) {
    GameSaveData save;
    EXPECT_EQ(save.GetGems(), 0);
    std::vector<CurrencyEvent> events;
    Record(save, events);
    // Index 51 needs 52 entries, and those in between read as zero. An event holds the number, new
    // balance, difference and place; setting the same balance again still reports one, with a
    // difference of 0.
    EXPECT_TRUE(save.SetCurrency(51, 3, "p"));
    EXPECT_EQ(save.Currencies().size(), 52u);
    EXPECT_EQ(save.GetCurrency(Currency::HintBooster), 3);
    EXPECT_EQ(save.GetCurrency(Currency::Wood), 0);
    EXPECT_TRUE(save.SetCurrency(51, 3, "p"));
    EXPECT_EQ(events, (std::vector<CurrencyEvent>{{51, 3, 3, "p"}, {51, 3, 0, "p"}}));
}

// A result beyond the 32-bit range stays at the limit: 2147483647 + 1 remains 2147483647.
TEST_F(CurrencyTest, BalancesHaveNoFloorAndSaturateAtTheLimits) {
    struct Case {
        const char* name;
        std::int32_t start, diff, result;
    };
    const Case cases[] = {{"spending below zero", 100, -500, -400},
                          {"earning at the top", 2147483647, 1, 2147483647},
                          {"spending at the bottom", -2147483647 - 1, -1, -2147483647 - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSaveData save;
        save.SetBucks(c.start, "p");
        EXPECT_EQ(save.ChangeBucks(c.diff, "p"), c.result);
        EXPECT_EQ(save.GetBucks(), c.result);
    }
}

TEST_F(CurrencyTest, ResourceValuesStoreTheCurrencyAsItsNumber) {
    auto zero = ResourceValue::Zero();
    EXPECT_EQ(zero.currency, Currency::None);
    // Changing this copy must not alter what the next call to Zero returns.
    zero.value = 5;
    EXPECT_EQ(ResourceValue::Zero().value, 0);
    EXPECT_EQ(Platform::RecordSerializer::ToJson(ResourceValue(Currency::Gems, 1)), R"({"currency":0,"value":1})");
    auto price = *Platform::RecordSerializer::FromJson<ResourceValueFloat>(R"({"currency":11,"value":0.25})");
    EXPECT_EQ(price.currency, Currency::Metal);
    // Exact comparison works because 0.25 has an exact float form.
    EXPECT_EQ(price.value, 0.25f);
}

}  // namespace
