// The office level built from its components: what its loading starts by missions, setting and
// houses done, the second office tutorial from its dialogs through the setup button, the tutorial
// room's pin and its trash to the closing dialogs, and the main character's focus once per save.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "platform/render/Renderer.h"
#include "map/HomeRoom.h"
#include "map/MapTestSupport.h"
#include "map/houses/HomeFloor.h"
#include "map/houses/HomeRenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseControls.h"
#include "map/office/OfficeCharacter.h"
#include "map/office/OfficeCharactersController.h"
#include "map/office/UserOfficeLevel.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Camera.h"
#include "state/GameSaveData.h"
#include "state/HouseData.h"
#include "state/NarrativeSettings.h"
#include "ui/kit/WenButton.h"

namespace {

using Game::UserOfficeLevel;
using Platform::GameObject;
using Platform::Vector3;
using Step = Game::UserOfficeLevel::TutorialStep;

// Builds a small office in code, with one room, two pieces of old furniture and one character, and
// follows the second tutorial step by step. The fakes record what the level asks for: hints as
// short texts that vanish on hiding, and dialogs whose callback waits until the test closes them.
// Each test calls SetUpOffice, sets the progress in the save and the mission fake, then calls
// Open, since loading acts on that progress. From there on Wait moves the clock in small steps, so
// the tests can pin down when each timed step happens.
class OfficeTutorials final : public Game::ITutorialFlow {
public:
    void HideAll() override { shown.clear(); }
    void HideAllImmediate() override { shown.clear(); }
    void SetGameCamera(Platform::Camera*) override {}
    Platform::Camera* GameCamera() const override { return nullptr; }
    void ShowClickHandAtUiObject(Platform::Transform* target, const Vector3& offset, float) override {
        shown.push_back("hand " + (target ? target->GetGameObject().Name() : std::string("-")));
        handOffsets.push_back(offset);
    }
    void ShowShadeOver(Platform::Transform* target, std::function<void()>) override {
        shown.push_back("shade " + (target ? target->GetGameObject().Name() : std::string("-")));
    }
    // Holds the hints given since the last hide, because hiding empties it; handOffsets is kept
    // and grows over the whole test.
    std::vector<std::string> shown;
    std::vector<Vector3> handOffsets;
};

// Holds the callback back until Close, so a test can look at the level while a dialog is open.
// Only the latest callback is kept: a dialog shown before the previous one is closed replaces it.
class OfficeNarrative final : public Game::INarrativeFlow {
public:
    void AddNarrativeController() override {}
    void AddNarrativeActionsIfNeeded() override {}
    void ShowDialog(const Game::NarrativeActionStepSettings& step, std::function<void()> onClosed) override {
        shown.push_back(step.Dialogs.empty() ? std::string() : step.Dialogs.front().Text);
        closed = std::move(onClosed);
    }
    /// Closes the dialogs shown last.
    void Close() {
        // The callback is moved out and the member emptied before the call, because the callback
        // may show another dialog, which stores a new callback here. Emptying it afterwards would
        // lose that one. A second Close with no new dialog in between does nothing.
        auto callback = std::move(closed);
        closed = {};
        if (callback) callback();
    }
    std::vector<std::string> shown;
    std::function<void()> closed;
};

/// Missions completed, the setup lock setting, houses completed (and an office record marked
/// completed), and whether the tutorial starts and the setup button is locked.
struct LoadCase {
    const char* name;
    int missions;
    bool moveClearSetting;
    int housesDone;
    bool officeRecordDone;
    bool tutorialStarts;
    bool setupLocked;
    bool firstFlagCleared;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class UserOfficeLevelTest : public MapTests::MapTest {
protected:
    // Called from the test body instead of SetUp, because the lock setting differs by test and has
    // to be in the hub before the map and the level are built. A failed ASSERT returns from this
    // method only.
    void SetUpOffice(bool moveClearSetting) {
        // The shipped hub with the setting and two dialog sets of the test's own.
        const auto shipped = Platform::Resources::LoadText("GameSettings");
        ASSERT_TRUE(shipped);
        auto hub = Platform::JsonText::Parse(*shipped);
        hub["_moveClearOfficeTutorial"] = moveClearSetting;
        hub["_officeSettings"] = Platform::JsonText::Parse(R"({"UserLevelToUnlockRoom": [0, 3]})");
        hub["_narrativeSettings"]["_afterSecondLevelTutorial"] = Platform::JsonText::Parse(R"({"_dialogs": [{"_text": "after_second"}]})");
        hub["_narrativeSettings"]["_afterOfficeTrashTutorial"] = Platform::JsonText::Parse(R"({"_dialogs": [{"_text": "after_trash"}]})");
        UseSettings(Platform::JsonText::Write(hub));
        Game::GameFlowLinks::Install({.Missions = _missions, .Tutorials = _tutorials, .Narrative = _narrative});
        _map = MapBlock(R"({"_defaultBuilding": "office_b", "_houses": [{"id": "office_b", "houseScene": "office"}]})");
        Build();
        auto& scene = Platform::SceneManager::CreateScene("office");
        auto& root = GameObject::Create("Level", scene);
        auto& cameraObject = root.CreateChild("RoomCamera");
        auto& camera = cameraObject.AddComponent<Platform::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(8);
        cameraObject.AddComponent<Game::RoomCamera>();
        level = &root.AddComponent<UserOfficeLevel>();
        auto& stageObject = root.CreateChild("House");
        stageObject.AddComponent<Game::HomeRenovationStage>();
        auto& floor = stageObject.CreateChild("Floor_0");
        floor.AddComponent<Game::HomeFloor>();
        auto& roomObject = floor.CreateChild("Tutorial_Room");
        roomObject.AddComponent<Game::RenovationStage>();
        room = &roomObject.AddComponent<Game::HomeRoom>();
        auto& wall = roomObject.CreateChild("Wall");
        wall.AddComponent<Game::RedecorWall>();
        // Old furniture of one part each (the renderer on its own object).
        for (const char* name : {"Old_1", "Old_2"}) {
            auto& piece = roomObject.CreateChild(name);
            piece.AddComponent<Platform::MeshRenderer>();
            trash.push_back(&piece.AddComponent<Game::RecycleFurniture>());
        }
        auto& characters = stageObject.CreateChild("Characters");
        characters.AddComponent<Game::OfficeCharactersController>();
        auto& mainObject = characters.CreateChild("Main");
        main = &mainObject.AddComponent<Game::OfficeCharacter>();
        main->_pinType = Game::OfficeCharacter::PinType::Levels;
        // The first point is the character's start; the second is where it is placed below, about
        // 7.2 units away (4 in x, 6 in z). Finding it at the first point later therefore means
        // that it has moved.
        auto& start = stageObject.CreateChild("Main_Start");
        start.GetTransform().SetPosition({2, 0, 3});
        auto& away = stageObject.CreateChild("Main_Away");
        away.GetTransform().SetPosition({-2, 0, -3});
        main->_points = {&start.AddComponent<Game::OfficePoint>(), &away.AddComponent<Game::OfficePoint>()};
        mainObject.GetTransform().SetPosition({-2, 0, -3});
        level->_mainCharacter = main;
        level->_tutorialRoom = room;
        auto& controlsObject = GameObject::Create("HouseControls", scene);
        auto& setupObject = controlsObject.CreateChild("SetupButton");
        setup = &setupObject.AddComponent<Wendax::UI::WenButton>();
        controls = &controlsObject.AddComponent<Game::HouseControls>();
        controls->_setupButton = setup;
        auto& buttons = controlsObject.CreateChild("Buttons");
        controls->_buttons = &buttons;
    }
    /// The level's life as the runtime drives it, then its loading step.
    void Open() {
        level->InitStages();
        auto* house = level->HomeStage();
        ASSERT_NE(house, nullptr);
        house->InitStageBeforeLoadFromSave();
        level->LoadLevelFromSave();
        house->RunStage();
        level->OnLoaded();
    }
    // Advances in steps of 10 ms, which is how closely the tests can time a change. Adding 0.5
    // rounds the step count instead of cutting it: 0.29 * 100 comes out just under 29 in floating
    // point and would otherwise give 28 steps.
    void Wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0 + 0.5); ++i) Advance(10);
    }
    Game::TutorialsData& Flags() { return Save().Tutorials(); }

    std::shared_ptr<OfficeTutorials> _tutorials = std::make_shared<OfficeTutorials>();
    std::shared_ptr<OfficeNarrative> _narrative = std::make_shared<OfficeNarrative>();
    // These pointers only observe: the scene owns the objects, and SetUpOffice fills them in. They
    // are null or empty until then.
    UserOfficeLevel* level = nullptr;
    Game::HomeRoom* room = nullptr;
    std::vector<Game::RecycleFurniture*> trash;
    Game::OfficeCharacter* main = nullptr;
    Game::HouseControls* controls = nullptr;
    Wendax::UI::WenButton* setup = nullptr;
};

