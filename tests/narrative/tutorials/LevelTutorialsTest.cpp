// The in-level tutorial steps over a running level: the driver's one-second start, the zoom
// lesson's threshold, the content check of a step's wiring, the phone finale and what a destroyed
// step leaves behind, the hidden box's and the sell steps; the trash, skip-button and stain steps over a running
// renovation stage.
#include "narrative/tutorials/LevelTutorials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OverlayTestSupport.h"
#include "framework/DeferredBehaviour.h"
#include "game/GameFlowLinks.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "game/level/LevelNeighbours.h"
#include "game/level/LevelUI.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "narrative/tutorials/TutorialPhoneCallAction.h"
#include "narrative/tutorials/TutorialSceneTypes.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/render/AmbientOcclusion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSaveData.h"
#include "state/LevelGenerationData.h"
#include "state/TutorialsData.h"
#include "ui/kit/ButtonPieces.h"
#include "ui/kit/WenButton.h"

namespace {

using namespace Game;
using Platform::GameObject;

/// Two fingers spreading or closing on the room camera, as the player pinches, until its size is
/// `size`.
void PinchTo(RoomCamera& camera, float size) {
    // The fingers start 100 pixels apart and end 2 * spread apart, so the size changes by the
    // inverse of that ratio. From 7 to 8 the spread is 43.75: the fingers end 87.5 apart, and 7 *
    // 100 / 87.5 = 8. A larger size means closing fingers.
    const float spread = 50.0f * camera.OrthographicSize() / size;
    camera.ZoomCameraStart({500, 900}, {600, 900});
    camera.ZoomCameraUpdate({550 - spread, 900}, {550 + spread, 900});
}

// Stands in for the game flow and counts the levels completed. It has no current level to give,
// and completing a live-ops level is ignored and not counted.
class CompletionFlow final : public ILevelGameFlow {
public:
    const LevelSettings* CurrentLevel() const override { return nullptr; }
    void CompleteLevel(const LevelCompletion&) override { ++completions; }
    void CompleteLiveOpsLevel(const LiveOpsEventPtr&, std::shared_ptr<const RoomDesign>, std::shared_ptr<Platform::Sprite>,
                              std::shared_ptr<Platform::Sprite>) override {}
    int completions = 0;
};

// A HUD that counts requests to hide its buttons. The complete and the next button share one
// counter, so a total of 2 does not tell which of them was hidden.
class ButtonsUI final : public Platform::Component, public ILevelUI {
public:
    std::optional<float> StarsProgress() const override { return 0.0f; }
    void InitStarsProgress(float) override {}
    void SetStarsProgress(float, bool) override {}
    void SetStarsBarVisible(bool) override {}
    void HideCompleteButton() override { ++hides; }
    void HideNextButton() override { ++hides; }
    int hides = 0;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ButtonsUI>(*this); }
};

/// A step whose condition the test sets; it notes when it was asked and started.
class ProbeStep final : public AbstractTutorial {
public:
    // While false the driver may ask again and again; a test that leaves it false knows that a
    // start came from elsewhere, such as a chained step.
    bool ready = false;
    int asked = 0;
    // Negative until the step starts, as level time is not; tests wait for a value of 0 or more.
    double startedAt = -1.0;
    bool IsTimeToShow() override {
        ++asked;
        return ready;
    }
    // Level time, not the frame loop's: the one-second rule is measured from the level's start.
    void Show() override { startedAt = Level::Current()->TimeSinceLevelStarted; }
    void UpdateVisibleTutorial() override {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ProbeStep>(*this); }
};

/// A level's tutorials over the overlay's controller: the player's save, the tutorial link and
/// the level's completion flow installed; tweens, the link and the overlay undone after.
class TutorialLevelTest : public OverlayTests::OverlayTest {
protected:
    void SetUp() override {
        // The base comes first, as the lines below link to the overlay's controller.
        OverlayTest::SetUp();
        // The provider must be in place before the save is asked for; the tests read and set the
        // tutorial flags in that save.
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        ASSERT_NE(GameSaveData::Instance(), nullptr);
        // The shared pointer is built on an empty owner, so it points at the fixture's controller
        // without owning it. Dropping the link never deletes the controller, which the fixture
        // must keep alive while the link is installed.
        GameFlowLinks::Install({.Tutorials = std::shared_ptr<TutorialController>(std::shared_ptr<void>{}, &_tutorials)});
        Level::SetGameFlow(_flow);
        Wendax::DeferredBehaviour::InvokeDeferredEvents();
    }
    void TearDown() override {
        // Tweens go first and the link next, while the overlay still stands, so neither a delayed
        // call nor a step can reach the controller after the base has torn it down.
        Platform::Tweening::Tweens::KillAll();
        GameFlowLinks::Install({});
        OverlayTest::TearDown();
    }
    TutorialsData& Flags() { return GameSaveData::Instance()->Tutorials(); }

    std::shared_ptr<CompletionFlow> _flow = std::make_shared<CompletionFlow>();
};

class LevelTutorialsTest : public TutorialLevelTest {
protected:
    // Builds the smallest level the steps can run in: a room, an orthographic camera of size 5
    // with its room camera, and a HUD. No stage is made here; tests that need one add it.
    void SetUp() override {
        TutorialLevelTest::SetUp();
        auto& scene = Platform::SceneManager::CreateScene("tutorial_level");
        Platform::SceneManager::SetActiveScene(scene);
        _levelRoot = &GameObject::Create("Level", scene);
        _levelRoot->CreateChild("ROOM");
        auto& cameraObject = _levelRoot->CreateChild("RoomCamera");
        _camera = &cameraObject.AddComponent<Platform::Camera>();
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(5.0f);
        cameraObject.AddComponent<Platform::AmbientOcclusion>();
        cameraObject.AddComponent<RoomCamera>();
        _ui = &GameObject::Create("HUD", scene).AddComponent<ButtonsUI>();
        // The level comes last, when the room, the camera and the HUD are already in the scene,
        // and one frame lets it start.
        _level = &_levelRoot->AddComponent<Level>();
        Step();
    }
    /// Steps until `done` or `limit` seconds of the level; the level time then.
    template <class F>
    double LevelTimeWhen(F done, double limit = 20.0) {
        while (!done() && _level->TimeSinceLevelStarted < limit) Step();
        // The limit is a moment of level time, not a duration, so a test on a level already
        // running passes its start plus some seconds. If the condition still fails the answer is
        // -1, which fails the callers' lower bound of 1.0. A condition that is always false simply
        // runs the level to the limit.
        return done() ? _level->TimeSinceLevelStarted : -1.0;
    }

