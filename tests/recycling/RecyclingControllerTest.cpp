#include "recycling/RecyclingController.h"

#include <gtest/gtest.h>

#include "state/GameSaveData.h"
#include "state/RecyclingData.h"
#include "state/RecyclingSettings.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::Currency;
using Game::RecyclingController;

TEST(RecyclingControllerLevels, AvailableObjectsFollowTheCompletedMissions) {
    Game::RecyclingSettings settings;
    EXPECT_EQ(RecyclingController::AvailableObjectsCount(settings, 5), 0) << "no levels";
    settings._recyclingLevelsSettings = {{3, 0}, {10, 1}, {25, 2}};
    struct Case {
        std::int32_t missions, expected;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {9, 1}, {10, 2}, {24, 2}, {25, 2}, {100, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(RecyclingController::AvailableObjectsCount(settings, c.missions), c.expected) << c.missions << " missions";
}

class RecyclingControllerTest : public TestSupport::FrameLoopTest {};

TEST_F(RecyclingControllerTest, ACollectedResourceReachesTheHoldingAndFliesFromItsPoint) {
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    auto* save = Game::GameSaveData::Instance();
    ASSERT_NE(save, nullptr);
    Game::RecyclingData data;
    Game::RecyclingSettings settings;
    RecyclingController controller(data, settings);
    std::vector<std::pair<std::int32_t, float>> flown;
    auto subscription = controller.ResourceAddedFromWorld().Subscribe(
        [&](Currency, std::int32_t diff, Platform::Vector2 at) { flown.emplace_back(diff, at.x); });
    const auto before = save->GetCurrency(static_cast<std::int32_t>(Currency::Wood));
    controller.AddRecyclingResource(Currency::Wood, 2, {40, 60}, "recycle_step");
    EXPECT_EQ(save->GetCurrency(static_cast<std::int32_t>(Currency::Wood)), before + 2);
    EXPECT_EQ(flown, (std::vector<std::pair<std::int32_t, float>>{{2, 40.0f}}));

    EXPECT_FALSE(controller.IsFreeGemRewardClaimed());
    controller.SetFreeGemRewardClaimed();
    EXPECT_TRUE(data.IsFreeGemRewardClaimed) << "kept in the save's record";
}

}  // namespace
