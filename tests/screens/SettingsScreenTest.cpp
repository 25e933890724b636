// The settings and pause screen from its content document: which rows each mode shows, the
// toggles, the way home and the restart, and the time scale kept across a pause.
#include "screens/SettingsScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "economy/EconomyLinks.h"
#include "economy/EnergyController.h"
#include "game/GameFlowLinks.h"
#include "game/level/Level.h"
#include "platform/device/Clipboard.h"
#include "platform/device/UrlLauncher.h"
#include "platform/nativesdk/NativeSdk.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "screens/EnergyPopups.h"
#include "screens/PopupsContent.h"
#include "screens/ResultScreenTestSupport.h"
#include "screens/SettingsContent.h"
#include "state/GameSaveData.h"

namespace {

using Game::SettingsScreen;

// Stands for the kind of level that offers no restart from the pause screen.
class HouseLevel final : public Game::Level {
public:
    bool IsHouseLevel() const override { return true; }
};

/// A level whose type chooses no one of three (a sorting room).
class SortingLevel final : public Game::Level {
public:
    bool UseSelectorFrom3() const override { return false; }
};

// Counts the two requests the screen can make of the game flow and carries out neither, so a test
// can tell restart and exit apart without a level really changing.
class RecordingGameFlow final : public Game::ISettingsGameFlow {
public:
    void RestartLevel() override { ++restarts; }
    void ExitFromLevelToMap() override { ++exits; }
    int restarts = 0;
    int exits = 0;
};

// The test decides through `open` whether a map is showing. ForceClose() only counts and leaves
// `open` as it was, so each case has to set the flag itself.
class MapStandIn final : public Game::IMapScreenFlow {
public:
    void ShowCurrentMap(std::optional<Game::MapFocus>, std::function<void()>, std::function<void()>) override {}
    void ForceClose() override { ++forceCloses; }
    bool IsOpen() const override { return open; }
    bool open = false;
    int forceCloses = 0;
};

// Opens the real screen from its registered content and replaces what lies around it: the game
// flow, the map and the mission counter. Tests press buttons by calling the screen's handlers
// directly, then step frames until the screen is gone.
class SettingsScreenTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::SettingsContent::Register(nullptr);
        Game::PopupsContent::Register();
        SettingsScreen::SetGameFlow(_gameFlow);
        // Takes the links already installed, changes only Missions and installs them again, so the
        // other links set up by the base fixture stay in place.
        auto links = Game::EconomyLinks::Current();
        links.Missions = _neighbours;
        Game::EconomyLinks::Install(links);
        Game::GameFlowLinks::Install({.Map = _map});
    }
    // Puts the cloud save switch into the settings text. The base text loses its last brace and
    // gains a member, for example {..., "_cloudSaveSettings": {"_isEnabled": false}}, where the
    // final two braces close the new member and the whole object.
    std::string SettingsText() const override {
        const std::string base = ResultScreenTests::Settings;
        return base.substr(0, base.rfind('}')) + R"(, "_cloudSaveSettings": {"_isEnabled": )" + (_cloudSave ? "true" : "false") + "}}";
    }

    // Opening is not immediate, so frames are stepped until the screen can be found in a scene.
    // The check is an EXPECT because gtest's ASSERT macros need a function returning void. The
    // reference holds only until the screen closes.
    SettingsScreen& OpenScreen(SettingsScreen::Mode mode) {
        SettingsScreen::Open(mode);
        SettingsScreen* screen = nullptr;
        EXPECT_TRUE(StepUntil([&] { return (screen = Platform::SceneManager::FindFirstObjectByType<SettingsScreen>()) != nullptr; }));
        return *screen;
    }
    template <class L = Game::Level>
    L& StartLevel() {
        // Each level goes into a scene named room_7, so that a test looping over cases can remove
        // the level by unloading that name.
        auto& scene = Platform::SceneManager::CreateScene("room_7");
        return Platform::GameObject::Create("Level", scene).AddComponent<L>();
    }
    // Asks about the element's parent, the row, while Shown asks about the element itself. The two
    // can differ: restart and home share one container, so with 2 missions in a regular level the
    // home button is hidden although its row is visible.
    static bool RowShown(const Platform::Component* element) {
        return element->GetTransform().Parent()->GetGameObject().ActiveInHierarchy();
    }
    static bool Shown(const Platform::Component* element) { return element->GetGameObject().ActiveInHierarchy(); }
    bool Gone() {
        return StepUntil([] { return Platform::SceneManager::FindFirstObjectByType<SettingsScreen>() == nullptr; });
    }

    // Read by SettingsText(), so a derived fixture has to set it before the settings text is asked
    // for.
    bool _cloudSave = false;
    std::shared_ptr<RecordingGameFlow> _gameFlow = std::make_shared<RecordingGameFlow>();
    std::shared_ptr<MapStandIn> _map = std::make_shared<MapStandIn>();
};