    GameObject* _levelRoot = nullptr;
    Platform::Camera* _camera = nullptr;
    ButtonsUI* _ui = nullptr;
    Level* _level = nullptr;
};

// The step is ready from the beginning, so the delay comes from the driver alone. The upper bound
// leaves about a hundredth of a second after the full second, and the count of questions shows
// that the driver did not ask during the wait.
TEST_F(LevelTutorialsTest, AStepWhoseConditionHoldsAtLoadStartsOnceAtTheFirstFrameAfterOneSecond) {
    auto& step = _levelRoot->CreateChild("Tutorials").AddComponent<ProbeStep>();
    step.ready = true;
    const double started = LevelTimeWhen([&] { return step.startedAt >= 0.0; });
    EXPECT_GE(started, 1.0);
    EXPECT_LT(started, 1.0 + 0.011);
    EXPECT_EQ(step.asked, 1) << "asked only from 1 s on, and not again once it started";
    EXPECT_TRUE(step.AlreadyShown());
    // Further frames with the condition still true must not make the driver ask again.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(step.asked, 1);
}

TEST_F(LevelTutorialsTest, WithoutTheOverlayTheDriverWaits) {
    auto& step = _levelRoot->CreateChild("Tutorials").AddComponent<ProbeStep>();
    step.ready = true;
    // The link is emptied before the first frame in which the step could be asked, so the driver
    // passes the one-second mark without a controller.
    GameFlowLinks::Install({});
    LevelTimeWhen([] { return false; }, 1.5);
    EXPECT_EQ(step.asked, 0);
    // With the link back a single frame is enough: the second has long passed and is not counted
    // anew, so the step starts at 1.5 s or just after.
    GameFlowLinks::Install({.Tutorials = std::shared_ptr<TutorialController>(std::shared_ptr<void>{}, &_tutorials)});
    Step();
    EXPECT_EQ(step.asked, 1);
    EXPECT_GE(step.startedAt, 1.5);
}

// The threshold is strict and counts from the size at the step's start. From 7, pinches to 8 and 6
// change it by exactly one and leave the lesson open, while 8.01 and 5.9 end it. The move to 12 is
// five units but made by the camera, so it does not count.
TEST_F(LevelTutorialsTest, TheHouseZoomLessonEndsOnAZoomOfThePlayerOfMoreThanOneOnly) {
    struct Case {
        float size;
        bool pinched, ends;
    };
    // From size 7: the player's pinches, and the camera's own move to a box or the whole room.
    for (const Case& c : {Case{8.0f, true, false}, Case{6.0f, true, false}, Case{8.01f, true, true}, Case{5.9f, true, true},
                          Case{12.0f, false, false}}) {
        SCOPED_TRACE(c.size);
        Flags().ShowZoomTutorial = true;
        // Each case starts again from 7, since the previous one left the camera at its own size
        // and the lesson measures from where it begins.
        _camera->SetOrthographicSize(7.0f);
        auto& stage = _levelRoot->CreateChild("Stage").AddComponent<RenovationStage>();
        // Set by hand, as this test does not run the stages; the step sits below the stage that is
        // marked active.
        stage.IsActiveStage = true;
        auto& step = stage.GetGameObject().CreateChild("Tutorials").AddComponent<Tutorial_HouseZoom>();
        const double start = _level->TimeSinceLevelStarted;
        // The level keeps running from case to case, so the limit is two seconds from now and not
        // from the level's start.
        LevelTimeWhen([&] { return step.AlreadyShown(); }, start + 2.0);
        ASSERT_TRUE(step.AlreadyShown());
        EXPECT_TRUE(_overlay.Zoom->IsVisible());
        auto& camera = *_level->GetRoomCamera();
        if (c.pinched) PinchTo(camera, c.size);
        else camera.SetOrtographicSize(c.size);
        // Both ways of zooming must really reach the wanted size, or a lesson that stays open
        // would prove nothing.
        EXPECT_NEAR(_camera->OrthographicSize(), c.size, 1e-3f);
        for (int i = 0; i < 3; ++i) Step();
        // Ending shows in three places that must agree: the step's object goes inactive, the saved
        // flag is cleared and the overlay's hint disappears. A lesson that goes on keeps all
        // three.
        EXPECT_EQ(!step.GetGameObject().ActiveSelf(), c.ends);
        EXPECT_EQ(!Flags().ShowZoomTutorial, c.ends);
        EXPECT_EQ(_overlay.Zoom->IsVisible(), !c.ends);
        // Stage, step and hint are all removed, as a lesson left open would still be showing in
        // the next case.
        Platform::Object::Destroy(&stage.GetGameObject());
        _tutorials.HideAllImmediate();
        Step();
    }
}

// The step's box is left null. The scene check names it by object path, type and field, and at run
// time the step logs the error once and switches its own object off, which keeps the driver from
// starting it.
TEST_F(LevelTutorialsTest, AStepWiredToAMissingObjectIsAContentErrorAndNeverRuns) {
    Platform::ConsoleCapture console;
    auto& step = _levelRoot->CreateChild("BoxTutorial").AddComponent<Tutorial_Box>();
    EXPECT_EQ(TutorialSceneTypes::MissingReferences(*_levelRoot), (std::vector<std::string>{"Level/BoxTutorial: Tutorial_Box.box"}));
    Step();
    EXPECT_EQ(console.Count("Tutorial step BoxTutorial: Tutorial_Box.box names no object of the level."), 1u);
    EXPECT_FALSE(step.GetGameObject().ActiveSelf());
    // Runs past the one-second mark, when a correctly wired step could start.
    LevelTimeWhen([] { return false; }, 1.5);
    EXPECT_FALSE(step.AlreadyShown());
}

