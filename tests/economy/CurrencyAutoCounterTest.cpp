// The auto counter keeps its currency's HUD counter equal to the save, at once and only for its
// own currency, from its deferred enabling to its disabling.
#include <gtest/gtest.h>

#include "economy/CurrencyAutoCounter.h"
#include "economy/EconomyTestSupport.h"
#include "platform/scene/GameObject.h"

namespace {

class CurrencyAutoCounterTest : public EconomyTests::EconomyTest {};

TEST_F(CurrencyAutoCounterTest, FollowsOnlyItsCurrencyWithoutCounting) {
    auto& save = Save();
    auto& counter = Platform::GameObject::Create("Bucks").AddComponent<Game::CurrencyAutoCounter>();
    counter.SetCurrency(Game::Currency::Bucks);
    RunFrames(1);
    save.SetBucks(30, "test");
    EXPECT_TRUE(_neighbours->calls.empty()) << "waits for the game layer";

    Wendax::DeferredBehaviour::InvokeDeferredEvents();
    save.SetGems(99, "test");
    EXPECT_TRUE(_neighbours->calls.empty()) << "another currency";
    save.SetBucks(45, "test");
    EXPECT_EQ(_neighbours->calls, std::vector<std::string>{"hud Bucks 45 over 0.000000"});

    counter.SetEnabled(false);
    save.SetBucks(50, "test");
    EXPECT_EQ(_neighbours->calls.size(), 1u) << "disabled: unsubscribed";
}

}  // namespace
