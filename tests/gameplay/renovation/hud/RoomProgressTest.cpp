// The room HUD pieces: the percentage text, the furniture and task bars, the room progress panel
// over a small room, the stars bar, the decoration buttons, the move controls and the
// invalid-item badge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/camera/RoomCamera.h"
#include "game/level/EmptyStage.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/hud/HouseRoomProgress.h"
#include "gameplay/renovation/hud/InvalidStuffBadge.h"
#include "gameplay/renovation/hud/RoomEditControls.h"
#include "gameplay/renovation/hud/RoomStarsProgress.h"
#include "gameplay/renovation/stage/CompletableRenovationObject.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameSaveData.h"
#include "state/LevelData.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/ScreenTapDetector.h"
#include "ui/kit/UILayoutHelpers.h"

namespace {

using Game::HouseRoom_FurnitureProgress;
using Game::HouseRoom_TaskProgress;
using Game::HouseRoomProgress;
using Platform::GameObject;

// With a parent the object becomes its child, without one it is a root object. The RectTransform
// goes on before the reference is returned, so callers such as FurnitureBar can fetch it with
// GetComponent straight away.
GameObject& Ui(const std::string& name, GameObject* parent = nullptr) {
    auto& object = parent ? parent->CreateChild(name) : GameObject::Create(name);
    object.AddComponent<Platform::RectTransform>();
    return object;
}

/// A renovation object of a given number of steps, some of them done.
class SteppedObject final : public Game::CompletableRenovationObject {
public:
    // Plain public fields, so a test can set Done above Steps and check that the surplus is not
    // counted.
    std::int32_t Steps = 1;
    std::int32_t Done = 0;
    std::int32_t StepsCount() const override { return Steps; }
    std::int32_t CompletedStepsCount() const override { return Done; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<SteppedObject>(*this); }
};

class RecordLevel : public Game::Level {};

class RoomProgressTest : public TestSupport::FrameLoopTest {
protected:
    /// `seconds` of game time in frames of 20 ms.
    void Run(double seconds) {
        // A part frame counts as a whole one: Run(0.25) gives 13 frames, 260 ms of game time. The
        // 1e-9 absorbs the rounding that builds up as 0.02 is added again and again; without it a
        // whole number of frames, such as the 30 of Run(0.6), could come out one too long.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Advance(20);
    }