// A level with a phone whose snap starts the call. The phone is an ordinary item; the action is a
// second component on the same object.
class PhoneCallTest : public LevelTutorialsTest {
protected:
    void SetUp() override {
        LevelTutorialsTest::SetUp();
        auto& object = _levelRoot->CreateChild("phone");
        object.GetTransform().SetPosition({1, 0.5f, 2});
        // 370 degrees is given on purpose: the resting angle must come out as 370 - 360 = 10.
        object.GetTransform().SetEulerAngles({0, 370, 0});
        _phone = &object.AddComponent<Stuff>();
        _action = &object.AddComponent<TutorialPhoneCallAction>();
        Step();
    }
    Stuff* _phone = nullptr;
    TutorialPhoneCallAction* _action = nullptr;
};

TEST_F(PhoneCallTest, PlacingThePhoneRingsItShakesWholeDegreesAndCompletesTheLevelAfterThreeSeconds) {
    Platform::ConsoleCapture console;
    // Raising the event by hand takes the place of the player setting the phone down; the ring
    // starts within this call, as no frame passes before the check.
    _phone->Snapped.Raise(*_phone, true);
    const double snapped = Now();
    ASSERT_TRUE(_action->IsRinging());
    EXPECT_FALSE(_level->IsUserInputEnable());
    EXPECT_NEAR(_action->RestAngles().y, 10.0f, 1e-3f) << "normalised to 0 .. 360";
    EXPECT_GE(_ui->hides, 2);

    double vibro = -1, message = -1;
    bool shookWholeDegreesOnTheVerticalAxisOnly = true;
    // Ends at the first completion, or after 5 s so that a call that never completes fails the
    // checks below instead of looping for ever.
    while (_flow->completions == 0 && Now() - snapped < 5.0) {
        Step();
        const auto angles = _phone->GetTransform().EulerAngles();
        // The remainder brings the difference into -180 .. 180, so an angle reported a full turn
        // away gives the same shake: 363 and 3 both read as -7 from a rest of 10.
        const float shake = std::remainder(angles.y - _action->RestAngles().y, 360.0f);
        // Accepts whole degrees from -7 to 6 around the rest, and no turn on the other two axes,
        // all within a thousandth of a degree. One bad frame is enough to clear the flag for the
        // whole run.
        if (std::abs(shake - std::round(shake)) > 1e-3f || shake < -7.0f - 1e-3f || shake > 6.0f + 1e-3f ||
            std::abs(std::remainder(angles.x, 360.0f)) > 1e-3f || std::abs(std::remainder(angles.z, 360.0f)) > 1e-3f)
            shookWholeDegreesOnTheVerticalAxisOnly = false;
        // The negative start value makes each time be taken once, in the first frame whose log
        // holds the message. Both are measured from the snap.
        if (vibro < 0 && console.Count("Phone call: the PhoneVibro feedback")) vibro = Now() - snapped;
        if (message < 0 && console.Count("Phone call: the PhoneMessage feedback")) message = Now() - snapped;
    }
    EXPECT_TRUE(shookWholeDegreesOnTheVerticalAxisOnly);
    EXPECT_NEAR(vibro, 0.25, 0.011);
    EXPECT_NEAR(message, 1.75, 0.011);
    // The completion reaches the game flow in the frame after the delayed call.
    EXPECT_NEAR(Now() - snapped, 3.0, 0.021) << "the level completes while the 6 s jump still runs";
    EXPECT_EQ(_flow->completions, 1);
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(_action)) << "the ring goes on";
}

TEST_F(PhoneCallTest, ADestroyedPhoneStopsItsRingAndNeverCompletesTheLevel) {
    _phone->Snapped.Raise(*_phone, true);
    // Far enough for the ring to be running and too early for the completion at 3 s, so the
    // destruction falls between the two.
    for (int i = 0; i < 50; ++i) Step();
    ASSERT_TRUE(Platform::Tweening::Tweens::IsTweening(_action));
    // Kept only as the key under which tweens are looked up; the test does not dereference it
    // after the destruction.
    const TutorialPhoneCallAction* gone = _action;
    // Only the action is destroyed. The phone stays, so its angles can still be read and compared.
    Platform::Object::Destroy(_action);
    Step();
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(gone));
    // The pose the ring left behind. The wait that follows runs beyond the time of the completion,
    // and neither a turn nor a finished level may come from the destroyed action.
    const auto angles = _phone->GetTransform().EulerAngles();
    while (Now() < 6.0) Step();
    EXPECT_EQ(_flow->completions, 0);
    EXPECT_EQ(_phone->GetTransform().EulerAngles(), angles) << "no shake after it is gone";
}

/// A step that asks for a dialog a while after it starts, as the pack-box step does.
class DialogAskingStep final : public AbstractTutorial {
public:
    int closedSeen = 0;
    bool IsTimeToShow() override { return true; }
    void Show() override {
        // Two guards are at work. The delayed call belongs to the step and is dropped with it; the
        // close callback is held by the dialog and may outlive the step, so WhileAlive makes it do
        // nothing once the step is gone.
        Later(1.0f, [this] {
            LevelTutorialDialogs::Open(NarrativeActionStepSettings{}, WhileAlive([this] { ++closedSeen; }));
        });
    }
    void UpdateVisibleTutorial() override {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DialogAskingStep>(*this); }
};

