// The level HUD built from its shipped template: which booster buttons a level may show and which
// of the free or rewarded pair is visible, the booster handlers, the buttons that call back, the
// key pin's timing and its place over the door, and the panels of later features.
#include "game/level/LevelUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/Utils.h"
#include "framework/host/UICamera.h"
#include "game/GameHudManager.h"
#include "game/level/AbstractStage.h"
#include "game/level/LevelCanvasTemplate.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameSaveData.h"
#include "support/TempDataFolder.h"
#include "ui/kit/KitTestSupport.h"

namespace {

using Game::LevelUI;
using Platform::GameObject;
using Platform::Vector3;

// A stage that counts the hints and skips it was asked for.
class HudTestStage : public Game::AbstractStage {
public:
    // The name and kind are fixed because the tests vary a stage only through its two flags below.
    std::string StageName() const override { return "renovation"; }
    Game::StageKind Kind() const override { return Game::StageKind::Renovation; }
    bool CanShowHint() const override { return canShowHint; }
    bool CanSkipStage() const override { return canSkip; }
    void ShowHint() override { ++hints; }
    void SkipStage() override { ++skips; }

    // Both flags start true, so a test that leaves them alone gets a stage that accepts hints and
    // skips, and hidden buttons then have another cause.
    bool canShowHint = true;
    bool canSkip = true;
    int hints = 0;
    int skips = 0;

protected:
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override {}
    void OnWasLoadedFromSave(bool) override {}
    void OnRunStage() override {}
    void OnCleanUpAfterComplete() override {}
};

// A level host that answers with plain fields. It is a component so that it sits in the scene like
// a real level, while the HUD sees it only as an ILevelUIHost. Changing a field tells the HUD
// nothing: tests hand the level over again or ask for a refresh.
class TestLevel : public Platform::Component, public Game::ILevelUIHost {
public:
    Game::AbstractStage* HudStage() const override { return stage; }
    bool IsHouseLevel() const override { return houseLevel; }
    std::int32_t HudMissionIndex() const override { return missionIndex; }
    Platform::Camera* HudRoomCamera() const override { return camera; }

    Game::AbstractStage* stage = nullptr;
    bool houseLevel = false;
    // -1 stands for a level outside the missions; mission levels count from 0.
    std::int32_t missionIndex = -1;
    Platform::Camera* camera = nullptr;
};

// Shared set-up for the HUD tests. The order within a test matters: SkipEnabled first if the
// switch counts, then Build, which creates the HUD and a level it does not know yet, then Run,
// which introduces the two. _ui, _level and _stage are null until Build has run.
class LevelUITest : public KitTests::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The provider has to be in place before Instance() is asked for, since without one
        // Instance() gives null.
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        _save = Game::GameSaveData::Instance();
        ASSERT_TRUE(_save);
        // Registers the template that Build later instantiates by its path, so it has to come
        // before any Build.
        Game::LevelCanvasTemplate::Register();
    }
    /// The settings hub with the skip switch as given; before anything reads the hub.
    static void SkipEnabled(bool enabled) {
        Platform::Resources::RegisterText(
            "GameSettings", std::string(R"({"_enableSkipTrashStage": )") + (enabled ? "true" : "false") + "}");
    }
    // The level and its stage are created but not passed to the HUD, which lets a test look at the
    // HUD before a level runs. The check on _ui is an EXPECT because ASSERT macros need a function
    // that returns void.
    LevelUI& Build() {
        auto& canvas = Platform::Assets::SceneObjectResources::Instantiate("level_ui/LevelCanvas");
        _ui = canvas.GetComponent<LevelUI>();
        EXPECT_TRUE(_ui);
        auto& levelObject = GameObject::Create("Level");
        _level = &levelObject.AddComponent<TestLevel>();
        _stage = &levelObject.CreateChild("Stage").AddComponent<HudTestStage>();
        _level->stage = _stage;
        return *_ui;
    }
    /// Hands the level to the HUD, as the level does once it found its HUD.
    void Run(std::int32_t missionIndex, bool houseLevel = false) {
        // The fields are filled before SetLevel so that the HUD finds the new values when it
        // receives the level. Calling Run again on the same HUD is how a test moves to another
        // mission.
        _level->missionIndex = missionIndex;
        _level->houseLevel = houseLevel;
        _ui->SetLevel(_level);
    }
    // Looks at the object's own active flag, not at its parents. A null component counts as
    // hidden, so a false result alone does not prove that the button exists.
    static bool Shown(const Platform::Component* component) {
        return component && component->GetGameObject().ActiveSelf();
    }
    Wendax::UI::ComplexButton* HintRewarded() const {
        return _ui->GetGameObject()
            .Find("SafeArea/BottomPanel/Boosters/HintComplexButton")
            ->GetComponent<Wendax::UI::ComplexButton>();
    }
    Wendax::UI::ComplexButton* SkipRewarded() const {
        return _ui->GetGameObject()
            .Find("SafeArea/BottomPanel/Boosters/SkipComplexButton")
            ->GetComponent<Wendax::UI::ComplexButton>();
    }
    // Calls the click handler directly, with no hit test and no check that the button is shown. A
    // null button fails the assertion, which leaves this helper but not the calling test.
    static void Click(Platform::Button* button) {
        ASSERT_TRUE(button);
        auto pointer = Pointer();
        button->OnPointerClick(pointer);
    }
    // Finds the clickable part on the same object as a component of another type, such as a free
    // booster button. Null passes through and is then reported by Click.
    static Platform::Button* ButtonOf(const Platform::Component* component) {
        return component ? component->GetComponent<Wendax::UI::WenButton>() : nullptr;
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it spans
    // the whole use of the save.
    TestSupport::TempDataFolder _folder;
    Game::GameSaveData* _save = nullptr;
    LevelUI* _ui = nullptr;
    TestLevel* _level = nullptr;
    HudTestStage* _stage = nullptr;
};