    // Wires the bar's references by hand and returns the component, whose game object can then be
    // toggled or searched by the caller. The finish background starts inactive so that a test can
    // see the bar itself switch it on.
    static HouseRoom_FurnitureProgress& FurnitureBar(GameObject* parent = nullptr) {
        auto& object = Ui("furniture", parent);
        auto& bar = object.AddComponent<HouseRoom_FurnitureProgress>();
        // A round width makes the expected sizes easy to follow: a visible progress of 0.1675 is
        // 67 units wide.
        bar.fullWidth = 400;
        bar.bar = Ui("bar", &object).GetComponent<Platform::RectTransform>();
        bar.percentage = &Ui("text", &object).AddComponent<Platform::Text>();
        bar.finishBackground = &Ui("finish", &object);
        bar.finishBackground->SetActive(false);
        bar.roomIcon = &Ui("icon", &object).AddComponent<Platform::Image>();
        return bar;
    }
    static HouseRoom_TaskProgress& TaskBar(GameObject* parent = nullptr) {
        auto& object = Ui("task", parent);
        auto& bar = object.AddComponent<HouseRoom_TaskProgress>();
        bar.fill = &Ui("fill", &object).AddComponent<Platform::Image>();
        bar.percentage = &Ui("text", &object).AddComponent<Platform::Text>();
        // The loop runs over pointers to the four fields, so one body both creates and assigns
        // each part. They start inactive, which lets ActiveSelf tell whether the bar has chosen
        // the trash pair or the stain pair.
        for (auto* ref : {&bar.trashIcon, &bar.trashTitle, &bar.stainIcon, &bar.stainTitle}) {
            *ref = &Ui("part", &object);
            (*ref)->SetActive(false);
        }
        return bar;
    }
};

TEST(HouseRoomProgressText, RoundsUpAfterDroppingFloatNoise) {
    // A fraction of a percent rounds up, so 0.991 reads 100% and 0.2502 reads 26%. The float 0.6f,
    // however, lies slightly above 0.6, and a bare ceiling of progress x 100 would print 61%; that
    // noise has to go before the rounding. Zero stays 0%, while the smallest real progress listed,
    // 0.001, already shows 1%.
    struct Case {
        float progress;
        const char* text;
    } cases[] = {{0.991f, "100%"}, {0.6f, "60%"}, {0.1f, "10%"}, {0.001f, "1%"}, {4.0f / 15.0f, "27%"}, {0.0f, "0%"},
                 {1.0f, "100%"},   {0.7f, "70%"}, {0.29f, "29%"}, {0.2502f, "26%"}, {0.57f, "57%"}};
    for (const auto& c : cases) EXPECT_EQ(Game::HouseRoomProgressText::Format(c.progress), c.text) << c.progress;
}

// One bar goes through all the calls in order, and each step starts from the width the step before
// left. The steps can't be reordered, since whether a call counts as a rise or a fall depends on
// what is shown at that moment.
TEST_F(RoomProgressTest, AnimatedFurnitureProgressShowsAtLeastASliverAndAFallIsShownAtOnce) {
    auto& bar = FurnitureBar();
    bar.SetProgress(0.1f, true);
    EXPECT_EQ(bar.percentage->GetText(), "10%") << "the text at once";
    // Read before a frame has run, so this is the target of the animation and not the bar's
    // present width. The mapping 0.075 + 0.925 x progress lifts small values yet still gives
    // exactly 1 at full progress.
    EXPECT_NEAR(bar.TargetVisibleProgress(), 0.1675f, 1e-5f);
    Run(0.6);
    EXPECT_NEAR(bar.VisibleProgress(), 0.1675f, 1e-4f) << "0.075 + 0.925 x 0.1";
    EXPECT_NEAR(bar.bar->SizeDelta().x, 0.1675f * 400.0f, 0.05f);

    // The bar stands at 0.1675, so 0.05 is a fall. With the minimum applied it would show 0.12125
    // instead.
    bar.SetProgress(0.05f, true);
    EXPECT_NEAR(bar.VisibleProgress(), 0.05f, 1e-6f) << "a fall is shown at once, without the minimum";
    EXPECT_EQ(bar.percentage->GetText(), "5%");

    bar.SetProgress(0.5f, true);
    // Stops part of the way through the rise. The two checks below accept a value strictly between
    // start and target, so they prove that the bar moves without fixing the curve it follows.
    Run(0.25);
    EXPECT_GT(bar.VisibleProgress(), 0.05f) << "a rise moves from the current bar";
    EXPECT_LT(bar.VisibleProgress(), 0.5375f);
    Run(0.5);
    // 0.075 + 0.925 x 0.5 = 0.5375.
    EXPECT_NEAR(bar.VisibleProgress(), 0.5375f, 1e-4f);
    EXPECT_FALSE(bar.finishBackground->ActiveSelf());

    bar.SetProgress(1.0f, true);
    Run(0.6);
    EXPECT_NEAR(bar.VisibleProgress(), 1.0f, 1e-4f);
    EXPECT_TRUE(bar.finishBackground->ActiveSelf()) << "the bar filled: the finish background pops";
    // The background is already active but still scaling; this second wait lets its pop reach full
    // size.
    Run(0.6);
    EXPECT_NEAR(bar.finishBackground->GetTransform().LocalScale().x, 1.0f, 1e-3f);

    // This call skips both the animation and the minimum: 0.1 shows as 0.1, not as 0.1675. It also
    // has to take back the finish background that the full bar switched on.
    bar.SetRoomProgressNow(0.1f);
    EXPECT_NEAR(bar.VisibleProgress(), 0.1f, 1e-6f) << "at once the exact value";
    EXPECT_FALSE(bar.finishBackground->ActiveSelf());
}

TEST_F(RoomProgressTest, TaskBarFillCreepsTowardItsTargetAndFallsAtOnce) {
    auto& bar = TaskBar();
    bar.ShowTrashTaskProgress(0.5f, true);
    EXPECT_TRUE(bar.trashIcon->ActiveSelf());
    EXPECT_FALSE(bar.stainIcon->ActiveSelf());
    EXPECT_EQ(bar.percentage->GetText(), "50%");
    // No frame has run since the call, so the fill is still at its start although the text already
    // shows the new figure.
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 0.0f) << "a rise is animated";
    RunFrames(1);
    // A tenth of the gap from 0 to 0.5 is 0.05. The step is per frame and not per second, which is
    // why this test counts frames instead of using Run.
    EXPECT_NEAR(bar.fill->FillAmount(), 0.05f, 1e-4f) << "a tenth of the way each frame";
    // If the gap shrinks by a tenth a frame, it is 0.5 x 0.9^n after n frames and drops below the
    // tolerance of 1e-4 after about 81 of them, so 300 leave plenty of room.
    RunFrames(300);
    EXPECT_NEAR(bar.fill->FillAmount(), 0.5f, 1e-4f);