class UserOfficeLoadingTest : public UserOfficeLevelTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(UserOfficeLoadingTest, LoadingStartsWhatTheProgressAsks) {
    const auto& c = GetParam();
    SetUpOffice(c.moveClearSetting);
    _neighbours->completedMissions = c.missions;
    // The records are named house_0, house_1 and so on. None of these ids is in the map block, so
    // a completed record in the save is enough to count.
    for (int i = 0; i < c.housesDone; ++i) Save().GetOrCreateHouseData("house_" + std::to_string(i)).IsCompleted = true;
    if (c.officeRecordDone) Save().GetOrCreateHouseData("office").IsCompleted = true;
    Open();
    EXPECT_TRUE(level->IsUserOfficeLevel());
    EXPECT_EQ(level->SecondTutorialStep() != Step::None, c.tutorialStarts);
    EXPECT_EQ(_narrative->shown, c.tutorialStarts ? std::vector<std::string>{"after_second"} : std::vector<std::string>{});
    EXPECT_EQ(!controls->_isSetupModeAvailable, c.setupLocked);
    EXPECT_EQ(!Flags().ShowOfficeTutorial1, c.firstFlagCleared);
    EXPECT_TRUE(Flags().ShowOfficeTutorial2);
}

// The tutorial needs two missions. With the lock setting on, it also needs a completed house: with
// 2 missions and 0 houses the setup button stays locked, with 1 house it opens and the tutorial
// starts. The office's own record leaves the result as with 0 houses. The first tutorial's flag is
// cleared in the rows with exactly one mission.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserOfficeLoadingTest,
    testing::Values(LoadCase{"one_mission", 1, false, 0, false, false, false, true},
                    LoadCase{"one_mission_locked", 1, true, 0, false, false, true, true},
                    LoadCase{"two_missions", 2, false, 0, false, true, false, false},
                    LoadCase{"two_missions_locked", 2, true, 0, false, false, true, false},
                    LoadCase{"two_missions_a_house_done", 2, true, 1, false, true, false, false},
                    LoadCase{"the_office_record_never_counts", 2, true, 0, true, false, true, false},
                    LoadCase{"no_mission", 0, false, 0, false, false, false, false}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(UserOfficeLevelTest, TheSecondTutorialLeadsThroughTheRoomAndEndsOnTheMainCharacter) {
    SetUpOffice(false);
    _neighbours->completedMissions = 2;
    Open();
    ASSERT_EQ(level->SecondTutorialStep(), Step::Dialogs);
    EXPECT_EQ(_missions->syncs, 1);
    _narrative->Close();

    // The setup button, then the tutorial room's pin.
    EXPECT_EQ(level->SecondTutorialStep(), Step::SetupButton);
    EXPECT_EQ(_tutorials->shown, (std::vector<std::string>{"shade SetupButton", "hand SetupButton"}));
    ASSERT_EQ(_tutorials->handOffsets.size(), 1u);
    EXPECT_EQ(_tutorials->handOffsets[0], (Vector3{0, -30, 0}));
    controls->OnSetupModeButtonClick();  // the setup button's click
    EXPECT_TRUE(controls->SetupMode());
    EXPECT_EQ(level->SecondTutorialStep(), Step::RoomPin);
    // The tap changes the step at once, but the room's stage starts a moment later, which the 0.6
    // s wait below allows for.
    room->Pin()->Click();
    EXPECT_EQ(level->SecondTutorialStep(), Step::Cleaning);
    EXPECT_FALSE(controls->_buttons->ActiveSelf()) << "the house buttons hide while the room is cleaned";
    Wait(0.6);

    // One old piece of two: nothing yet.
    trash[0]->AutoComplete(Platform::KeyCode::None);
    // Long enough for the piece to finish, so the unchanged step below is due to the second piece
    // and not to a clearing still under way.
    Wait(2);
    ASSERT_TRUE(trash[0]->IsCompleted());
    EXPECT_EQ(level->SecondTutorialStep(), Step::Cleaning);
    EXPECT_TRUE(Flags().ShowOfficeTutorial2);
    // The last piece completes when its last part's flight ends.
    trash[1]->AutoComplete(Platform::KeyCode::None);
    // Stops at the first 10 ms step after which the tutorial has left Cleaning, with a limit of
    // 300 steps or 3 s. The checks below measure from that moment; a fixed wait would shift them
    // by an unknown amount.
    for (int i = 0; i < 300 && level->SecondTutorialStep() == Step::Cleaning; ++i) Advance(10);
    ASSERT_TRUE(trash[1]->IsCompleted());
    ASSERT_EQ(level->SecondTutorialStep(), Step::Finishing);
    EXPECT_FALSE(Flags().ShowOfficeTutorial2);
    EXPECT_FALSE(main->MovementsEnabled());
    EXPECT_LT(Vector3::Distance(main->GetTransform().Position(), {2, 0, 3}), 1e-4f) << "back at its start";

    // The presses at 1 s, the dialogs at 1.5 s.
    Wait(0.95);
    // The waits add up from the start of Finishing: 0.95 s, 1.05 s, 1.45 s and 1.55 s. Each pair
    // stands just before and just after a due time, 1 s and 1.5 s.
    EXPECT_TRUE(controls->SetupMode());
    Wait(0.1);
    EXPECT_FALSE(controls->SetupMode()) << "setup mode toggled off as if pressed";
    Wait(0.4);
    EXPECT_EQ(_narrative->shown.size(), 1u) << "1.45 s: no dialogs yet";
    Wait(0.1);
    ASSERT_EQ(_narrative->shown, (std::vector<std::string>{"after_second", "after_trash"}));
    // Closing the dialogs ends the tutorial and runs the main character's focus in the same call,
    // so no wait is needed before these checks.
    _narrative->Close();
    EXPECT_EQ(level->SecondTutorialStep(), Step::Done);
    EXPECT_TRUE(controls->_buttons->ActiveSelf());
    EXPECT_FALSE(Flags().ShowMainCharacterFocus);
    EXPECT_EQ(_missions->syncs, 2) << "the focus syncs the missions";
}

// No piece completes after the tap here, so no completion can carry the tutorial on. It gets to
// Finishing because what is already cleared counts once the room's stage is running.
TEST_F(UserOfficeLevelTest, ARoomClearedBeforeItsPinIsTappedGoesOnOnceItsStageRuns) {
    SetUpOffice(false);
    _neighbours->completedMissions = 3;
    Open();
    _narrative->Close();
    controls->OnSetupModeButtonClick();  // the setup button's click
    for (auto* piece : trash) piece->AutoComplete(Platform::KeyCode::None);
    Wait(2);
    for (auto* piece : trash) ASSERT_TRUE(piece->IsCompleted());
    EXPECT_EQ(level->SecondTutorialStep(), Step::RoomPin) << "completions before the pin's tap are not the tutorial's";
    room->Pin()->Click();
    EXPECT_EQ(level->SecondTutorialStep(), Step::Cleaning) << "the room's stage runs a moment after the tap";
    Wait(0.6);
    EXPECT_EQ(level->SecondTutorialStep(), Step::Finishing);
    Wait(1.6);
    EXPECT_EQ(_narrative->shown.back(), "after_trash");
}

TEST_F(UserOfficeLevelTest, TheFocusZoomsOnTheMainCharacterOncePerSave) {
    SetUpOffice(false);
    // With this flag off before Open, two missions no longer start the tutorial, so the focus can
    // be run on its own.
    Flags().ShowOfficeTutorial2 = false;
    _neighbours->completedMissions = 2;
    Open();
    EXPECT_EQ(level->SecondTutorialStep(), Step::None);
    auto* camera = level->GetRoomCamera();
    ASSERT_NE(camera, nullptr);
    const float before = camera->OrthographicSize();
    level->RunMainCharacterFocus();
    EXPECT_FALSE(main->MovementsEnabled());
    EXPECT_LT(Vector3::Distance(main->GetTransform().Position(), {2, 0, 3}), 1e-4f);
    // Half of the 1.5 s zoom, where OutQuad gives 1 - (1 - 0.5) * (1 - 0.5) = 0.75.
    Wait(0.75);
    // OutQuad at half time: three quarters of the way.
    EXPECT_NEAR(camera->OrthographicSize(), before + (UserOfficeLevel::FocusZoom - before) * 0.75f, 0.2f);
    Wait(0.8);
    EXPECT_NEAR(camera->OrthographicSize(), UserOfficeLevel::FocusZoom, 1e-3f);
    EXPECT_FALSE(Flags().ShowMainCharacterFocus);

    // Puts back the size and the movements that the first focus changed. A second focus would
    // change them again, so both staying as set here shows that the cleared flag stopped it.
    camera->SetOrtographicSize(8);
    main->EnableMovements(true);
    level->RunMainCharacterFocus();
    Wait(1.6);
    EXPECT_NEAR(camera->OrthographicSize(), 8.0f, 1e-3f) << "once per save";
    EXPECT_TRUE(main->MovementsEnabled());
}

}  // namespace