TEST_F(SettingsScreenTest, PauseShowsRestartAndHomeByTheLevelsKindAndTheMissionsDone) {
    struct Case {
        const char* name;
        bool house;
        int missions;
        bool restart, home;
    };
    // Restart depends on the level's kind alone and home on the mission count alone, with 3 as the
    // first count that shows it. A house with 2 missions therefore has neither button, and the
    // shared container must vanish too.
    for (const Case c : {Case{"level, 2 missions", false, 2, true, false}, Case{"level, 3 missions", false, 3, true, true},
                         Case{"house, 3 missions", true, 3, false, true}, Case{"house, 2 missions", true, 2, false, false}}) {
        SCOPED_TRACE(c.name);
        _neighbours->completedMissions = c.missions;
        if (c.house)
            StartLevel<HouseLevel>();
        else
            StartLevel();
        auto& screen = OpenScreen(SettingsScreen::Mode::Pause);
        EXPECT_EQ(c.restart, Shown(screen._restartButton.Get()));
        EXPECT_EQ(c.home, Shown(screen._homeButton.Get()));
        EXPECT_EQ(c.restart || c.home, RowShown(screen._restartButton.Get())) << "the shared container";
        EXPECT_FALSE(RowShown(screen._gdprButton.Get()));
        EXPECT_FALSE(RowShown(screen._privacyPolicyButton.Get()));
        EXPECT_EQ("settings_pause_key", screen._title->Key());
        screen.OnCloseButtonClicked();
        ASSERT_TRUE(Gone());
        // Removes this case's level, so the next case opens its pause screen over its own level
        // and not over a house left from before.
        Platform::SceneManager::UnloadScene("room_7");
        Step();
    }
}

TEST_F(SettingsScreenTest, SettingsHideTheLevelButtonsAndShowConsentOnlyWhenTheSdkSaysItApplies) {
    struct Case {
        const char* name;
        bool applicable;
        bool failing;
        bool consent;
    };
    // In the last case the SDK would say true but the call fails. The consent row must stay hidden
    // then, which shows that a failed answer counts as not applicable and is not replaced by the
    // configured value.
    for (const Case c : {Case{"true", true, false, true}, Case{"false", false, false, false}, Case{"no answer", true, true, false}}) {
        SCOPED_TRACE(c.name);
        Platform::NativeSdk::NativeSdkSettings sdk;
        sdk.GdprApplicable = c.applicable;
        if (c.failing) sdk.FailingMethods = {"isGdprApplicable"};
        Platform::NativeSdk::NativeSdk::Instance().Reset(sdk);
        // 5 missions would be enough for the home button in pause mode, so its absence here comes
        // from the Settings mode.
        _neighbours->completedMissions = 5;
        auto& screen = OpenScreen(SettingsScreen::Mode::Settings);
        EXPECT_FALSE(Shown(screen._restartButton.Get()));
        EXPECT_FALSE(Shown(screen._homeButton.Get()));
        EXPECT_FALSE(RowShown(screen._restartButton.Get())) << "the container goes with them";
        EXPECT_EQ(c.consent, RowShown(screen._gdprButton.Get()));
        EXPECT_TRUE(RowShown(screen._privacyPolicyButton.Get()));
        EXPECT_FALSE(RowShown(screen._socialButton.Get())) << "cloud save is off";
        EXPECT_FALSE(RowShown(screen._copyIdButton.Get()));
        EXPECT_EQ("settings_title_key", screen._title->Key());
        // rfind with start position 0 can match only at the very beginning, so this checks that
        // the version text starts with "v".
        EXPECT_EQ(0, screen._version->GetText().rfind("v", 0));
        screen.OnPrivacyPolicyButtonClicked();
        EXPECT_EQ(1u, Platform::UrlLauncher::OpenedUrls().size());
        // Clears the recorded addresses, because each pass of the loop expects exactly one.
        Platform::UrlLauncher::Reset();
        screen.OnCloseButtonClicked();
        ASSERT_TRUE(Gone());
    }
}