    // The same bar now serves another kind of work. Its value is below the 0.5 on show, so it
    // drops without a frame being run, and the icons swap with it.
    bar.ShowStainsTaskProgress(0.2f, true);
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 0.2f) << "a fall is at once";
    EXPECT_TRUE(bar.stainIcon->ActiveSelf());
    EXPECT_FALSE(bar.trashIcon->ActiveSelf());
}

TEST_F(RoomProgressTest, ListStepsAreCountedUpToEachObjectsOwnAndAnEmptyListIsComplete) {
    // Puts a new object with the given counts on a game object of its own and returns the
    // component, so its address can go into the lists below.
    const auto object = [](std::int32_t steps, std::int32_t done) -> SteppedObject& {
        auto& o = GameObject::Create("o").AddComponent<SteppedObject>();
        o.Steps = steps;
        o.Done = done;
        return o;
    };
    auto& a = object(10, 3);
    auto& b = object(5, 9);  // more done than it has: counts 5
    // 3 of 10 plus 5 of 5 makes 8 of 15. Without the cap the second object would add 9 and give 12
    // of 15, hiding work that is still open on the first.
    EXPECT_FLOAT_EQ(HouseRoomProgress::ListProgress({&a, &b}), 8.0f / 15.0f);
    auto& c = object(4, 1);
    auto& d = object(11, 3);
    // (1 + 3) / (4 + 11) is 0.2667, which the text rounds up to 27%.
    EXPECT_EQ(Game::HouseRoomProgressText::Format(HouseRoomProgress::ListProgress({&c, &d})), "27%") << "4 of 15";
    // An empty list has no steps to divide by, so it needs an answer of its own. Counting it as
    // complete is what lets the panel pass over a kind of work that a room doesn't have.
    EXPECT_FLOAT_EQ(HouseRoomProgress::ListProgress({}), 1.0f);

    auto& predefined = GameObject::Create("pin").AddComponent<Game::RenovationPlaceholder>();
    // A guid in this field is what makes the pin a predefined one. It then adds neither steps nor
    // completed steps, so the result below is 3 of 10 from the other object alone.
    predefined.PredefinedObjectGuid = "old_sofa_01";
    EXPECT_FLOAT_EQ(HouseRoomProgress::ListProgress({&predefined, &a}), 0.3f) << "a predefined pin is left out";
    auto& empty = object(0, 0);
    // The list isn't empty here, but its counted steps add up to zero, which must give the same
    // answer as no list at all instead of 0 / 0.
    EXPECT_FLOAT_EQ(HouseRoomProgress::ListProgress({&empty, &predefined}), 1.0f) << "no steps count as complete";
}

