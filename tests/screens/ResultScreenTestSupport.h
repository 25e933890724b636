#pragma once
// The result screen's tests: a host with the back button, haptics, a network clock and a sound
// service that counts music stops; the UI camera and the built-in screen manager; the shipped
// HUD; a player save and the settings hub of the test's own; the experience controller the
// stages read; the screen's scenes from content; and a frame clock of 10 ms steps.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "economy/EconomyTestSupport.h"
#include "economy/ProgressController.h"
#include "game/GameHudManager.h"
#include "game/GameHudTemplate.h"
#include "platform/core/Console.h"
#include "screens/ResultScreen.h"
#include "services/audio/AudioServiceStub.h"
#include "state/GameSaveData.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/screens/BackButtonController.h"

namespace ResultScreenTests {

class CountingAudio final : public Wendax::AudioServiceStub {
public:
    void StopMusic() override { ++musicStops; }
    int musicStops = 0;
};

/// Levels of 100 XP; the second (shown as 2) has a mechanic reward, the third a reward of two.
inline constexpr const char* Settings = R"({
    "_showRateAppAfterLevel": 0,
    "_progressSettings": {
        "_predefinedLevels": [{"_xp": 100},
                              {"_xp": 100, "_rewards": [{"_rewardType": 3, "_id": "wall_paint", "_value": 1}]},
                              {"_xp": 100, "_rewards": [{"_rewardType": 1, "_id": "Gems", "_value": 5},
                                                        {"_rewardType": 1, "_id": "Bucks", "_value": 5}]}],
        "_infiniteLevels": [{"_xp": 100, "_fromLevel": 3}],
        "_progressSourceSettings": [{"_sourceType": 1, "_progressValue": 10}]},
    "_levelRewardsSettings": {
        "_defaultCurrencyReward": {"reward": {"currency": 3, "value": 50}, "rewardMultiplier": 2.0},
        "_stuffRewardsLockCompletedMissionsCount": 2, "_levelsToNextStuff": 3}})";

class ResultScreenTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// The settings hub the test reads (default: Settings above).
    virtual std::string SettingsText() const { return Settings; }
    /// The HUD's parts from the features above, built on the HUD's root (default: none).
    virtual Game::GameHudNeighbours HudNeighbours(Platform::GameObject& /*hudRoot*/) { return {}; }

    /// The experience controller over the save's record at that level and XP (0-based level).
    Game::ProgressController& Progress(std::int32_t level, std::int32_t xp);
    /// The experience controller with a level-up the HUD copy has not shown yet: from `level`
    /// with `xp` over the level's end (the excess stays).
    Game::ProgressController& LevelUpped(std::int32_t level, std::int32_t excess);

    /// Shows the screen and runs frames until it is loaded; `t0` is the unscaled time of the
    /// frame it loaded in.
    Game::ResultScreen& Open(Game::ResultScreenInput input);
    /// Shows the screen without waiting for it.
    void Request(Game::ResultScreenInput input);
    /// Frames until every screen shown has called back its close; whether they did.
    bool UntilClosed();
    Game::ResultScreen* Screen() const { return Game::ResultScreen::Current(); }
    /// Seconds since the screen loaded.
    double Elapsed() const;
    /// One frame of 10 ms.
    void Step() { Loop().RunFrame(Platform::TimeSpan::FromMilliseconds(10)); }
    /// Frames until `seconds` after the screen loaded.
    void StepUntil(double seconds);
    /// Frames of 10 ms until `done`, at most 30 s; whether it held.
    bool StepUntil(const std::function<bool()>& done);
    /// Sends a back-button press to the screen as the controller does.
    void PressBack();
    /// The player record a restart would read now, once every save asked so far has ended; null
    /// while there is no save on disk.
    static std::shared_ptr<const Game::GameSaveData> SavedRecord();

    /// Records, frame by frame, the first time each named element's scale leaves zero.
    class ShowTimes {
    public:
        void Watch(const std::string& name, const Platform::Component* element);
        void Sample(double now);
        /// Seconds after load; -1 while not seen.
        double Of(const std::string& name) const;

    private:
        std::map<std::string, Platform::ObjectRef<Platform::GameObject>> _watched;
        std::map<std::string, double> _first;
    };
    /// Steps until `seconds`, sampling every frame.
    void Record(ShowTimes& times, double seconds);

    TestSupport::TempDataFolder _data;
    std::shared_ptr<Vornis::IAppHost> _host;
    std::shared_ptr<KitTests::RecordingHaptics> _haptics = std::make_shared<KitTests::RecordingHaptics>();
    std::shared_ptr<CountingAudio> _audio = std::make_shared<CountingAudio>();
    std::shared_ptr<EconomyTests::FakeClock> _clock = std::make_shared<EconomyTests::FakeClock>();
    std::shared_ptr<Wendax::BackButtonController> _backButton = std::make_shared<Wendax::BackButtonController>();
    std::shared_ptr<EconomyTests::Neighbours> _neighbours = std::make_shared<EconomyTests::Neighbours>();
    EconomyTests::TestFlow _flow;
    std::unique_ptr<Game::ProgressController> _progress;
    Game::GameHudManager* _hud = nullptr;
    Platform::ConsoleCapture _console;
    int _closed = 0;
    int _opened = 0;
    double _t0 = 0;
};

}  // namespace ResultScreenTests