TEST_F(LevelTutorialsTest, ADestroyedStepsDelayedCallsDieWithItAndLateCloseCallbacksTouchNothing) {
    int opened = 0;
    std::function<void()> close;
    // The opener keeps the close callback instead of calling it, which lets the test close the
    // dialog after the step has been destroyed.
    LevelTutorialDialogs::SetOpener([&](const NarrativeActionStepSettings&, std::function<void()> closed) {
        ++opened;
        close = std::move(closed);
    });
    // Destroyed before its delayed call: the dialog never opens.
    auto* early = &_levelRoot->CreateChild("Early").AddComponent<DialogAskingStep>();
    LevelTimeWhen([&] { return early->AlreadyShown(); });
    Platform::Object::Destroy(&early->GetGameObject());
    // As many frames as the second half allows a living step for starting and opening its dialog,
    // so the silence here is not for want of time.
    for (int i = 0; i < 150; ++i) Step();
    EXPECT_EQ(opened, 0);

    // Destroyed while its dialog is open: the close that comes later finds nothing to touch.
    auto* late = &_levelRoot->CreateChild("Late").AddComponent<DialogAskingStep>();
    for (int i = 0; i < 150 && opened == 0; ++i) Step();
    ASSERT_EQ(opened, 1);
    Platform::Object::Destroy(&late->GetGameObject());
    // The destruction is carried out before the callback runs, otherwise the step would still be
    // there to be touched.
    Step();
    close();  // under the sanitizers a touch of the freed step fails the test
    Step();
}

}  // namespace

namespace {

/// A pack box with two items in its content node, an old piece of furniture, and the step
/// wired to the box before it wakes.
class PackBoxTutorialTest : public LevelTutorialsTest {
protected:
    // Builds the box, its items, the furniture and the step, then waits until the step hints the
    // first item. Every test here therefore starts after the one-second delay, with a hint on the
    // screen.
    void SetUp() override {
        LevelTutorialsTest::SetUp();
        auto& boxObject = _levelRoot->CreateChild("tbox");
        auto& content = boxObject.CreateChild("content");
        // The order matters: the hint goes to the newspaper first and to the bottle once that is
        // packed.
        _items = {&content.CreateChild("newspaper").AddComponent<Stuff>(), &content.CreateChild("bottle").AddComponent<Stuff>()};
        _box = &boxObject.AddComponent<PackBox>();
        _box->contentContainer = &content;
        _furniture = &_levelRoot->CreateChild("old_wardrobe").AddComponent<RecycleFurniture>();
        auto& stepObject = _levelRoot->CreateChild("PackBoxTutorial");
        // The step is inactive while its box is assigned. If it woke with the box still null it
        // would report a missing reference and switch itself off.
        stepObject.SetActive(false);
        _step = &stepObject.AddComponent<Tutorial_PackBox>();
        _step->box = _box;
        stepObject.SetActive(true);
        // Records when a dialog opens and keeps its close callback, so the tests decide how long
        // it stays open.
        LevelTutorialDialogs::SetOpener([this](const NarrativeActionStepSettings&, std::function<void()> closed) {
            _dialogsAt.push_back(Now());
            _closeDialog = std::move(closed);
        });
        ASSERT_GE(LevelTimeWhen([&] { return _step->TutorialShown(); }), 1.0);
        ASSERT_EQ(_step->ShownStuffHint(), _items[0]);
    }
    /// The item goes into the box, as the box hides what it packs.
    void Pack(Stuff& item) {
        // The snap is set before the event is raised, so a listener that looks at the item's
        // current snap finds the box. The item is hidden only afterwards.
        SnapResult snap;
        snap.shelf = _box;
        item.SetCurrentSnap(snap);
        item.Snapped.Raise(item, true);
        item.GetGameObject().SetActive(false);
    }
    double UntilHint(double limit = 20.0) {
        // Counts from the call, unlike LevelTimeWhen. It gives 0 if a hint already shows and -1 if
        // none comes within the limit, so a missing hint cannot pass for one after 5 s.
        const double from = Now();
        while (!_step->TutorialShown() && Now() - from < limit) Step();
        return _step->TutorialShown() ? Now() - from : -1.0;
    }

    std::vector<Stuff*> _items;
    PackBox* _box = nullptr;
    RecycleFurniture* _furniture = nullptr;
    Tutorial_PackBox* _step = nullptr;
    std::vector<double> _dialogsAt;
    std::function<void()> _closeDialog;
};

// Two waits are measured: one from a pack, one from a drag. Packing hides the hint at once in both
// the step and the test's view, so the first count starts from the pack itself.
TEST_F(PackBoxTutorialTest, AfterAPackTheNextItemIsHintedFiveSecondsLaterAndADragStartPostponesIt) {
    Pack(*_items[0]);
    EXPECT_FALSE(_step->TutorialShown());
    EXPECT_NEAR(UntilHint(), 5.0, 0.011);
    EXPECT_EQ(_step->ShownStuffHint(), _items[1]);

    // The hint goes with a furniture step (the flag cleared already), then a drag starts 2 s in.
    Flags().ShowRecycleResourcesDialog = false;
    _furniture->StartRecyclingStep().Raise(*_furniture);
    // The furniture step alone would bring the hint 5 s after itself, so 3 s from here. The drag
    // starts the wait again, which makes it 5 s from here and 7 s from the furniture step.
    StepUntil(Now() + 2.0);
    _items[1]->DragStarted.Raise(*_items[1]);
    EXPECT_NEAR(UntilHint(), 5.0, 0.011) << "five seconds from the drag's start";
}

TEST_F(PackBoxTutorialTest, TheFirstFurnitureStepOpensTheRecycleDialogASecondLaterOnceAndItsCloseClearsTheHint) {
    // The flag makes this furniture step the first. It is cleared when the step starts, not when
    // the dialog opens, so a second furniture step within that second cannot ask for another.
    Flags().ShowRecycleResourcesDialog = true;
    const double stepAt = Now();
    _furniture->StartRecyclingStep().Raise(*_furniture);
    EXPECT_FALSE(Flags().ShowRecycleResourcesDialog) << "cleared at once";
    EXPECT_TRUE(_step->TutorialShown()) << "the item hint stays until the dialog closes";
    // Half a second past the moment the dialog is due, so it is open by now and its own time can
    // be checked.
    StepUntil(Now() + 1.5);
    ASSERT_EQ(_dialogsAt.size(), 1u);
    EXPECT_NEAR(_dialogsAt[0] - stepAt, 1.0, 0.011);
    // Closing is what hides the hint and starts the five seconds to the next one; the time spent
    // in the dialog is not part of them.
    _closeDialog();
    EXPECT_FALSE(_step->TutorialShown());
    EXPECT_NEAR(_step->ShowNextTutorialTime() - Platform::FrameLoop::Instance().Time(), 5.0, 1e-6);

    _furniture->StartRecyclingStep().Raise(*_furniture);
    StepUntil(Now() + 1.5);
    EXPECT_EQ(_dialogsAt.size(), 1u) << "a second furniture step only hides the hint";
}

TEST_F(PackBoxTutorialTest, NoHintShowsWhileTheZoomHintIsVisibleAndTheStepEndsWithNothingLeft) {
    Pack(*_items[0]);
    _overlay.Zoom->Show();
    // One second more than the wait after a pack, so only the visible zoom hint can still be
    // holding the next item back.
    StepUntil(Now() + 6.0);
    EXPECT_FALSE(_step->TutorialShown());
    _overlay.Zoom->Hide();
    // One frame is enough, as the five seconds passed while the zoom hint was up.
    Step();
    EXPECT_EQ(_step->ShownStuffHint(), _items[1]);

    // The last item packed and the furniture with no steps (done): nothing is left to hint.
    Pack(*_items[1]);
    // The step does not end at the pack but when it next looks for something to hint, hence the
    // full wait and a little more. Both items are packed and the furniture has no steps, so it
    // switches itself off.
    StepUntil(Now() + 5.1);
    EXPECT_FALSE(_step->GetGameObject().ActiveSelf());
}

}  // namespace