// Follows one room through its phases, with trash, a wall and a floor as its three steps. Each
// check builds on the progress made before it, and the floor is left unfinished so that the room
// never reaches full progress.
TEST_F(RoomProgressTest, ThePanelShowsTheFirstUnfinishedKindOfWorkOnly) {
    auto& root = GameObject::Create("Level");
    auto& level = root.AddComponent<RecordLevel>();
    auto& stageObject = root.CreateChild("Stage");
    auto& stage = stageObject.AddComponent<Game::RenovationStage>();
    // The second parameter is there just to carry the type: the compiler deduces T from the null
    // pointer, which is never read. Naming T directly at the call would need the clumsy operator()
    // template syntax.
    const auto add = [&stage]<class T>(const char* name, T*) -> T& { return stage.GetGameObject().CreateChild(name).AddComponent<T>(); };
    auto& trash = add("trash", static_cast<Game::TrashBox*>(nullptr));
    // The pack box sits on the same object as the trash box. The test later finishes the trash by
    // setting a flag on this component.
    auto& trashPackBox = trash.GetGameObject().AddComponent<Game::PackBox>();
    trashPackBox.AddTargetStuff(trash.GetGameObject().CreateChild("item").AddComponent<Game::Stuff>());
    auto& wall = add("wall", static_cast<Game::RedecorWall*>(nullptr));
    auto& floor = add("floor", static_cast<Game::RedecorFloor*>(nullptr));
    // Every piece of the room is already under the stage here, because the stage gathers its work
    // from them in these calls and the panel's figures depend on what it found.
    level.InitStages();
    Game::LevelGenerationData gen;
    stage.GenerateOrLoad(gen);

    auto& panelObject = Ui("panel");
    auto& panel = panelObject.AddComponent<HouseRoomProgress>();
    auto& task = TaskBar(&panelObject);
    auto& furniture = FurnitureBar(&panelObject);
    auto& decorationObject = Ui("decoration", &panelObject);
    auto& decoration = decorationObject.AddComponent<Game::HouseRoom_DecorationProgress>();
    decoration.fill = &Ui("fill", &decorationObject).AddComponent<Platform::Image>();
    decoration.extraFill = &Ui("extra", &decorationObject).AddComponent<Platform::Image>();
    panel.taskProgress = &task;
    panel.furnitureProgress = &furniture;
    panel.decorationProgress = &decoration;
    auto& timer = Ui("timer", &panelObject);
    panel.liveopsTimer = &timer.AddComponent<Platform::Image>();

    panel.InitRoomProgress(stage, std::string("kitchen"));
    EXPECT_FALSE(timer.ActiveSelf()) << "the contest timer is hidden at set-up";
    ASSERT_NE(furniture.roomIcon->GetSprite(), nullptr);
    // The string given at set-up comes back as the name of the icon's sprite.
    EXPECT_EQ(furniture.roomIcon->SpriteName(), "kitchen");
    // Joins the names of all parts that are switched on. Two parts visible together would give a
    // string such as "trashfurniture" and fail the comparison, so each check also proves that the
    // others are hidden.
    const auto shown = [&] {
        std::string on;
        if (task.GetGameObject().ActiveSelf()) on += task.trashIcon->ActiveSelf() ? "trash" : "stains";
        if (furniture.GetGameObject().ActiveSelf()) on += "furniture";
        if (decorationObject.ActiveSelf()) on += "decoration";
        return on;
    };
    EXPECT_EQ(shown(), "trash") << "unfinished trash first";
    EXPECT_FLOAT_EQ(panel.Info().Trash_Progress, 0.0f);
    EXPECT_FLOAT_EQ(panel.Info().Stains_Progress, 1.0f) << "no stains: complete";

    trashPackBox.IsPackedAndRemoved = true;  // as the tap on the taped box leaves it
    auto info = panel.UpdateRoomProgress(true);
    EXPECT_EQ(shown(), "furniture") << "stains skipped when there are none";
    // The wall and the floor are the pins here, and neither is finished.
    EXPECT_FLOAT_EQ(info.Pins_Progress, 0.0f);
    EXPECT_FLOAT_EQ(info.Overal_PreviousProgress, 0.0f) << "the last update's figure";
    EXPECT_FLOAT_EQ(info.Overal_NewProgress, 1.0f / 3.0f) << "one of the room's three steps";

    // One pin of two is now done, which is the 50% on the furniture bar, while the room as a whole
    // stands at two steps of three. The previous figure is the 1/3 that the last update returned.
    wall.Complete();
    info = panel.UpdateRoomProgress(true);
    EXPECT_FLOAT_EQ(info.Pins_Progress, 0.5f);
    EXPECT_FLOAT_EQ(info.Overal_PreviousProgress, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(info.Overal_NewProgress, 2.0f / 3.0f);
    EXPECT_EQ(furniture.percentage->GetText(), "50%");

    panel.ShowDecorationProgressMode();
    EXPECT_EQ(shown(), "decoration");
    (void)floor;

    // As a contest level shows it: only for a room's stage.
    auto& other = GameObject::Create("other").AddComponent<Game::EmptyStage>();
    // The remaining calls go through the interface, as a caller that knows nothing of the panel's
    // class would make them.
    Game::IHouseRoomProgress& contest = panel;
    // A stage that isn't a renovation room is answered with false, and the panel hides itself
    // instead of keeping the last room's figures.
    EXPECT_FALSE(contest.ShowForStage(other));
    EXPECT_FALSE(panelObject.ActiveSelf());
    EXPECT_TRUE(contest.ShowForStage(stage));
    EXPECT_TRUE(panelObject.ActiveSelf());
    EXPECT_FALSE(panel.DecorationMode()) << "a new set-up leaves decoration mode";
    // Trash and wall are done and the floor is not, so showing the stage again has lost no
    // progress.
    EXPECT_FLOAT_EQ(contest.RefreshRoomProgress(false), 2.0f / 3.0f) << "what the level saves as its progress";
}

TEST_F(RoomProgressTest, TheStarsBarFillsItsStarsInOrderAndTellsItsProgress) {
    auto& object = Ui("stars");
    auto& bar = object.AddComponent<Game::RoomStarsProgress>();
    auto& star = Ui("star", &object);
    auto& item = star.AddComponent<Game::RenovationRoomProgressItem>();
    item._fillImage = &Ui("fill", &star).AddComponent<Platform::Image>();
    // The template itself is inactive; the stars that are checked below are the ones the bar made
    // from it.
    star.SetActive(false);
    bar._progressItemTemplate = &item;
    bar._progressItemsRoot = object.GetComponent<Platform::RectTransform>();
    Game::IRoomStarsProgress& stars = bar;

    // Half of three stars is one and a half, so the fills are 1, 0.5 and 0.
    stars.Initialize(0.5f);
    ASSERT_EQ(bar.GetProgressItems().size(), 3u);
    std::vector<float> fills;
    // Each made star must own its fill image. If the copies still pointed at the template's image,
    // all three would read the same amount.
    for (const auto& made : bar.GetProgressItems()) fills.push_back(made->_fillImage->FillAmount());
    EXPECT_EQ(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0], 1.0f);
    EXPECT_FLOAT_EQ(fills[1], 0.5f);
    EXPECT_FLOAT_EQ(fills[2], 0.0f);
    EXPECT_FLOAT_EQ(stars.Progress(), 0.5f);
    EXPECT_FLOAT_EQ(bar.GetProgress(), 0.5f);

    stars.SetProgress(1.0f, false);
    Run(0.5);
    EXPECT_FLOAT_EQ(stars.Progress(), 1.0f) << "what the level reads at completion";
    EXPECT_FALSE(bar.IsTargetVisible("any"));
    bar.Hide();
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(RoomProgressTest, ADelayedButtonStaysAtScaleZeroForItsDelayOfGameTimeAndFinishRoomClearsItsTutorialFirst) {
    // Built inactive and then activated, as a template copy is: it subscribes as it wakes.
    auto& row = Ui("row");
    row.SetActive(false);
    row.AddComponent<Platform::HorizontalLayoutGroup>();
    auto& padding = row.AddComponent<Wendax::UI::HorizontalDynamicPadding>();
    // Two clearly different values, so the left padding tells whether the row counted one visible
    // button or several.
    padding.singleElementPadding = 30;
    padding.multipleElementsPadding = 10;
    auto& controls = row.AddComponent<Game::DecorationControls>();
    // The buttons start inactive, so one that is active later was switched on by the controls.
    const auto button = [&row](const char* name) {
        auto& object = Ui(name, &row);
        object.SetActive(false);
        return &object.AddComponent<Platform::Button>();
    };
    controls.decorationsButton = button("decorations");
    controls.addDecorButton = button("add");
    controls.finishRoomButton = button("finish");
    controls.padding = &padding;
    row.SetActive(true);

    // The last argument is the delay in seconds. During it the button is active but has scale
    // zero, so the layout already makes room for it before it can be seen.
    controls.ShowDecorationButton(true, true, 1.0f);
    auto& decorations = controls.decorationsButton->GetGameObject();
    EXPECT_TRUE(decorations.ActiveSelf());
    EXPECT_EQ(row.GetComponent<Platform::HorizontalLayoutGroup>()->Padding.left, 30) << "the padding follows at once";
    // 48 frames, just short of the delay of one second.
    Run(0.96);
    EXPECT_FLOAT_EQ(decorations.GetTransform().LocalScale().x, 0.0f) << "still waiting for its delay";
    // 1.66 s have passed by now, which leaves 0.66 s after the delay for the pop.
    Run(0.7);
    EXPECT_NEAR(decorations.GetTransform().LocalScale().x, 1.0f, 1e-3f) << "popped in";

    // No delay this time. With two visible buttons the row changes from the single padding of 30
    // to the shared one of 10.
    controls.ShowAddDecorButton(true, false, 0);
    EXPECT_TRUE(controls.addDecorButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(row.GetComponent<Platform::HorizontalLayoutGroup>()->Padding.left, 10);

    // Finish room: the tutorial flag is cleared before the event.
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    // The next line dereferences the instance, so the test has to stop here if there is none.
    ASSERT_NE(Game::GameSaveData::Instance(), nullptr);
    auto& save = *Game::GameSaveData::Instance();
    save.Tutorials().ShowFinishRoomButtonTutorial = true;
    int hidden = 0;
    Game::LevelUIHandlers handlers;
    handlers.HideAllTutorials = [&hidden] { ++hidden; };
    Game::LevelUI::SetHandlers(handlers);
    std::vector<std::string> seen;
    auto finished = controls.OnFinishRoomClick.Subscribe([&] {
        // The entry is written while the event is being raised, so it records what a listener
        // finds at that moment. Checking the flag after the click would not show which came first.
        seen.push_back(std::string(save.Tutorials().ShowFinishRoomButtonTutorial ? "flag on" : "flag off") + (hidden ? ", hidden" : ""));
    });
    int adds = 0;
    auto added = controls.OnAddDecorClick.Subscribe([&adds] { ++adds; });
    controls.finishRoomButton->OnClick().Raise();
    // The decorations button has no event of its own in this test: its click arrives through
    // OnAddDecorClick and accounts for the one add counted below.
    controls.decorationsButton->OnClick().Raise();
    EXPECT_EQ(seen, std::vector<std::string>{"flag off, hidden"});
    EXPECT_EQ(adds, 1);

    controls.EnableButtons(false);
    EXPECT_FALSE(controls.finishRoomButton->Interactable());
    controls.HideAllButtons();
    EXPECT_FALSE(decorations.ActiveSelf());
    // The handler captures the local counter by reference, so it must not stay installed once this
    // test has returned.
    Game::LevelUI::SetHandlers({});
}

TEST_F(RoomProgressTest, MoveControlsCallTheirCallbacksAndCloseOrDoneHidesThem) {
    auto& object = Ui("move");
    // Starts hidden, so the check after Show proves that Show switched the controls on.
    object.SetActive(false);
    auto& controls = object.AddComponent<Game::MoveFurnitureControls>();
    for (auto* ref : {&controls.leftButton, &controls.rightButton, &controls.closeButton, &controls.doneButton})
        *ref = &Ui("button", &object).AddComponent<Platform::Button>();
    std::vector<std::string> calls;
    controls.Show([&] { calls.push_back("left"); }, [&] { calls.push_back("right"); }, [&] { calls.push_back("close"); },
                  [&] { calls.push_back("done"); });
    ASSERT_TRUE(object.ActiveSelf());
    controls.leftButton->OnClick().Raise();
    controls.rightButton->OnClick().Raise();
    // Left and right can be pressed repeatedly, so they leave the controls open, unlike done and
    // close.
    EXPECT_TRUE(object.ActiveSelf());
    controls.doneButton->OnClick().Raise();
    EXPECT_FALSE(object.ActiveSelf());
    // A second Show replaces the earlier callbacks. The left press below must then add nothing:
    // neither the old callback nor the empty one may be called.
    controls.Show({}, {}, [&] { calls.push_back("close"); }, {});
    controls.leftButton->OnClick().Raise();
    controls.closeButton->OnClick().Raise();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"left", "right", "done", "close"}));
}