TEST_F(SettingsScreenTest, PauseGivesBackTheTimeScaleItFoundOnlyWhenTheCloseHasPlayed) {
    StartLevel();
    // 0.5 is neither stopped nor normal speed, so finding it again at the end proves that the old
    // value was remembered and not simply set to 1.
    Platform::FrameLoop::Instance().SetTimeScale(0.5f);
    auto& screen = OpenScreen(SettingsScreen::Mode::Pause);
    // The scale is changed after opening, so the value given back must be the one found at
    // opening. The closing also has to run to its end while the scale is 0.
    Platform::FrameLoop::Instance().SetTimeScale(0.0f);
    const double closedAt = Elapsed();
    screen.OnCloseButtonClicked();
    StepUntil(closedAt + 0.25);
    EXPECT_EQ(0.0f, Platform::FrameLoop::Instance().TimeScale()) << "not before the panel is out";
    ASSERT_TRUE(Gone());
    EXPECT_EQ(0.5f, Platform::FrameLoop::Instance().TimeScale());
}

TEST_F(SettingsScreenTest, HomeClosesAnOpenMapElseWarnsOfTheEnergyElseLeavesForTheMap) {
    // The controller is built on these two local objects, so they are declared before it and
    // destroyed after it.
    Game::EnergySaveData energyData;
    Game::EnergySettings energySettings;
    energySettings._isEnergyEnabled = true;
    energySettings._energyMaxCount = 10;
    energySettings._restoreEnergyCount = 1;
    energySettings._restoreIntervalSeconds = 600;
    Game::EnergyController energy(energyData, energySettings);
    _flow.energy = &energy;
    _neighbours->completedMissions = 5;
    struct Case {
        const char* name;
        bool mapOpen;
        bool sorting;
        int forceCloses, exits;
        bool energyPopup;
    };
    // The order of the checks is what matters here. With the map open the level is a regular one
    // and energy is on, yet only the map is closed and no popup comes. With the map closed, the
    // regular level gets the energy warning and no exit, while the sorting level exits at once.
    for (const Case c : {Case{"map open", true, false, 1, 0, false}, Case{"regular level", false, false, 0, 0, true},
                         Case{"sorting level", false, true, 0, 1, false}}) {
        SCOPED_TRACE(c.name);
        _map->open = c.mapOpen;
        // Both counters are shared by all cases through the fixture and go back to 0, so each case
        // counts only its own calls.
        _map->forceCloses = _gameFlow->exits = 0;
        if (c.sorting)
            StartLevel<SortingLevel>();
        else
            StartLevel();
        OpenScreen(SettingsScreen::Mode::Pause).OnHomeButtonClicked();
        ASSERT_TRUE(Gone());
        EXPECT_EQ(c.forceCloses, _map->forceCloses);
        EXPECT_EQ(c.exits, _gameFlow->exits);
        auto* popup = Platform::SceneManager::FindFirstObjectByType<Game::EnergyLossPopup>();
        // Gives the popup time to appear after the screen has closed. In the cases that expect
        // none, the wait runs out with popup still null, and that is the result being checked.
        StepUntil([&] { return (popup = Platform::SceneManager::FindFirstObjectByType<Game::EnergyLossPopup>()) != nullptr; });
        EXPECT_EQ(c.energyPopup, popup != nullptr);
        if (popup) {
            // The popup must be gone before the next case, whose own search would otherwise find
            // this one.
            popup->ForceClose();
            StepUntil([] { return Platform::SceneManager::FindFirstObjectByType<Game::EnergyLossPopup>() == nullptr; });
        }
        Platform::SceneManager::UnloadScene("room_7");
        Step();
    }
    // The controller is a local of this test, so the shared flow must not keep a pointer to it
    // after the test ends.
    _flow.energy = nullptr;
}