// AllowedBoosters is static and takes all it needs as arguments, so this runs without the fixture,
// a HUD or a save.
TEST(LevelUIBoosters, TheFirstMissionLevelsKeepTheirBoostersBack) {
    // The rows pin both edges of the rule: indexes 0 and 1 allow nothing, 2 allows the skip alone,
    // 3 and up allow both. A house level ignores the index, so 0 and 2 come again with houseLevel
    // set and allow both.
    struct Case {
        const char* name;
        std::int32_t missionIndex;
        bool houseLevel;
        bool hint;
        bool skip;
    } cases[] = {
        {"no mission level", -1, false, true, true},
        {"first mission", 0, false, false, false},
        {"second mission", 1, false, false, false},
        {"third mission: skip only", 2, false, false, true},
        {"fourth mission", 3, false, true, true},
        {"a late mission", 40, false, true, true},
        {"a house level on a first mission's scene", 0, true, true, true},
        {"a house level on the third", 2, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto allowed = LevelUI::AllowedBoosters(c.missionIndex, c.houseLevel);
        EXPECT_EQ(c.hint, allowed.Hint);
        EXPECT_EQ(c.skip, allowed.Skip);
    }
}

TEST_F(LevelUITest, TheFreeButtonShowsWhileThePlayerHoldsBoostersAndTheRewardedOneWhenHeHoldsNone) {
    SkipEnabled(true);
    Build();
    // One set of expectations serves hints and skips alike, so the rows use indexes that treat
    // both the same: 5 allows both and 0 allows neither. Index 2 would split them and needs
    // columns of its own.
    struct Case {
        const char* name;
        std::int32_t missionIndex;
        std::int32_t boosters;
        bool stageCan;
        bool freeShown;
        bool rewardedShown;
    } cases[] = {
        {"two boosters", 5, 2, true, true, false},
        {"none left", 5, 0, true, false, true},
        {"the stage cannot use one", 5, 2, false, false, false},
        {"the stage cannot, none left", 5, 0, false, false, false},
        {"not allowed on the first mission", 0, 2, true, false, false},
        {"not allowed, none left", 0, 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one HUD, so each row also checks that the refresh undoes what the row
        // before it showed.
        Run(c.missionIndex);
        _save->SetCurrency(Game::Currency::HintBooster, c.boosters, "test");
        _save->SetCurrency(Game::Currency::SkipBooster, c.boosters, "test");
        // The stage's flags are plain fields that announce no change, hence the explicit refresh
        // on the next line.
        _stage->canShowHint = _stage->canSkip = c.stageCan;
        _ui->UpdateBoosterButtons();
        EXPECT_EQ(c.freeShown, Shown(_ui->FreeHintButton()));
        EXPECT_EQ(c.rewardedShown, Shown(HintRewarded()));
        EXPECT_EQ(c.freeShown, Shown(_ui->FreeSkipButton()));
        EXPECT_EQ(c.rewardedShown, Shown(SkipRewarded()));
        // The literal "2" below holds because the one row that shows the free button has two
        // boosters. A new row with another count that shows it needs that text derived from
        // c.boosters.
        if (c.freeShown) {
            EXPECT_EQ(c.boosters, _ui->FreeHintButton()->Value());
            EXPECT_EQ(
                "2", _ui->FreeHintButton()->GetGameObject().Find("Counter/Value")->GetComponent<Platform::Text>()->GetText());
        }
    }
}

TEST_F(LevelUITest, EachFreeBoosterCountStandsInsideItsButtonInLargeWhiteOnItsBadge) {
    Build();
    for (auto* button : {_ui->FreeHintButton(), _ui->FreeSkipButton()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->GetGameObject().Name());
        const auto* badge = button->GetGameObject().Find("Counter");
        // The badge is used on the following lines, so a missing one has to end the test here.
        ASSERT_NE(badge, nullptr);
        // Inside the button's rectangle, so that a tutorial's hole around the button shows it whole.
        const auto outer = button->GetGameObject().GetComponent<Platform::RectTransform>()->RectInRoot();
        const auto inner = badge->GetComponent<Platform::RectTransform>()->RectInRoot();
        EXPECT_GE(inner.XMin(), outer.XMin());
        EXPECT_LE(inner.XMax(), outer.XMax());
        EXPECT_GE(inner.YMin(), outer.YMin());
        EXPECT_LE(inner.YMax(), outer.YMax());
        const auto back = badge->GetComponent<Platform::Image>()->GetColor();
        const auto* value = badge->Find("Value")->GetComponent<Platform::Text>();
        EXPECT_EQ(value->GetColor(), Platform::Color::white);
        EXPECT_GE(value->FontSize(), 40);
        // The contrast computed below uses the badge's colour alone. With a lower alpha the
        // background would shine through and the figure would no longer describe what the player
        // sees.
        EXPECT_FLOAT_EQ(back.a, 1.0f) << "an opaque badge: its count reads over whatever lies below";
        // White on the badge: a contrast of at least 4.5 : 1.
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        // Relative luminance from the linearised channels; white has 1, which gives the 1.05 in
        // the next line. The limit of 4.5 allows a luminance of up to about 0.183. A mid grey of
        // 0.5 per channel has about 0.214 and reaches only about 4:1, so it would fail.
        const float luminance = 0.2126f * linear(back.r) + 0.7152f * linear(back.g) + 0.0722f * linear(back.b);
        EXPECT_GE(1.05f / (luminance + 0.05f), 4.5f);
    }
}

TEST_F(LevelUITest, TheSettingsSwitchOffHidesBothSkipButtonsButNotTheHints) {
    SkipEnabled(false);
    Build();
    Run(5);
    // Zero boosters would call for the rewarded button and three for the free one, so the two
    // rounds put both skip buttons to the test.
    for (const int boosters : {0, 3}) {
        SCOPED_TRACE(boosters);
        _save->SetCurrency(Game::Currency::SkipBooster, boosters, "test");
        _save->SetCurrency(Game::Currency::HintBooster, boosters, "test");
        _ui->UpdateBoosterButtons();
        EXPECT_FALSE(Shown(_ui->FreeSkipButton()));
        EXPECT_FALSE(Shown(SkipRewarded()));
        // Which hint button shows depends on the count, so either one will do here.
        EXPECT_TRUE(Shown(_ui->FreeHintButton()) || Shown(HintRewarded()));
    }
}

TEST_F(LevelUITest, WithoutARunningLevelOrASaveTheBoosterButtonsStayAsTheyAre) {
    SkipEnabled(true);
    Build();
    // With two hints in the save the free button would be due, so the missing level is what keeps
    // it hidden.
    _save->SetCurrency(Game::Currency::HintBooster, 2, "test");
    _ui->UpdateBoosterButtons();
    EXPECT_FALSE(Shown(_ui->FreeHintButton())) << "no level handed over yet";
    EXPECT_FALSE(Shown(HintRewarded()));

    Run(5);
    // No refresh runs between the two SetLevel calls, so the button is still hidden when the level
    // goes. The refresh that follows must then leave it so.
    _ui->SetLevel(nullptr);
    _ui->UpdateBoosterButtons();
    EXPECT_FALSE(Shown(_ui->FreeHintButton())) << "the level stopped running";

    Run(5);
    // From here Instance() returns null although the level is running again, which singles out the
    // missing save as the reason. _save is not used after this line.
    Wendax::WenGameSaveData::SetDataProvider(nullptr);
    ASSERT_EQ(nullptr, Game::GameSaveData::Instance());
    _ui->UpdateBoosterButtons();
    EXPECT_FALSE(Shown(_ui->FreeHintButton())) << "no player save";
}

TEST_F(LevelUITest, AFreeBoosterIsSpentInTheLevelAndUsedAndTheTutorialsGo) {
    SkipEnabled(true);
    Build();
    int tutorialsHidden = 0;
    // The handler refers to a local counter, so it must not be called once this test body has
    // ended.
    LevelUI::SetHandlers({.HideAllTutorials = [&] { ++tutorialsHidden; }});
    Run(5);
    _save->SetCurrency(Game::Currency::HintBooster, 2, "test");
    _save->SetCurrency(Game::Currency::SkipBooster, 1, "test");
    std::vector<std::string> changes;
    // Subscribed after the balances are set, so the list holds the changes made by the clicks and
    // not those of the preparation.
    auto subscription = _save->CurrencyChanged.Subscribe(
        [&](std::int32_t type, std::int32_t total, std::int32_t delta, const std::string& placement) {
            changes.push_back(std::to_string(type) + ": " + std::to_string(delta) + " to " + std::to_string(total) +
                              " " + placement);
        });
    _ui->UpdateBoosterButtons();
    // The flag must start true, or its being false after the skip would prove nothing.
    ASSERT_TRUE(_save->Tutorials().ShowSkipTrashButtonTutorial);

    Click(ButtonOf(_ui->FreeHintButton()));
    EXPECT_EQ(1, _save->GetCurrency(Game::Currency::HintBooster));
    EXPECT_EQ(1, _stage->hints);
    EXPECT_EQ(1u, _haptics->feedback.size()) << "the use-hint feedback";
    EXPECT_EQ(1, tutorialsHidden);

    Click(ButtonOf(_ui->FreeSkipButton()));
    EXPECT_EQ(0, _save->GetCurrency(Game::Currency::SkipBooster));
    EXPECT_EQ(1, _stage->skips);
    EXPECT_FALSE(_save->Tutorials().ShowSkipTrashButtonTutorial) << "a skip ends the skip tutorial";
    EXPECT_EQ(2, tutorialsHidden);
    // Each entry reads type, change, new total and placement. The hint was clicked first and went
    // from 2 to 1, giving "51: -1 to 1"; the skip went from 1 to 0, giving "50: -1 to 0". A second
    // entry for one click would mean that a booster was charged twice.
    EXPECT_EQ((std::vector<std::string>{"51: -1 to 1 used_in_level", "50: -1 to 0 used_in_level"}), changes);
}

TEST_F(LevelUITest, AFreeButtonLeftShowingWithNoBoosterGivesNothingAwayAndRefreshes) {
    SkipEnabled(true);
    Build();
    Run(5);
    _save->SetCurrency(Game::Currency::SkipBooster, 1, "test");
    _save->SetCurrency(Game::Currency::HintBooster, 1, "test");
    _ui->UpdateBoosterButtons();
    // Spent elsewhere after the last refresh.
    _save->SetCurrency(Game::Currency::SkipBooster, 0, "test");
    // There is deliberately no UpdateBoosterButtons after this: both free buttons are still on
    // screen although the save holds nothing, and the clicks meet that stale state.
    _save->SetCurrency(Game::Currency::HintBooster, 0, "test");

    Click(ButtonOf(_ui->FreeSkipButton()));
    Click(ButtonOf(_ui->FreeHintButton()));
    EXPECT_EQ(0, _stage->skips);
    EXPECT_EQ(0, _stage->hints);
    // The balance must stay at 0 and not drop to -1, so the handler has to check the save and not
    // trust that the button is shown.
    EXPECT_EQ(0, _save->GetCurrency(Game::Currency::SkipBooster));
    EXPECT_TRUE(_save->Tutorials().ShowSkipTrashButtonTutorial);
    // The test asked for no refresh after the boosters went, so the click itself must have swapped
    // the buttons.
    EXPECT_FALSE(Shown(_ui->FreeSkipButton()));
    EXPECT_TRUE(Shown(SkipRewarded())) << "the rewarded button takes its place";
}

TEST_F(LevelUITest, ARewardedBoosterIsUsedOnlyWhenTheRewardSucceeded) {
    SkipEnabled(true);
    Build();
    Run(5);
    // Without tickets the hint has to be paid for with a video, which is the path the first half
    // follows.
    _save->SetTickets(0, "test");
    // This hides the skip pair for now. Its placement is still read below, so that must not depend
    // on the button being shown.
    _stage->canSkip = false;
    _ui->UpdateBoosterButtons();
    auto* hintVideo =
        HintRewarded()->GetGameObject().Find("Video")->GetComponent<Wendax::UI::RewardedVideoButtonModule>();
    ASSERT_TRUE(Shown(HintRewarded()));
    EXPECT_EQ("ad_rewarded_hint", hintVideo->AdsPlacement());
    EXPECT_EQ("ad_rewarded_skip_depacking_level", SkipRewarded()
                                                      ->GetGameObject()
                                                      .Find("Video")
                                                      ->GetComponent<Wendax::UI::RewardedVideoButtonModule>()
                                                      ->AdsPlacement());

    Click(hintVideo->MainComponent());
    ASSERT_EQ(1u, _ads->pending.size());
    // Ends the pending video without a reward. The click after it again finds exactly one pending
    // video, so the closed one has left the list and the button can be used again.
    _ads->Close(false);
    EXPECT_EQ(0, _stage->hints) << "a video closed early";

    Click(hintVideo->MainComponent());
    ASSERT_EQ(1u, _ads->pending.size());
    _ads->Close(true);
    EXPECT_EQ(1, _stage->hints);

    // A ticket pays for a skip.
    _save->SetTickets(1, "test");
    _stage->canSkip = true;
    // The ticket and the stage's flag both changed, and the Tickets child is checked and clicked
    // next, so the button has to be refreshed first.
    _ui->UpdateBoosterButtons();
    auto* tickets = SkipRewarded()->GetGameObject().Find("Tickets");
    ASSERT_TRUE(tickets->ActiveSelf());
    Click(tickets->GetComponent<Wendax::UI::WenButton>());
    EXPECT_EQ(1, _stage->skips);
    // One ticket pays for one skip, so the balance goes from 1 to 0.
    EXPECT_EQ(0, _save->GetTickets());
    EXPECT_FALSE(_save->Tutorials().ShowSkipTrashButtonTutorial);
}

TEST_F(LevelUITest, AClickHidesTheButtonThenCallsTheLastCallbackShown) {
    Build();
    // Each row pairs the call that shows a button with a way to find it, so one body can check
    // four buttons. The lookups are functions because the HUD's tree is searched when a row runs.
    struct Case {
        const char* name;
        std::function<void(std::function<void()>)> show;
        std::function<Platform::Component*()> element;
    } cases[] = {
        {"complete", [this](auto f) { _ui->ShowCompleteButton(std::move(f)); },
         [this] {
             return _ui->GetGameObject()
                 .Find("SafeArea/BottomPanel/CompleteButton")
                 ->GetComponent<Wendax::UI::WenButton>();
         }},
        {"next", [this](auto f) { _ui->ShowNextButton(std::move(f)); },
         [this] {
             return _ui->GetGameObject().Find("SafeArea/BottomPanel/NextButton")->GetComponent<Wendax::UI::WenButton>();
         }},
        {"catalogue", [this](auto f) { _ui->ShowOpenRedecorCatalogButton(std::move(f)); },
         [this] { return _ui->OpenRedecorCatalogButton(); }},
        {"exit", [this](auto f) { _ui->ShowExitButton(std::move(f)); },
         [this] {
             return _ui->GetGameObject().Find("SafeArea/TopPanel/ExitButton")->GetComponent<Wendax::UI::WenButton>();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* element = c.element();
        ASSERT_TRUE(element);
        EXPECT_FALSE(Shown(element));
        std::vector<std::string> calls;
        c.show([&] { calls.push_back("first"); });
        // Shown twice without a click in between, so this callback must replace the first one. It
        // records whether the button is still visible while it runs, which checks the order: hide
        // first, then call.
        c.show([&, element] { calls.push_back(Shown(element) ? "second, still shown" : "second, hidden"); });
        EXPECT_TRUE(Shown(element));
        Click(ButtonOf(element));
        EXPECT_EQ((std::vector<std::string>{"second, hidden"}), calls) << "only the last callback, after hiding";

        // Null must also clear the earlier callback. Were it kept, the next click would add a
        // second entry to calls and the size check would fail. Clearing it matters too because
        // that callback refers to variables of this loop round.
        c.show(nullptr);
        Click(ButtonOf(element));
        EXPECT_FALSE(Shown(element)) << "no callback: the click only hides";
        EXPECT_EQ(1u, calls.size());
    }
}

TEST_F(LevelUITest, TheCatalogueButtonTellsWhetherItIsShownAndACallbackMayShowItAgain) {
    Build();
    EXPECT_FALSE(_ui->OpenRedecorCatalogButtonIsVisible());
    int opened = 0;
    // The callback shows the button again with itself, which overwrites the HUD's stored callback
    // while it is running. The HUD therefore has to take it out of its slot before calling it, and
    // has to hide the button before the call, or it would undo the new show.
    std::function<void()> reopen = [&] {
        ++opened;
        _ui->ShowOpenRedecorCatalogButton(reopen);
    };
    _ui->ShowOpenRedecorCatalogButton(reopen);
    EXPECT_TRUE(_ui->OpenRedecorCatalogButtonIsVisible());
    Click(_ui->OpenRedecorCatalogButton());
    // The second click works only if the first callback's show took effect, so a count of 2 proves
    // that the button was armed again.
    Click(_ui->OpenRedecorCatalogButton());
    EXPECT_EQ(2, opened);
    EXPECT_TRUE(_ui->OpenRedecorCatalogButtonIsVisible());
    _ui->HideOpenRedecorCatalogButton();
    EXPECT_FALSE(_ui->OpenRedecorCatalogButtonIsVisible());
}

// Adds a room camera and the pin to the HUD set-up. The pin's place is worked out from the camera,
// the canvas and a world point, so the screen size is fixed before the HUD is built.
class KeyPinTest : public LevelUITest {
protected:
    void SetUp() override {
        LevelUITest::SetUp();
        Platform::Screen::SetCurrentResolution({1080, 1920, {}});
        Build();
        auto& cameraObject = GameObject::Create("RoomCamera");
        _camera = &cameraObject.AddComponent<Platform::Camera>();
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(10);
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        // Set before Run, so the HUD receives a level that already has its camera.
        _level->camera = _camera;
        Run(-1);
        _pin = _ui->GetGameObject().Find("Overlay/KeyPin");
        ASSERT_TRUE(_pin);
    }
    /// Game time in 10 ms frames.
    void Seconds(double seconds) {
        // Many short frames let the tweens and the pin's following step as in play. The small
        // slack absorbs rounding in the summed t, which could otherwise add a frame: 0.25 s gives
        // 25 frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Advance(10);
    }
    float Scale() const { return _pin->GetTransform().LocalScale().x; }
    Platform::Vector2 Position() const { return _pin->GetComponent<Platform::RectTransform>()->AnchoredPosition(); }
    Platform::Vector2 Expected(Vector3 world) const {
        // Uses the conversion function itself, so these tests check that the pin is put there and
        // kept there, not that the projection formula is right.
        const auto p = Game::Utils::WorldSpaceToCanvasSpace(*_camera, *_ui->Canvas(), world);
        return {p.x, p.y};
    }

    Platform::Camera* _camera = nullptr;
    GameObject* _pin = nullptr;
};

TEST_F(KeyPinTest, ThePinPopsInStaysTwoSecondsAndShrinksAway) {
    EXPECT_FALSE(_pin->ActiveSelf()) << "hidden at creation";
    _ui->ShowKeyPin({3, 2, 0});
    EXPECT_TRUE(_pin->ActiveSelf());
    // No frame has passed yet, so ShowKeyPin itself must set the scale to zero, or the pin would
    // flash at full size.
    EXPECT_FLOAT_EQ(0.0f, Scale());
    Seconds(0.25);
    // A linear pop would stand at only 0.5 here, so the bound also checks the easing.
    EXPECT_GT(Scale(), 0.9f) << "out-back: well on its way at half time";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(1.0f, Scale());
    Seconds(1.4);  // 1.95 s
    EXPECT_FLOAT_EQ(1.0f, Scale());
    EXPECT_TRUE(_pin->ActiveSelf());
    Seconds(0.2);  // 2.15 s: in-back first swells a little
    // A linear shrink would already be below 1 at this point; in-back goes slightly above its
    // start before it falls.
    EXPECT_GE(Scale(), 1.0f);
    Seconds(0.3);  // 2.45 s
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_TRUE(_pin->ActiveSelf());
    Seconds(0.1);  // 2.55 s
    EXPECT_FLOAT_EQ(0.0f, Scale());
    // Scale zero is not enough: the object has to be switched off as well when the shrink ends.
    EXPECT_FALSE(_pin->ActiveSelf());
}

TEST_F(KeyPinTest, ShowingThePinAgainRestartsItFromZero) {
    _ui->ShowKeyPin({0, 0, 0});
    Seconds(1.9);
    ASSERT_FLOAT_EQ(1.0f, Scale());
    // The first run would end at about 2.5 s, which is 0.6 s after this call. Had it survived the
    // restart, the pin would be gone by the check one second from now.
    _ui->ShowKeyPin({1, 0, 0});
    EXPECT_FLOAT_EQ(0.0f, Scale());
    Seconds(1.0);  // 2.9 s after the first show: its hide is gone with it
    EXPECT_TRUE(_pin->ActiveSelf());
    EXPECT_FLOAT_EQ(1.0f, Scale());
    Seconds(1.6);  // 2.6 s after the second
    EXPECT_FALSE(_pin->ActiveSelf());
}

TEST_F(KeyPinTest, ThePinFollowsItsWorldPointWhileTheCameraMoves) {
    const Vector3 door{3, 2, 0};
    _ui->ShowKeyPin(door);
    // Checked before any frame runs, so the pin must be placed by ShowKeyPin and not first by a
    // later update.
    EXPECT_EQ(Expected(door), Position());
    const auto before = Position();
    _camera->GetTransform().SetPosition({2, 0, -10});
    // One frame is enough for the pin to catch up with the camera.
    Advance(10);
    EXPECT_EQ(Expected(door), Position());
    // Guards the comparison above: if neither the pin nor the expected point reacted to the
    // camera, the two would still be equal.
    EXPECT_LT(Position().x, before.x) << "the door moved left on screen";
}

TEST_F(LevelUITest, AtCreationTheOverlaysAreHiddenAndTheCanvasUsesTheHudsPlane) {
    // Panels of later features, made by hand on a HUD of their own.
    struct Indicator : Platform::Component, Game::ITapAndHoldIndicator {
        void Show(Vector3, float) override {}
        void Hide() override { ++hidden; }
        int hidden = 0;
    };
    auto& gameHud = GameObject::Create("GameHud");
    auto& hudCanvas = gameHud.AddComponent<Platform::Canvas>();
    hudCanvas.SetPlaneDistance(42);
    // The game HUD and the UI camera are set up before the level HUD wakes, since its canvas takes
    // the plane distance from one and the camera from the other.
    gameHud.AddComponent<Game::GameHudManager>().SetCanvas(&hudCanvas);
    auto& uiCameraObject = GameObject::Create("UICamera");
    auto& uiCamera = uiCameraObject.AddComponent<Platform::Camera>();
    uiCameraObject.AddComponent<Wendax::UICamera>();

    auto& root = GameObject::Create("Hud");
    // The root stays inactive while parts are added, so the HUD does its creation work at
    // SetActive(true), when SetParts has already run.
    root.SetActive(false);
    auto& indicator = root.CreateChild("Indicator").AddComponent<Indicator>();
    auto& homeControls = root.CreateChild("Home").AddComponent<Platform::RectTransform>();
    auto& moveControls = root.CreateChild("Move").AddComponent<Platform::RectTransform>();
    auto& badge = root.CreateChild("Badge").AddComponent<Platform::RectTransform>();
    auto& canvas = root.AddComponent<Platform::Canvas>();
    auto& ui = root.AddComponent<LevelUI>();
    ui.SetParts({.LevelCanvas = &canvas,
                 .TapAndHoldIndicator = &indicator,
                 .InvalidStuffBadge = &badge,
                 .HomeControls = &homeControls,
                 .MoveControls = &moveControls});
    root.SetActive(true);
    // Exactly one Hide call, made at creation.
    EXPECT_EQ(1, indicator.hidden);
    EXPECT_FALSE(homeControls.GetGameObject().ActiveSelf());
    EXPECT_FALSE(moveControls.GetGameObject().ActiveSelf());
    EXPECT_FALSE(badge.GetGameObject().ActiveSelf());
    EXPECT_EQ(&indicator, ui.TapAndHoldIndicator());
    EXPECT_EQ(Platform::RenderMode::ScreenSpaceCamera, canvas.RenderMode());
    EXPECT_EQ(&uiCamera, canvas.WorldCamera());
    EXPECT_FLOAT_EQ(42.0f, canvas.PlaneDistance()) << "the game HUD's plane";
    // Visibility is checked on the canvas's enabled flag, not on the active state of the object.
    ui.SetVisible(false);
    EXPECT_FALSE(canvas.Enabled());
    ui.SetVisible(true);
    EXPECT_TRUE(canvas.Enabled());
}

TEST_F(LevelUITest, TheMissionCardStartsTheMissionFromTheOfficeThenCallsBack) {
    struct Card : Game::IMissionFullView {
        // Keeps the start function instead of calling it, so the test decides when the player
        // presses.
        void Initialize(const Game::Mission& mission, std::function<void()> onStart) override {
            type = mission.MissionType;
            start = std::move(onStart);
        }
        void Show() override { shown = true; }
        Game::MissionType type = Game::MissionType::None;
        std::function<void()> start;
        bool shown = false;
    };
    struct Views : Platform::Component, Game::IMissionViews {
        Game::IMissionFullView* GetMissionFullView(Game::MissionType type) override {
            // Any type but CompleteLevel gets null, which the second half uses as a mission
            // without a card.
            return type == Game::MissionType::CompleteLevel ? &card : nullptr;
        }
        Card card;
    };
    Build();
    auto& views = _ui->GetGameObject().CreateChild("Missions").AddComponent<Views>();
    auto parts = LevelUI::Parts{.MissionViews = &views};
    _ui->SetParts(parts);
    std::vector<std::string> calls;
    LevelUI::SetHandlers({.StartMission = [&](const Game::Mission&, const std::string& source, Platform::Scene* scene) {
        // Notes whether the scene passed along is the HUD's own, so the expected text covers that
        // argument too.
        calls.push_back("start " + source +
                        (scene == &_ui->GetGameObject().GetScene() ? " unloading the HUD's scene" : ""));
    }});
    Game::Mission mission;
    mission.MissionType = Game::MissionType::CompleteLevel;
    _ui->ShowMissionFullView(mission, "map", [&] { calls.push_back("callback"); });
    ASSERT_TRUE(views.card.shown);
    EXPECT_TRUE(calls.empty()) << "nothing starts before the press";
    views.card.start();
    // The source "map" arrives as "office_map", and the caller's callback comes after the mission
    // start.
    EXPECT_EQ((std::vector<std::string>{"start office_map unloading the HUD's scene", "callback"}), calls);

    // The same mission with a type that has no card: the call must cope with a null view, neither
    // starting the mission nor calling back, so the count stays at 2.
    mission.MissionType = Game::MissionType::CompleteSortingLevel;
    _ui->ShowMissionFullView(mission, "map", [&] { calls.push_back("never"); });
    EXPECT_EQ(2u, calls.size()) << "a type without a card is skipped";
}

TEST_F(LevelUITest, TheInboxIsRebuiltForTheAskedTypes) {
    struct Inbox : Platform::Component, Game::IInboxPopup {
        void Initialize(const Game::InboxMessageTypes& types) override {
            calls.push_back(types ? "init " + std::to_string(types->size()) : "init all");
        }
        // Returns itself as the single message, so a size of 1 shows that the HUD passed on the
        // inbox's own list. The cast is needed because the method is const and the list holds
        // non-const pointers.
        std::vector<Platform::Component*> Messages() const override { return {const_cast<Inbox*>(this)}; }
        void Show() override { calls.push_back("show"); }
        void Hide() override { calls.push_back("hide"); }
        std::vector<std::string> calls;
    };
    Build();
    EXPECT_TRUE(_ui->GetInboxMessages(std::nullopt).empty()) << "no inbox on this HUD";
    auto& inbox = _ui->GetGameObject().CreateChild("Inbox").AddComponent<Inbox>();
    _ui->SetParts({.InboxPopup = &inbox});
    const Game::InboxMessageTypes houses =
        std::set{Game::InboxMessageType::HouseOfferIsReady, Game::InboxMessageType::HouseOfferReadyToPutUp};
    EXPECT_EQ(1u, _ui->GetInboxMessages(houses).size());
    _ui->SetInboxPopupActive(true, std::nullopt);
    _ui->SetInboxPopupActive(false, houses);
    // Asking for messages rebuilds with the two house types. Showing with nullopt rebuilds for all
    // types before it shows. Hiding does not rebuild, even though types were passed.
    EXPECT_EQ((std::vector<std::string>{"init 2", "init all", "show", "hide"}), inbox.calls);
}

TEST_F(LevelUITest, TheCurrencyLabelsSeeTheWorldThroughTheLevelsRoomCamera) {
    Build();
    auto& effects = _ui->GetGameObject().CreateChild("CurrenciesFX").AddComponent<Game::CurrenciesFXController>(nullptr);
    _ui->SetParts({.CurrenciesFXController = &effects});
    auto& camera = GameObject::Create("RoomCamera").AddComponent<Platform::Camera>();
    _level->camera = &camera;
    // The camera is in the level's field but the level has not been handed over, so the effects
    // must not know it yet.
    EXPECT_EQ(nullptr, effects.WorldCamera());
    Run(-1);
    EXPECT_EQ(&camera, effects.WorldCamera());
}

TEST_F(LevelUITest, TheClickTutorialShadesTheButtonAndTapsJustBelowIt) {
    Build();
    std::vector<std::string> calls;
    Vector3 hand;
    LevelUI::SetHandlers({.HideAllTutorials = [&] { calls.push_back("hide all"); },
                          .ShowTutorialShade = [&](Platform::RectTransform&) { calls.push_back("shade"); },
                          .ShowClickTutorial =
                              [&](Vector3 position) {
                                  calls.push_back("hand");
                                  hand = position;
                              }});
    auto* button = _ui->OpenRedecorCatalogButton()->GetComponent<Platform::RectTransform>();
    button->GetTransform().SetPosition({100, 300, 0});
    _ui->ShowClickOnButtonTutorial(*button);
    // Old tutorials are cleared before the new shade and hand appear.
    EXPECT_EQ((std::vector<std::string>{"hide all", "shade", "hand"}), calls);
    // The hand lands 60 units below the button's position: 300 - 60 = 240, with x and z unchanged.
    EXPECT_EQ(Vector3(100, 240, 0), hand);
}

TEST_F(LevelUITest, ATemplateTreeMissingItsPartsStillGivesAWorkingHud) {
    SkipEnabled(true);
    auto& root = GameObject::Create("LevelCanvas");
    root.SetActive(false);
    // A bare SafeArea without panels or buttons. The template's Build has to accept it and still
    // add the HUD component and its canvas, which the test does not add itself.
    root.CreateChild("SafeArea");
    Game::LevelCanvasTemplate::Build(root);
    root.SetActive(true);
    auto* ui = root.GetComponent<LevelUI>();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->Canvas());
    EXPECT_EQ(nullptr, ui->FreeHintButton());
    auto& level = GameObject::Create("Level").AddComponent<TestLevel>();
    auto& stage = level.GetGameObject().CreateChild("Stage").AddComponent<HudTestStage>();
    // With a stage, no mission index and the skip switch on, both boosters are allowed. The
    // refresh below therefore gets past those conditions and meets the missing buttons.
    level.stage = &stage;
    ui->SetLevel(&level);
    int called = 0;
    ui->ShowCompleteButton([&] { ++called; });
    ui->ShowNextButton([&] { ++called; });
    ui->ShowExitButton([&] { ++called; });
    ui->UpdateBoosterButtons();
    ui->SetVisibleBoosterButtons(false);
    ui->ShowKeyPin({1, 2, 3});
    // Runs a frame after ShowKeyPin, so the per-frame work also has to cope with a missing pin and
    // a level without a camera.
    Advance(10);
    EXPECT_FALSE(ui->OpenRedecorCatalogButtonIsVisible());
    // With no buttons to press, the three callbacks must not be run in their place.
    EXPECT_EQ(0, called);
}

}  // namespace