class BadgeTest : public RoomProgressTest {
protected:
    void SetUp() override {
        RoomProgressTest::SetUp();
        auto& root = GameObject::Create("Level");
        auto& cameraObject = root.CreateChild("RoomCamera");
        // The camera stands back from the items, which the tests place at z = 0. It is
        // orthographic, so a shift of an item in x or y moves its screen position without any
        // perspective effect.
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Platform::Camera>();
        camera.SetOrthographic(true);
        cameraObject.AddComponent<Game::RoomCamera>();
        level = &root.AddComponent<RecordLevel>();
        // Adding the component must have made this the current level before the badge is used.
        ASSERT_EQ(Game::Level::Current(), level);
        auto& canvasObject = Ui("canvas");
        canvas = &canvasObject.AddComponent<Platform::Canvas>();
        auto& badgeObject = Ui("badge", &canvasObject);
        badge = &badgeObject.AddComponent<Game::InvalidStuffBadge>();
        badge->image = &Ui("image", &badgeObject).AddComponent<Platform::Image>();
        badge->text = &Ui("text", &badgeObject).AddComponent<Platform::Text>();
        auto& tap = Ui("tap", &badgeObject);
        badge->tapDetector = &tap.AddComponent<Wendax::UI::ScreenTapDetector>();
        // The tap detector and the badge are switched off last, once their references are set;
        // showing the badge has to turn them on.
        tap.SetActive(false);
        badgeObject.SetActive(false);
    }
    // Gives the item a unit collider and a world position before the Stuff component is added. The
    // badge is shown for the game object, while LinkedStuff returns this component.
    Game::Stuff& Item(const char* name, Platform::Vector3 at) {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<Platform::BoxCollider>().SetSize({1, 1, 1});
        return object.AddComponent<Game::Stuff>();
    }
    // The position is read from the image, not from the badge's own object.
    Platform::Vector2 BadgeAt() const { return badge->image->GetComponent<Platform::RectTransform>()->AnchoredPosition(); }