namespace {

TEST_F(LevelTutorialsTest, WhileTheDrawerStepRunsOnlyItsDrawerTakesTapsAndItsMoveStartsTheNextStep) {
    std::vector<Door*> doors;
    for (const char* name : {"drawer", "cabinet_door", "glass_door"}) {
        auto& object = _levelRoot->CreateChild(name);
        object.AddComponent<Platform::BoxCollider>();
        doors.push_back(&object.AddComponent<Door>());
        // All three start with taps enabled, so the disabled colliders seen during the step are
        // the step's own doing.
        doors.back()->EnableTaps();
    }
    const auto taps = [&] {
        std::vector<bool> enabled;
        for (auto* door : doors) enabled.push_back(door->Collider()->Enabled());
        return enabled;
    };
    auto& tutorials = _levelRoot->CreateChild("Tutorials");
    // Its condition stays false, so the driver cannot start it and a start can only come from the
    // drawer step.
    auto& next = tutorials.CreateChild("Next").AddComponent<ProbeStep>();
    auto& step = tutorials.CreateChild("OpenDrawer").AddComponent<Tutorial_SortingOpenDrawer>();
    step._drawer = doors[0];
    step._nextTutorial = &next;
    LevelTimeWhen([] { return false; }, 1.5);
    EXPECT_FALSE(step.AlreadyShown()) << "a chained step never starts by itself";

    // Started by hand, as an earlier step of the chain would do it; the driver left it alone for
    // 1.5 s.
    step.Show();
    EXPECT_TRUE(step.AlreadyShown());
    EXPECT_TRUE(_overlay.Click->IsVisible());
    // The lesson's drawer keeps its collider and the other two doors lose theirs, so a tap
    // elsewhere cannot lead the player away.
    EXPECT_EQ(taps(), (std::vector<bool>{true, false, false}));
    doors[0]->OnDoorClick.Raise();
    EXPECT_EQ(next.startedAt, -1.0) << "a click alone does not end it";

    // The change of state is what ends the step. All three doors take taps again, the hand goes
    // and the next step starts within the same call.
    doors[0]->OnStateChanged.Raise(*doors[0]);
    EXPECT_EQ(taps(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(step.GetGameObject().ActiveSelf());
    EXPECT_FALSE(_overlay.Click->IsVisible());
    EXPECT_GE(next.startedAt, 1.5) << "the next step of the chain starts";
}

}  // namespace

namespace {

TEST_F(LevelTutorialsTest, TheHiddenBoxStepSlidesTheFirstItemOutToItsBoxAndEndsWhenOneGoesIn) {
    auto& boxObject = _levelRoot->CreateChild("hidden_box");
    boxObject.AddComponent<Platform::BoxCollider>();
    auto& box = boxObject.AddComponent<HiddenStuffBox>();
    std::vector<Stuff*> items;
    for (const char* name : {"vase", "clock"}) {
        auto& object = _levelRoot->CreateChild(name);
        object.AddComponent<Platform::BoxCollider>();
        items.push_back(&object.AddComponent<Stuff>());
    }
    box.SetTargetStuff(items);
    // Only the first item is put out of sight, so the hand has to choose the second although it is
    // later in the list.
    items[0]->GetGameObject().SetActive(false);
    auto& step = _levelRoot->CreateChild("HiddenTutorial").AddComponent<Tutorial_Hidden>();
    step.box = &box;
    EXPECT_GE(LevelTimeWhen([&] { return step.AlreadyShown(); }), 1.0);
    Step();
    // The first item out of sight is passed over: the hand slides from the clock to the box.
    ASSERT_TRUE(_overlay.Slide->IsVisible());
    // The cast checks that the hand follows two objects, a source and a destination; any other
    // kind of binding gives null.
    auto* hand = dynamic_cast<SlideTutorial::BindToObjectsPair*>(_overlay.Slide->CurrentParams());
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Source.Target.Get(), &items[1]->GetTransform());
    EXPECT_EQ(hand->Destination.Target.Get(), &boxObject.GetTransform());

    // A snap elsewhere keeps it; one into the box ends it, and the other item is hinted no more.
    SnapResult elsewhere;
    items[1]->SetCurrentSnap(elsewhere);
    items[1]->Snapped.Raise(*items[1], true);
    EXPECT_TRUE(_overlay.Slide->IsVisible());
    SnapResult in;
    in.shelf = &box;
    items[1]->SetCurrentSnap(in);
    items[1]->Snapped.Raise(*items[1], true);
    EXPECT_FALSE(_overlay.Slide->IsVisible());
    // The vase is now visible and unpacked, which would make it the next item to hint if the step
    // were still running. Several frames show that it is not.
    items[0]->GetGameObject().SetActive(true);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_FALSE(_overlay.Slide->IsVisible());
}

// The flag and the sale each keep the step from starting: it needs the flag set and the piece
// unsold. Only the first case goes on to the hold itself.
TEST_F(LevelTutorialsTest, TheSellStepHoldsItsHandOnTheOldPieceUntilItSells) {
    struct Case {
        const char* what;
        bool flag, sold;
        bool shows;
    };
    for (const Case& c : {Case{"a piece to sell", true, false, true}, Case{"the lesson learnt", false, false, false},
                          Case{"sold already", true, true, false}}) {
        SCOPED_TRACE(c.what);
        Flags().ShowSellFurnitureTutorial = c.flag;
        // The placeholder's old piece as the level document places it, below the pin.
        auto& pin = _levelRoot->CreateChild("pin_sofa");
        auto& placeholder = pin.AddComponent<RenovationPlaceholder>();
        placeholder.WasSold = c.sold;
        auto& piece = pin.CreateChild("old_sofa");
        // The piece stands away from its pin, and the hand must point at the centre of the model's
        // bounds.
        piece.GetTransform().SetPosition({2.0f, 0.0f, 1.0f});
        piece.AddComponent<Platform::BoxCollider>();
        auto& model = piece.AddComponent<RedecorModel>();
        auto& step = _levelRoot->CreateChild("SellTutorial").AddComponent<Tutorial_SellFurniture>();
        step.placeholder = &placeholder;
        // The wait is two seconds from now. In the cases where nothing shows it runs out in full,
        // which gives the driver time to ask.
        LevelTimeWhen([&] { return step.AlreadyShown(); }, _level->TimeSinceLevelStarted + 2.0);
        EXPECT_EQ(step.AlreadyShown(), c.shows);
        EXPECT_EQ(_overlay.TapAndHold->IsVisible(), c.shows);
        if (c.shows) {
            auto* hand = dynamic_cast<TapAndHoldTutorial::BindToWorldPosition*>(_overlay.TapAndHold->CurrentParams());
            ASSERT_NE(hand, nullptr);
            EXPECT_EQ(hand->Position, model.Bounds().center);
            // The hold hides the hand, a hold let go early brings it back, a full hold ends the lesson.
            model.StartTapAndHold.Raise(model);
            EXPECT_FALSE(_overlay.TapAndHold->IsVisible());
            model.CancelTapAndHold.Raise(model);
            EXPECT_TRUE(_overlay.TapAndHold->IsVisible());
            model.TapAndHold.Raise(model);
            EXPECT_FALSE(_overlay.TapAndHold->IsVisible());
            EXPECT_FALSE(Flags().ShowSellFurnitureTutorial);
            EXPECT_FALSE(step.GetGameObject().ActiveSelf());
        }
        // Destroyed without waiting for a frame, so the next case builds its own pin and step with
        // the old ones already gone.
        Platform::Object::DestroyImmediate(&step.GetGameObject());
        Platform::Object::DestroyImmediate(&pin);
        _tutorials.HideAllImmediate();
    }
}

TEST_F(LevelTutorialsTest, TheHiddenBoxStepNeverStartsOnceAnItemIsInTheBox) {
    auto& boxObject = _levelRoot->CreateChild("hidden_box");
    auto& box = boxObject.AddComponent<HiddenStuffBox>();
    auto& item = _levelRoot->CreateChild("vase").AddComponent<Stuff>();
    box.SetTargetStuff({&item});
    SnapResult in;
    in.shelf = &box;
    // The snap is set before the step exists and no event is raised, so the step can learn of it
    // only by looking at the state of the box or its item when it is asked.
    item.SetCurrentSnap(in);
    auto& step = _levelRoot->CreateChild("HiddenTutorial").AddComponent<Tutorial_Hidden>();
    step.box = &box;
    LevelTimeWhen([] { return false; }, 2.0);
    EXPECT_FALSE(step.AlreadyShown());
    EXPECT_FALSE(_overlay.Slide->IsVisible());
}

}  // namespace

namespace {

/// A level whose renovation stage runs the trash and stains tasks: two trash boxes of two items
/// each and a stain, and a HUD whose free skip button shows. The steps go under "Tutorials".
class StageTutorialsTest : public TutorialLevelTest {
protected:
    // The order is HUD, room and camera, stage with its boxes and stain, then the level, and only
    // after that are the stages initialised, generated and run. The level is expected to have
    // found the HUD's skip button by then.
    void SetUp() override {
        TutorialLevelTest::SetUp();
        auto& scene = Platform::SceneManager::CreateScene("stage_tutorials");
        Platform::SceneManager::SetActiveScene(scene);

        auto& hudObject = GameObject::Create("HUD", scene);
        auto& skipObject = hudObject.CreateChild("FreeSkipButton");
        skipObject.AddComponent<Platform::RectTransform>();
        _skip = &skipObject.AddComponent<Wendax::UI::WenButton>();
        auto& counter = skipObject.AddComponent<Wendax::UI::ButtonWithCounter>();
        hudObject.AddComponent<LevelUI>().SetParts({.FreeSkipButton = &counter});

        _levelRoot = &GameObject::Create("Level", scene);
        _levelRoot->CreateChild("ROOM");
        auto& cameraObject = _levelRoot->CreateChild("RoomCamera");
        _camera = &cameraObject.AddComponent<Platform::Camera>();
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(5.0f);
        cameraObject.AddComponent<Platform::AmbientOcclusion>();
        cameraObject.AddComponent<RoomCamera>();
        _stage = &_levelRoot->CreateChild("Stage").AddComponent<RenovationStage>();
        for (const char* name : {"tbox_paper", "tbox_metal"}) _trash.push_back(&Trash(name));
        auto& stainObject = _stage->GetGameObject().CreateChild("stain");
        stainObject.GetTransform().SetPosition({1.0f, 0.5f, 2.0f});
        stainObject.AddComponent<Platform::BoxCollider>();
        _stain = &stainObject.AddComponent<RemovableStain>();
        _tutorials_ = &_levelRoot->CreateChild("Tutorials");
        _level = &_levelRoot->AddComponent<Level>();
        ASSERT_EQ(_level->Hud() ? _level->Hud()->FreeSkipButton() : nullptr, &counter);

        // The two tasks are joined into one mask before the stages are initialised. The trash is
        // worked first; the stains become current when it is done.
        _stage->_tasks = RenovationTaskType::Trash | RenovationTaskType::Stains;
        _level->InitStages();
        LevelGenerationData generation;
        _stage->GenerateOrLoad(generation);
        _stage->WasLoadedFromSave(true);
        _stage->RunStage();
        Step();
        // The skip booster shown, as a later mission's HUD shows it.
        _skip->GetGameObject().SetActive(true);
        Step();
        ASSERT_TRUE(_skip->GetGameObject().ActiveInHierarchy());
    }