TEST_F(SettingsScreenTest, RestartTellsTheLevelRestartsAndCloses) {
    _neighbours->completedMissions = 5;
    StartLevel();
    OpenScreen(SettingsScreen::Mode::Pause).OnRestartButtonClicked();
    // Checked right after the click, before any frame is stepped: the restart is requested at once
    // and does not wait for the closing animation.
    EXPECT_EQ(1, _gameFlow->restarts);
    EXPECT_TRUE(Gone());
}

TEST_F(SettingsScreenTest, TogglesStartFromTheSaveAndWriteItAndTheServices) {
    auto* save = Game::GameSaveData::Instance();
    // The saved values are set before opening, because the toggles take their first state from
    // them.
    save->SetMuteMusic(true);
    save->IsSSAOEnabled = false;
    auto& screen = OpenScreen(SettingsScreen::Mode::Settings);
    // The music toggle means "on" while the save and the audio service store "muted", so the two
    // are always opposite. After the flip, the save and the service must agree with each other
    // again.
    EXPECT_EQ(!_audio->MuteMusic(), screen._bgmToggle->IsOn());
    EXPECT_FALSE(screen._aoToggle->IsOn());
    screen._bgmToggle->SetIsOn(!screen._bgmToggle->IsOn());
    EXPECT_EQ(!screen._bgmToggle->IsOn(), save->MuteMusic());
    EXPECT_EQ(save->MuteMusic(), _audio->MuteMusic());
    screen._sfxToggle->SetIsOn(false);
    EXPECT_TRUE(save->MuteSfx());
    // Unlike the sound toggles, haptics are stored as "enabled", so the saved value equals the
    // toggle.
    screen._hapticToggle->SetIsOn(false);
    EXPECT_FALSE(save->IsHapticEnabled());
    screen._aoToggle->SetIsOn(true);
    EXPECT_TRUE(save->IsSSAOEnabled);
    // Using the toggle also records that the player made the choice, in a flag separate from the
    // setting itself.
    EXPECT_TRUE(save->IsUserChooseSSAO);
}

class SettingsScreenCloudSaveTest : public SettingsScreenTest {
protected:
    // gtest constructs the fixture before it calls SetUp(), so the switch is already on when the
    // setup begins.
    SettingsScreenCloudSaveTest() { _cloudSave = true; }
};

TEST_F(SettingsScreenCloudSaveTest, RowsFollowTheSignInAndCopyingPutsTheIdOnTheClipboard) {
    // A known old text lets the test tell a copy of an empty id, which overwrites the clipboard,
    // from a copy that does nothing.
    Platform::Clipboard::SetText("stale");
    auto& screen = OpenScreen(SettingsScreen::Mode::Settings);
    EXPECT_TRUE(RowShown(screen._socialButton.Get()));
    EXPECT_FALSE(RowShown(screen._copyIdButton.Get())) << "not signed in";
    // Raises the status event by hand. The copy row follows this event alone, although no sign-in
    // took place and no id has arrived.
    screen._socialButton->CloudSavesStatusChanged().Raise(true);
    EXPECT_TRUE(RowShown(screen._copyIdButton.Get()));
    screen.OnCopyIdButtonClick();
    EXPECT_EQ("", Platform::Clipboard::GetText()) << "no backend id before a sign-in";
    screen._socialButton->CloudSavesStatusChanged().Raise(false);
    EXPECT_FALSE(RowShown(screen._copyIdButton.Get()));
}

}  // namespace
