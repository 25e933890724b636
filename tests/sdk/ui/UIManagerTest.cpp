/*
 * Checks the root object that carries the SDK's screen and per-frame work: when it appears, what
 * it forwards through `UIManager::Links()` and when it stays silent. The fixture installs the
 * manager's hooks in `ZTManager` first; a test then starts the SDK or calls `Init` and steps the
 * loop. The root exists before any scene, while the screen is added after the first scene is
 * active.
 */
#include "sdk/ui/UIManager.h"

#include <gtest/gtest.h>

#include "SdkUiTest.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "sdk/ZTManager.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ui/ZentrikUI.h"

using namespace ZentrikSdk;

namespace {

class UIManagerTest : public SdkTests::SdkUiTest {
protected:
    void SetUp() override {
        SdkUiTest::SetUp();
        UIManager::InstallInZTManager();
    }
    // The scene is made active before the hook is called, so the hook finds an active scene as it
    // would in a running game.
    static Platform::Scene& LoadFirstScene() {
        auto& scene = Platform::SceneManager::CreateScene("Main");
        Platform::SceneManager::SetActiveScene(scene);
        UIManager::OnFirstSceneLoaded();
        return scene;
    }
    // Lists the persistent roots by name, leaving out "[Resources]", which is no part of what the
    // SDK adds.
    static std::vector<std::string> PersistentRoots() {
        std::vector<std::string> names;
        for (auto* root : Platform::SceneManager::PersistentScene().GetRootGameObjects())
            if (root->Name() != "[Resources]") names.push_back(root->Name());
        return names;
    }
};

// The SDK starts before any scene: only its root; the SDK screen follows the first scene, sorted
// as the SDK configuration says.
TEST_F(UIManagerTest, TheSdkScreenFollowsTheFirstScene) {
    ZentrikApp::init();
    ASSERT_NE(UIManager::Instance(), nullptr);
    EXPECT_EQ(PersistentRoots(), std::vector<std::string>{"[Zentrik]"});
    EXPECT_TRUE(UIManager::IsInitializationRequired());

    LoadFirstScene();
    EXPECT_FALSE(UIManager::IsInitializationRequired());
    EXPECT_EQ(PersistentRoots(), (std::vector<std::string>{"[Zentrik]", "[ZentrikUI]"}));
    auto* screen = ZentrikUI::getInstance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetComponent<Platform::Canvas>()->SortingOrder(), 2000);
    EXPECT_FALSE(screen->gdprPanel->ActiveSelf());

    // A second start must find the existing root and screen and add nothing.
    UIManager::Init();
    EXPECT_EQ(PersistentRoots().size(), 2u) << "one root, one screen";
}

TEST_F(UIManagerTest, PerFrameStepsRunOnlyOnceTheSdkIsInitialisedAndInOrder) {
    std::vector<std::string> steps;
    UIManager::Links().FrameRateUpdate = [&] { steps.push_back("frame rate"); };
    UIManager::Links().DebugServiceUpdate = [&] { steps.push_back("debug"); };
    ZentrikApp::init();
    RunFrames(3);
    EXPECT_TRUE(steps.empty());
    ASSERT_TRUE(RunUntil([] { return ZTManager::Instance().IsInitialized(); }));
    // Waiting for the initialisation may already have run some steps. Clearing them makes the
    // count exact: two frames with two steps each give four entries.
    steps.clear();
    RunFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"frame rate", "debug", "frame rate", "debug"}));
}

TEST_F(UIManagerTest, TheFrameRateServicesRunOnTheRootOnceTheSdkIsInitialised) {
    UIManager::InstallFrameRateTracking();
    RunFrames(3);
    EXPECT_TRUE(EventNames().empty());
    StartSdk();
    EXPECT_EQ(1u, Events("fps_routine").size()) << "the remote configuration's fps_tag_enabled is 1 by default";
    // A step of one sixteenth of a second gives 16 frames a second. The loop runs 21 * 16 = 336 of
    // them, so 21 seconds pass and exactly one report with the rate 16 is expected.
    const auto step = Platform::TimeSpan::FromTicks(Platform::TimeSpan::TicksPerSecond / 16);
    for (int frame = 0; frame < 21 * 16; ++frame) Loop().RunFrame(step);
    auto reports = Events("fps");
    ASSERT_EQ(1u, reports.size());
    EXPECT_EQ(16, reports[0].Int(1));
    EXPECT_FALSE(reports[0].Text(5).empty()) << "the per-second samples ride along";
}

TEST_F(UIManagerTest, PausesAndLogLinesReachTheLinksWhileTheRootIsEnabled) {
    std::vector<bool> pauses;
    std::vector<std::string> lines;
    UIManager::Links().FrameRatePause = [&](bool paused) { pauses.push_back(paused); };
    UIManager::Links().DebugLogCallback = [&](const Platform::ConsoleEntry& entry) { lines.push_back(entry.Message); };
    UIManager::Init();
    Loop().SetApplicationPaused(true);
    Loop().SetApplicationPaused(false);
    RunFrames(1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    Platform::Console::Log("first");
    // Disabling the root cuts the console link, so "second" is logged but never reaches `lines`.
    UIManager::Instance()->SetEnabled(false);
    Platform::Console::Log("second");
    EXPECT_EQ(lines, std::vector<std::string>{"first"});
}

}  // namespace