    TrashBox& Trash(const std::string& name) {
        auto& object = _stage->GetGameObject().CreateChild(name);
        object.AddComponent<Platform::BoxCollider>();
        // The content node is a sibling of the box under the stage, not its child, and the pack
        // box reaches it through contentContainer.
        auto& content = _stage->GetGameObject().CreateChild(name + "_content");
        for (int i = 0; i < 2; ++i) {
            auto& item = content.CreateChild(name + "_item_" + std::to_string(i));
            item.AddComponent<Platform::BoxCollider>();
            item.AddComponent<Stuff>();
        }
        // The pack box is added and given its content before the trash box, which works through
        // it.
        object.AddComponent<PackBox>().contentContainer = &content;
        return object.AddComponent<TrashBox>();
    }
    /// The next item not yet packed goes into its box.
    void PackNext() {
        // The boxes are filled one after the other: the first two calls fill the first box, the
        // third starts the second, and a fifth call fails the test as there are only four items.
        for (auto* trash : _trash)
            for (auto* item : trash->PackBox()->TargetStuff())
                if (!trash->PackBox()->IsPacked(*item)) return trash->PackBox()->AddPackedStuff(*item);
        FAIL() << "every item is packed";
    }
    int Packed() const {
        int packed = 0;
        // The count runs over both boxes, so the third item counts as the third although it is the
        // first in its own box.
        for (auto* trash : _trash) packed += trash->PackedStuffCount();
        return packed;
    }
    template <class T>
    T& AddStep(const char* name) {
        // The step is added to an active object, so a field such as the stain is wired right after
        // it wakes and before the next frame.
        return _tutorials_->CreateChild(name).AddComponent<T>();
    }
    /// Frames until the level has run `seconds` more.
    void Run(double seconds) {
        // Measured from the present level time, so runs can follow one another in a test.
        const double until = _level->TimeSinceLevelStarted + seconds;
        while (_level->TimeSinceLevelStarted < until) Step();
    }

