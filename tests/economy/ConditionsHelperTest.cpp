// The condition registry: the eleven handlers, lists, callbacks and conditions without a value.
#include "economy/ConditionsHelper.h"

#include <gtest/gtest.h>

#include "economy/EconomyTestSupport.h"
#include "platform/core/Errors.h"

namespace {

using EconomyTests::EconomyTest;
using Game::Condition;
using Game::ConditionType;
using Op = Wendax::ComparisonOperator;

// Feeds conditions to the shared registry and compares its answers with numbers and names planted
// in the fake neighbours. A condition holds a type, the wanted outcome and either an id or an
// operator with a number; the registry picks the handler by type, lets it answer, and compares
// that answer with the wanted outcome. Initialize has to fill the registry before any question,
// and Deinit has to empty it before it can be filled again. Change callbacks are kept by condition
// and owner, and run when the neighbours signal a completed mission.
Condition Count(ConditionType type, Op op, float value, bool isMatch = true) {
    return {type, isMatch, std::nullopt, Game::ConditionValue{op, value}};
}
// The counterpart of Count for conditions that name something: the id is set and the number stays
// empty.
Condition Id(ConditionType type, std::string id, bool isMatch = true) { return {type, isMatch, std::move(id), std::nullopt}; }

class ConditionsHelperTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Initialize throws on a registry that is already filled, as the last test shows, so the
        // shared instance must be empty again whenever another test starts.
        Helper().Initialize();
    }
    static Game::ConditionsHelper& Helper() { return Game::ConditionsHelper::Instance(); }
};

TEST_F(ConditionsHelperTest, EachHandlerAnswersItsTest) {
    auto& n = *_neighbours;
    n.completedMissions = 2;
    n.narrative = {"intro"};
    n.sessionNarrative = {"today"};
    n.completedObjects = {"house_1"};
    n.completedOrders = 4;
    n.completedPredefinedOrders = 1;
    n.predefinedOrders = 2;
    // Two of the three objects count as unlocked, since ReadyToClaim and Processing are both past
    // Locked, while just one is ready to claim. The different totals keep the two handlers from
    // passing by mistake for each other.
    n.recyclingObjects = {Game::RecyclingObjectState::ReadyToClaim, Game::RecyclingObjectState::Locked,
                          Game::RecyclingObjectState::Processing};
    struct Case {
        const char* name;
        Condition condition;
        bool matches;
    };
    // The table asks each of the eleven handled types at least once. Two missions are completed,
    // so ">= 3" fails and the same question with isMatch false succeeds. That turning around
    // applies only to a real answer: type None and a count without a value also carry isMatch
    // false, yet they stay false.
    const Case cases[] = {
        {"missions >= 3", Count(ConditionType::CompletedMissions, Op::GreaterOrEqual, 3), false},
        {"missions >= 3 turned around", Count(ConditionType::CompletedMissions, Op::GreaterOrEqual, 3, false), true},
        {"narrative done", Id(ConditionType::CompletedNarrativeAction, "intro"), true},
        {"narrative not done", Id(ConditionType::CompletedNarrativeAction, "outro"), false},
        {"orders == 4", Count(ConditionType::CompletedRecyclingOrders, Op::Equal, 4), true},
        {"ready to claim == 1", Count(ConditionType::ReadyToClaimRecyclingOrders, Op::Equal, 1), true},
        {"predefined completed < 2", Count(ConditionType::CompletedPredefinedRecyclingOrders, Op::Less, 2), true},
        {"unlocked == 2", Count(ConditionType::UnlockedRecyclingObjects, Op::Equal, 2), true},
        {"map object bought", Id(ConditionType::MapObjectPurchased, "house_1"), true},
        {"no energy tutorial due", Condition{ConditionType::EnergyTutorialWaiting, true, std::nullopt, std::nullopt}, true},
        {"active predefined > 1", Count(ConditionType::ActivePredefinedRecyclingOrders, Op::Greater, 1), true},
        {"done this session", Id(ConditionType::SessionCompletedNarrativeAction, "today"), true},
        {"done before the restart only", Id(ConditionType::SessionCompletedNarrativeAction, "intro"), false},
        {"contests not due", Condition{ConditionType::LiveOpsIsNotAvailable, true, std::nullopt, std::nullopt}, true},
        {"type None", Condition{ConditionType::None, false, std::nullopt, std::nullopt}, false},
        {"type 42", Condition{static_cast<ConditionType>(42), true, std::nullopt, std::nullopt}, false},
        {"a count without a value", Condition{ConditionType::CompletedMissions, false, std::nullopt, std::nullopt}, false},
    };
    EXPECT_EQ(Helper().HandlerCount(), 11u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Helper().IsMatchCondition(c.condition), c.matches);
    }
    // Both conditions matched above while nothing was due. Setting the flags after the table turns
    // the same questions to false, so the answers are read from the live state and not remembered.
    _flow.tutorialDue = true;
    n.liveOpsDue = true;
    EXPECT_FALSE(Helper().IsMatchCondition({ConditionType::EnergyTutorialWaiting, true, std::nullopt, std::nullopt}));
    EXPECT_FALSE(Helper().IsMatchCondition({ConditionType::LiveOpsIsNotAvailable, true, std::nullopt, std::nullopt}));
}

TEST_F(ConditionsHelperTest, AListMatchesWhenAllDo) {
    _neighbours->completedMissions = 5;
    EXPECT_TRUE(Helper().IsMatchConditions({}));
    // Five missions exceed 4, and "x" was not bought, which is what isMatch false asks for. The
    // next line wants "x" bought, and that one failure sinks the whole list.
    EXPECT_TRUE(Helper().IsMatchConditions({Count(ConditionType::CompletedMissions, Op::Greater, 4), Id(ConditionType::MapObjectPurchased, "x", false)}));
    EXPECT_FALSE(Helper().IsMatchConditions({Count(ConditionType::CompletedMissions, Op::Greater, 4), Id(ConditionType::MapObjectPurchased, "x")}));
    // An unknown operator throws, unlike an unknown condition type, which the table above expects
    // to answer false.
    EXPECT_THROW(Helper().IsMatchCondition(Count(ConditionType::CompletedMissions, static_cast<Op>(9), 1)), Platform::NotImplementedException);
}

TEST_F(ConditionsHelperTest, CallbacksFollowCompletedMissionsOncePerCondition) {
    Helper().RegisterHandlers();
    const std::vector<Condition> conditions = {Count(ConditionType::CompletedMissions, Op::Greater, 1),
                                               Count(ConditionType::CompletedMissions, Op::Less, 9), Id(ConditionType::MapObjectPurchased, "x")};
    int calls = 0;
    Helper().RegisterConditionsChangeCallback(conditions, this, [&] { ++calls; });
    _neighbours->missionCompleted.Raise();
    // One signal gives two calls because two of the three conditions depend on completed missions;
    // the purchase condition adds none. A caller listing several such conditions must be ready for
    // repeated calls.
    EXPECT_EQ(calls, 2);
    // Unregistering takes the same conditions and the same owner that were used to register.
    Helper().UnregisterConditionsChangeCallback(conditions, this);
    _neighbours->missionCompleted.Raise();
    EXPECT_EQ(calls, 2);

    EXPECT_THROW(Helper().Initialize(), Platform::ArgumentException) << "filled twice without Deinit";
    Helper().Deinit();
    EXPECT_EQ(Helper().HandlerCount(), 0u);
    EXPECT_EQ(_neighbours->missionCompleted.ListenerCount(), 0u);
}

}  // namespace