    RecordLevel* level = nullptr;
    Platform::Canvas* canvas = nullptr;
    Game::InvalidStuffBadge* badge = nullptr;
};

// The times are chosen so that a fade still counting from the first item would be over before the
// later checks.
TEST_F(BadgeTest, FadesFromThreeSecondsAndASecondItemMovesItAndRestartsTheFade) {
    auto& first = Item("first", {-3, 0, 0});
    auto& second = Item("second", {3, 0, 0});
    badge->ShowForStuff(first.GetGameObject(), *canvas);
    ASSERT_TRUE(badge->IsShown());
    // Kept as a value, because the same badge is about to move to the other item.
    const auto atFirst = BadgeAt();
    Run(2.0);
    EXPECT_FLOAT_EQ(badge->image->GetColor().a, 1.0f);

    badge->ShowForStuff(second.GetGameObject(), *canvas);
    RunFrames(1);
    EXPECT_GT(BadgeAt().x, atFirst.x) << "moved over the second item";
    EXPECT_EQ(badge->LinkedStuff(), &second);
    // About 2.9 s since the second item but 4.9 s since the first, so full alpha here proves that
    // the wait began anew.
    Run(2.9);
    EXPECT_FLOAT_EQ(badge->text->GetColor().a, 1.0f) << "the fade started again";
    // Now just over 3 s, so the fade has started; after the next 0.2 s it has ended and the badge
    // is hidden.
    Run(0.2);
    EXPECT_LT(badge->text->GetColor().a, 1.0f);
    EXPECT_TRUE(badge->IsShown()) << "fading";
    Run(0.2);
    EXPECT_FALSE(badge->IsShown()) << "gone once faded";

    // It follows its item.
    badge->ShowForStuff(second.GetGameObject(), *canvas);
    const auto before = BadgeAt();
    // Only the item moves here, with no new call to the badge, so a change in height must come
    // from the badge's own update.
    second.GetTransform().SetPosition({3, 2, 0});
    RunFrames(1);
    EXPECT_GT(BadgeAt().y, before.y);
}

TEST_F(BadgeTest, ATapAnywhereOrTheItemsDestructionHidesIt) {
    auto& item = Item("item", {0, 0, 0});
    badge->ShowForStuff(item.GetGameObject(), *canvas);
    RunFrames(2);
    ASSERT_TRUE(badge->IsShown());
    // The touch is near a corner of the screen, away from the item in the middle, to show that its
    // position doesn't matter.
    Platform::Input::SetTouches({{0, {10, 10}, Platform::TouchPhase::Began}});
    RunFrames(1);
    // The touches are shared input state and would still be there in later frames if they were not
    // cleared.
    Platform::Input::SetTouches({});
    EXPECT_FALSE(badge->IsShown());
    EXPECT_FALSE(badge->tapDetector->GetGameObject().ActiveSelf());

    badge->ShowForStuff(item.GetGameObject(), *canvas);
    RunFrames(1);
    ASSERT_TRUE(badge->IsShown());
    // The badge is up again for the same item. It must notice by itself in the following frames
    // that the item is gone, as nobody tells it to hide.
    Platform::Object::Destroy(&item.GetGameObject());
    RunFrames(2);
    EXPECT_FALSE(badge->GetGameObject().ActiveSelf()) << "nothing left to point at";
}

}  // namespace