    GameObject* _levelRoot = nullptr;
    GameObject* _tutorials_ = nullptr;
    Platform::Camera* _camera = nullptr;
    Wendax::UI::WenButton* _skip = nullptr;
    RenovationStage* _stage = nullptr;
    std::vector<TrashBox*> _trash;
    RemovableStain* _stain = nullptr;
    Level* _level = nullptr;
};

// Two lessons are chained through the save: the second packed item opens the zoom lesson, and the
// skip button's step needs three items as well as a cleared zoom flag. The third item is packed
// while the lesson is open, to show that the count alone is not enough.
TEST_F(StageTutorialsTest, TheZoomLessonStartsAtTheSecondPackedItemAndTheSkipButtonAtTheThirdOnceTheZoomIsLearnt) {
    Flags().ShowZoomTutorial = true;
    Flags().ShowSkipTrashButtonTutorial = true;
    auto& zoom = AddStep<Tutorial_Zoom>("Zoom");
    auto& skip = AddStep<Tutorial_SkipButton>("SkipButton");
    Run(1.5);
    struct Seen {
        bool zoom, skip;
    };
    const auto seen = [&] { return Seen{zoom.AlreadyShown(), skip.AlreadyShown()}; };
    EXPECT_FALSE(seen().zoom || seen().skip) << "nothing packed yet";
    // The camera's own moves (to the box being packed, back to the whole room) teach nothing.
    auto& camera = *_level->GetRoomCamera();
    // Four units out and back, well over the lesson's threshold, but before it starts and by the
    // camera itself.
    camera.SetOrtographicSize(9.0f);
    Run(0.1);
    camera.SetOrtographicSize(5.0f);
    PackNext();
    Run(0.1);
    EXPECT_FALSE(seen().zoom || seen().skip) << "one item packed";
    PackNext();
    Run(0.1);
    EXPECT_TRUE(seen().zoom);
    EXPECT_TRUE(_overlay.Zoom->IsVisible());
    EXPECT_FALSE(seen().skip) << "the skip button waits for the zoom lesson";
    PackNext();
    Run(0.1);
    EXPECT_FALSE(seen().skip) << "three packed, the zoom lesson still open";

    // A zoom of more than one unit ends the lesson; the skip button's step starts with three packed.
    camera.SetOrtographicSize(7.0f);
    Run(0.1);
    EXPECT_TRUE(Flags().ShowZoomTutorial) << "the camera moved, the player did not zoom";
    EXPECT_TRUE(_overlay.Zoom->IsVisible());
    // A pinch from 7 to 8.5 is 1.5 units, more than the one needed. The skip button's step follows
    // in the same short run, as its three items are already packed.
    PinchTo(camera, 8.5f);
    Run(0.1);
    EXPECT_FALSE(Flags().ShowZoomTutorial);
    EXPECT_FALSE(_overlay.Zoom->IsVisible());
    EXPECT_TRUE(seen().skip);
    EXPECT_TRUE(_tutorials.ShadeIsActive()) << "the shade over the skip button";
    EXPECT_TRUE(_overlay.Click->IsVisible()) << "and the hand beside it";
    EXPECT_TRUE(Flags().ShowSkipTrashButtonTutorial);
    // The press must be accepted for the checks below to mean anything, hence the assertion.
    ASSERT_TRUE(_skip->Press());
    EXPECT_FALSE(Flags().ShowSkipTrashButtonTutorial) << "a press is the lesson learnt";
    EXPECT_FALSE(skip.GetGameObject().ActiveSelf());
    EXPECT_FALSE(_overlay.Click->IsVisible());
}

TEST_F(StageTutorialsTest, TheSkipButtonStepWaitsForItsFlagsAndAThirdPackedItem) {
    struct Case {
        const char* what;
        bool zoomFlag, skipFlag;
        int packed;
        bool shows;
    };
    // In the order of the items packed so far.
    for (const Case& c : {Case{"two packed", false, true, 2, false}, Case{"the zoom lesson still to come", true, true, 3, false},
                          Case{"the lesson learnt before", false, false, 3, false}, Case{"three packed", false, true, 3, true}}) {
        SCOPED_TRACE(c.what);
        Flags().ShowZoomTutorial = c.zoomFlag;
        Flags().ShowSkipTrashButtonTutorial = c.skipFlag;
        while (Packed() < c.packed) PackNext();
        // A new step for each case, as one that has started is not asked again.
        auto& skip = AddStep<Tutorial_SkipButton>("SkipButton");
        Run(1.5);
        EXPECT_EQ(skip.AlreadyShown(), c.shows);
        EXPECT_EQ(_tutorials.ShadeIsActive(), c.shows);
        // Step and overlay are cleared at once, so the shade seen in a case belongs to that case.
        Platform::Object::DestroyImmediate(&skip.GetGameObject());
        _tutorials.HideAllImmediate();
    }
}

TEST_F(StageTutorialsTest, TheHouseSkipButtonStepWaitsForItsFlagsAndTheRoomsFirstProgressUnderItsStage) {
    struct Case {
        const char* what;
        bool zoomFlag, skipFlag, progressed, underStage, shows;
    };
    // In the order of the room's progress.
    for (const Case& c : {Case{"nothing done in the room", false, true, false, true, false},
                          Case{"the zoom lesson still to come", true, true, true, true, false},
                          Case{"the lesson learnt before", false, false, true, true, false},
                          Case{"a step outside the room's stage", false, true, true, false, false},
                          Case{"the room under way", false, true, true, true, true}}) {
        SCOPED_TRACE(c.what);
        Flags().ShowZoomTutorial = c.zoomFlag;
        Flags().ShowSkipTrashButtonTutorial = c.skipFlag;
        // Packs once, in the first case that needs progress; later cases find it above zero and
        // skip this.
        if (c.progressed && !(_stage->HomeRoomProgress() > 0.0f)) {
            PackNext();
            // The progress is recalculated here, so the check below reads a value that includes
            // the packed item.
            _stage->RecalculateHomeRoomProgress(true);
        }
        // Checks the starting point itself, so a step that stays away does so for the reason the
        // case names.
        ASSERT_EQ(_stage->HomeRoomProgress() > 0.0f, c.progressed);
        // The same step is hung either below the stage or in the level's own Tutorials node;
        // outside the stage it must not start, even with progress made.
        auto& parent = c.underStage ? _stage->GetGameObject() : *_tutorials_;
        auto& step = parent.CreateChild("HouseSkipButton").AddComponent<Tutorial_HouseSkipButton>();
        Run(1.5);
        EXPECT_EQ(step.AlreadyShown(), c.shows);
        EXPECT_EQ(_tutorials.ShadeIsActive(), c.shows);
        EXPECT_EQ(_overlay.Click->IsVisible(), c.shows);
        if (c.shows) {
            ASSERT_TRUE(_skip->Press());
            EXPECT_FALSE(Flags().ShowSkipTrashButtonTutorial) << "a press is the lesson learnt";
            EXPECT_FALSE(step.GetGameObject().ActiveSelf());
            EXPECT_FALSE(_overlay.Click->IsVisible());
        }
        Platform::Object::DestroyImmediate(&step.GetGameObject());
        _tutorials.HideAllImmediate();
    }
}

// The step is given time to start twice: first while the trash is still to do, then with the
// stains task current. Only the second may show it.
TEST_F(StageTutorialsTest, TheStainStepPointsAtItsStainWhileTheStainsTaskIsCurrent) {
    auto* task = _stage->GetTask(RenovationTaskType::Stains);
    ASSERT_NE(task, nullptr);
    auto& step = AddStep<Tutorial_Stain>("Stain");
    step.stain = _stain;
    Run(1.5);
    ASSERT_FALSE(task->IsCurrent()) << "the trash comes first";
    EXPECT_FALSE(step.AlreadyShown());

    // Skipping both boxes finishes the trash task without packing, and the run after it gives the
    // stage time to move on to the stains.
    for (auto* trash : _trash) trash->Skip();
    Run(1.0);
    ASSERT_TRUE(task->IsCurrent());
    EXPECT_TRUE(step.AlreadyShown());
    // The hand is bound to a fixed point in the world, not to the stain object, so its position is
    // compared with the stain's own.
    auto* hand = dynamic_cast<ClickTutorial::BindToWorldPosition*>(_overlay.Click->CurrentParams());
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Position, _stain->GetTransform().Position());
}

}  // namespace
