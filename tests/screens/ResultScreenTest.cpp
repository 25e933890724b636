// The least result screen: opened with its input, closed once on request, saving the player.
#include "screens/ResultScreen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/storage/SaveWorker.h"
#include "platform/scene/SceneManager.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

class ResultScreenTest : public TestSupport::FrameLoopTest {
protected:
    TestSupport::TempDataFolder _data;
};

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

TEST_F(ResultScreenTest, ClosingSavesThePlayerRecordBeforeTheRoadGoesOn) {
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    auto* save = Game::GameSaveData::Instance();
    ASSERT_NE(save, nullptr);
    const auto file = std::filesystem::path(_data.PathOf("gamesave.json"));
    std::filesystem::remove(file);
    bool savedWhenClosed = false;
    Game::ResultScreen::Open({}, [&] {
        // The save was asked: its file work, on the save worker, is what a reader waits for.
        Vornis::Storage::SaveWorker::Instance().WaitFor(file.string());
        savedWhenClosed = std::filesystem::exists(file);
    });
    EXPECT_FALSE(std::filesystem::exists(file));
    Advance(1100);  // past the save's one-second throttle since start-up
    Game::ResultScreen::Current()->Close();
    EXPECT_TRUE(savedWhenClosed);
}

}  // namespace
