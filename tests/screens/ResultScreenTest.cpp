// The least result screen: opened with its input, closed once on request.
#include "screens/ResultScreen.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"
#include "support/FrameLoopFixture.h"

namespace {

class ResultScreenTest : public TestSupport::FrameLoopTest {};

TEST_F(ResultScreenTest, TheScreenKeepsItsInputAndClosesOnceOnRequest) {
    Game::ResultScreenInput input;
    input.QualityStars = 3;
    input.RewardXp = 30;
    int closed = 0;
    Game::ResultScreen::Open(input, [&] { ++closed; });
    auto* screen = Game::ResultScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Input().QualityStars, 3);
    EXPECT_EQ(screen->Input().RewardXp, 30);

    screen->Close();
    screen->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Game::ResultScreen::Current(), nullptr);
    RunFrames(2);
    EXPECT_FALSE(Platform::SceneManager::GetSceneByName(Game::ResultScreen::SceneName));
}

}  // namespace
