// The least map screen: shown in a scene of its own, reused while shown, closed by itself.
#include "map/RenovationMapScreen.h"

#include <gtest/gtest.h>

#include "game/input/DragContracts.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

namespace {

class RenovationMapScreenTest : public TestSupport::FrameLoopTest {};

TEST_F(RenovationMapScreenTest, TheMapIsShownOnceWithItsFocusAndItsOwnCloseRunsTheCloseCallback) {
    int shown = 0, closed = 0;
    Game::RenovationMapScreen::ShowCurrentMap(Game::MapFocus{"house_7"}, [&] { ++closed; }, [&] { ++shown; });
    auto* screen = Game::RenovationMapScreen::Current();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Focus());
    EXPECT_EQ(screen->Focus()->HouseId, "house_7");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Platform::SceneManager::GetSceneByName(Game::RenovationMapScreen::SceneName));

    Game::RenovationMapScreen::ShowCurrentMap(std::nullopt, [&] { closed += 10; }, [&] { ++shown; });
    EXPECT_EQ(Game::RenovationMapScreen::Current(), screen) << "the shown map is reused";
    EXPECT_FALSE(screen->Focus());
    EXPECT_EQ(shown, 2);

    EXPECT_FALSE(screen->CanPlay()) << "no missions manager, no mission";
    EXPECT_FALSE(screen->Play());

    screen->Close();
    EXPECT_EQ(closed, 10) << "only the latest opener hears the close";
    EXPECT_EQ(Game::RenovationMapScreen::Current(), nullptr);
    RunFrames(2);
    EXPECT_FALSE(Platform::SceneManager::GetSceneByName(Game::RenovationMapScreen::SceneName));
}

TEST_F(RenovationMapScreenTest, ShowingTheMapPutsTheDefaultGridCellSizeBack) {
    Game::GridCellSize::Set(0.5f);
    Game::RenovationMapScreen::ShowCurrentMap(std::nullopt, [] {}, [] {});
    EXPECT_EQ(Game::GridCellSize::Default, Game::GridCellSize::Current());
}

}  // namespace
