// The gameplay input actions: the embedded map, the callback registry, and what touches, the
// mouse and keys do to the actions when played frame by frame.
#include "game/input/GameplayInputActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::GameplayInputActions;
using Game::InputContext;
using Platform::InputActionPhase;
using Platform::InputActionType;
using Platform::InputScript;
using Platform::KeyCode;
using Platform::TouchPhase;
using Platform::Vector2;

// Checks the input action wrapper in three ways: the actions and bindings it is built with, its
// list of callback receivers, and live play with mouse, touch and key input. In the live tests
// input is set or scripted first, RunFrames carries it to the actions, and the test then reads an
// action's value or phase, or the calls that Recorder noted. The Touch map or the whole object is
// enabled before those readings, and one test delays that on purpose to see what an action reads
// when it is enabled late.
class GameplayInputActionsTest : public TestSupport::FrameLoopTest {};

/// Notes "<action>.<phase>" for every call.
class Recorder : public Game::ITouchActions {
public:
    void OnFirstFingerPos(const InputContext& c) override { Note(c); }
    void OnSecondFingerPos(const InputContext& c) override { Note(c); }
    void OnFirstFingerContact(const InputContext& c) override { Note(c); }
    void OnSecondFingerContact(const InputContext& c) override { Note(c); }
    void OnSpacePressed(const InputContext& c) override { Note(c); }
    void OnEscapePressed(const InputContext& c) override { Note(c); }
    void OnPressed1(const InputContext& c) override { Note(c); }
    void OnPressed2(const InputContext& c) override { Note(c); }
    void OnPressed3(const InputContext& c) override { Note(c); }
    void OnPressed4(const InputContext& c) override { Note(c); }
    void OnPressed5(const InputContext& c) override { Note(c); }
    std::vector<std::string> calls;

private:
    // Turns a call into one string, so a whole sequence can be compared as a list: a performed
    // SpacePressed becomes "SpacePressed.performed". The phase's numeric value picks the word, so
    // the array has to keep the order of InputActionPhase and cover each value that can arrive.
    void Note(const InputContext& c) {
        static const char* phases[] = {"disabled", "waiting", "started", "performed", "canceled"};
        calls.push_back(c.action->Name() + "." + phases[static_cast<int>(c.phase)]);
    }
};

// Three tables are walked by index, so their order is part of the check: a moved action or binding
// fails even when its contents are right.
TEST_F(GameplayInputActionsTest, TheEmbeddedMapHoldsItsActionsAndBindingsInOrder) {
    GameplayInputActions actions;
    EXPECT_EQ("GameplayInputActions", actions.asset().Name());
    EXPECT_TRUE(actions.controlSchemes().empty());
    ASSERT_EQ(1u, actions.asset().ActionMaps().size());
    auto& map = actions.Touch().Get();
    EXPECT_EQ("Touch", map.Name());
    EXPECT_EQ("b4063cb9-a3e8-4cc2-a35f-6b82d5abfa02", map.Id());

    struct Action {
        const char* name;
        InputActionType type;
        const char* control;
        const char* interactions;
        // True for the two position actions alone. It lets them pick up a pointer that is already
        // resting somewhere when they are enabled.
        bool initialStateCheck;
        const char* id;
    };
    const Action expected[] = {
        {"FirstFingerPos", InputActionType::Value, "Vector2", "", true, "3313513a-ab2e-43ae-91e9-0c802a799f8b"},
        {"SecondFingerPos", InputActionType::Value, "Vector2", "", true, "34f941c4-2def-41d0-8ce1-25e5bde3cbc8"},
        {"FirstFingerContact", InputActionType::Button, "Button", "Press", false, "9af6d516-afd0-4359-b602-89b240bba448"},
        {"SecondFingerContact", InputActionType::Button, "Button", "Press", false, "f695c450-4310-48aa-bfa9-2bd173be444e"},
        {"SpacePressed", InputActionType::Button, "Button", "", false, "d85f8395-6b5a-441d-9276-987563c34acc"},
        {"EscapePressed", InputActionType::Button, "Button", "", false, "faef62fa-98bb-44d7-9311-fb9ae9924a1f"},
        {"Pressed1", InputActionType::Button, "", "", false, "0ac3ca81-3c35-4bcd-a937-53b4303eccc1"},
        {"Pressed2", InputActionType::Button, "Button", "", false, "038a4dae-628f-4e0e-af64-624f12f93864"},
        {"Pressed3", InputActionType::Button, "", "", false, "66c28124-c71c-4945-a425-63e7e8c98133"},
        {"Pressed4", InputActionType::Button, "", "", false, "53da5a6e-de1a-4b35-84c6-80d7eb1dbe7c"},
        {"Pressed5", InputActionType::Button, "", "", false, "75920da1-869a-4cab-9714-194912714ba6"},
    };
    // An assert rather than an expect, since the loop below indexes the map by the table's length
    // and must not run when the two differ.
    ASSERT_EQ(std::size(expected), map.Actions().size());
    const auto touch = actions.Touch();
    // Needs one getter for each expected row, in the same order, because the loop uses the same
    // index for both.
    Platform::InputAction* getters[] = {&touch.FirstFingerPos(), &touch.SecondFingerPos(), &touch.FirstFingerContact(),
                                        &touch.SecondFingerContact(), &touch.SpacePressed(), &touch.EscapePressed(),
                                        &touch.Pressed1(), &touch.Pressed2(), &touch.Pressed3(), &touch.Pressed4(), &touch.Pressed5()};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        const auto& action = *map.Actions()[i];
        // Compares addresses: a getter must hand out the very action the map holds, not an equal
        // one.
        EXPECT_EQ(&action, getters[i]);
        EXPECT_EQ(e.name, action.Name());
        EXPECT_EQ(e.type, action.Type());
        EXPECT_EQ(e.control, action.ExpectedControlType());
        EXPECT_EQ(e.interactions, action.Interactions());
        EXPECT_EQ(e.initialStateCheck, action.InitialStateCheck());
        EXPECT_EQ(e.id, action.Id());
    }

    // Bindings are matched in the order of the asset, which is not the order of the actions:
    // SecondFingerContact comes before FirstFingerContact, and EscapePressed sits between Pressed3
    // and Pressed4.
    struct Binding {
        const char* path;
        const char* action;
        const char* interactions;
        const char* id;
    };
    // Fifteen rows for eleven actions: the four finger actions have two bindings each, which makes
    // 8, and the seven key actions have one each. The key rows carry "Press" on the binding, while
    // the finger contacts carry it on the action, so their rows here are empty.
    const Binding bindings[] = {
        {"<Touchscreen>/touch0/position", "FirstFingerPos", "", "71cc7d99-139e-410f-9ffa-ee68554f061c"},
        {"<Mouse>/position", "FirstFingerPos", "", "9c02fbcf-080b-4cfa-a5a8-5672332e03fd"},
        {"<Touchscreen>/touch1/position", "SecondFingerPos", "", "a4620739-f162-4717-81b5-4003a15695fd"},
        {"<Mouse>/position", "SecondFingerPos", "", "fec6281b-04c5-40f7-9f3c-a3f71d49f3ed"},
        {"<Touchscreen>/touch1/press", "SecondFingerContact", "", "bd75d97b-f363-436e-89fc-e100e839a5c7"},
        {"<Keyboard>/z", "SecondFingerContact", "", "fecb6932-c6ec-4988-a511-d2732e2aab0f"},
        {"<Touchscreen>/touch0/press", "FirstFingerContact", "", "86100288-c10a-4261-a87e-e0596d236f70"},
        {"<Mouse>/leftButton", "FirstFingerContact", "", "73b69b68-f8b5-4472-b73f-5c58a5346161"},
        {"<Keyboard>/space", "SpacePressed", "Press", "ddf09190-3935-4007-a784-ee98df5c4c34"},
        {"<Keyboard>/1", "Pressed1", "Press", "55aa0696-7741-4022-a149-76d7d2ac0131"},
        {"<Keyboard>/2", "Pressed2", "Press", "2b0f53b8-6809-45d9-a24b-cc425536832f"},
        {"<Keyboard>/3", "Pressed3", "Press", "e3d37551-6879-4ed7-9701-2b31b1fa0211"},
        {"<Keyboard>/escape", "EscapePressed", "Press", "f1bea50c-5448-4e02-87a3-eb5901ddf8e9"},
        {"<Keyboard>/4", "Pressed4", "Press", "c3b86e8b-24a4-4a1a-af46-b2c480671774"},
        {"<Keyboard>/5", "Pressed5", "Press", "d6733beb-122c-443d-98e9-0867c2acc736"},
    };
    const auto all = actions.bindings();
    ASSERT_EQ(std::size(bindings), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(bindings[i].id);
        EXPECT_EQ(bindings[i].path, all[i].path);
        EXPECT_EQ(bindings[i].action, all[i].action);
        EXPECT_EQ(bindings[i].interactions, all[i].interactions);
        EXPECT_EQ(bindings[i].id, all[i].id);
        // These fields are the same for each binding, so they are checked here instead of taking
        // columns in the table.
        EXPECT_TRUE(all[i].name.empty() && all[i].processors.empty() && all[i].groups.empty());
        EXPECT_FALSE(all[i].isComposite || all[i].isPartOfComposite);
    }
    // An action is looked up by its id here, and the result must be the same object the getter
    // returns.
    EXPECT_EQ(&touch.Pressed2(), actions.FindAction("038a4dae-628f-4e0e-af64-624f12f93864"));
    EXPECT_TRUE(actions.Contains(&touch.SpacePressed()));
}

TEST_F(GameplayInputActionsTest, ReceiversRegisterOnceAndLeaveAsTheyAreRemoved) {
    GameplayInputActions actions;
    const auto touch = actions.Touch();
    touch.Enable();
    Recorder a, b;
    // Press and release get a frame each, so one call takes an action through started, performed
    // and canceled.
    const auto press = [&] {
        Platform::Input::PressKey(KeyCode::Space);
        RunFrames(1);
        Platform::Input::ReleaseKey(KeyCode::Space);
        RunFrames(1);
    };
    // Of these three calls only the first changes the list: a repeated receiver and a null one are
    // both ignored.
    touch.AddCallbacks(&a);
    touch.AddCallbacks(&a);
    touch.AddCallbacks(nullptr);
    EXPECT_EQ(1u, actions.TouchCallbackReceivers().size());
    press();
    // The exact list matters: a second subscription from the repeated add would show up as doubled
    // entries.
    EXPECT_EQ((std::vector<std::string>{"SpacePressed.started", "SpacePressed.performed", "SpacePressed.canceled"}), a.calls)
        << "subscribed once, to all three phases";

    touch.RemoveCallbacks(&b);
    EXPECT_EQ(1u, actions.TouchCallbackReceivers().size()) << "never added: nothing changes";
    // Unhooks the callbacks but leaves the receiver listed, unlike RemoveCallbacks, which also
    // takes it off the list.
    touch.UnregisterCallbacks(&a);
    a.calls.clear();
    press();
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(1u, actions.TouchCallbackReceivers().size()) << "unregistering keeps the list";

    touch.AddCallbacks(&b);
    // The list holds a and b at this point. Setting replaces both with a alone and hooks a up
    // again after the unregistering above, so the next press gives it three calls, not none and
    // not six.
    touch.SetCallbacks(&a);
    ASSERT_EQ(1u, actions.TouchCallbackReceivers().size());
    EXPECT_EQ(&a, actions.TouchCallbackReceivers().front());
    press();
    EXPECT_EQ(3u, a.calls.size());
    EXPECT_TRUE(b.calls.empty());
    touch.RemoveCallbacks(&a);
    EXPECT_TRUE(actions.TouchCallbackReceivers().empty());
}

TEST_F(GameplayInputActionsTest, WithAMouseOnlyBothFingersFollowThePointerAndZStandsForTheSecond) {
    GameplayInputActions actions;
    const auto touch = actions.Touch();
    InputScript script;
    // Four frames: the mouse rests at (100, 200), the button goes down, the mouse moves while Z
    // goes down, and then both are released. Each RunFrames(1) below plays one of them.
    script.MouseTo({100, 200}).Next().PressMouse().Next().MouseTo({150, 220}).PressKey(KeyCode::Z).Next().ReleaseKey(KeyCode::Z).ReleaseMouse();
    script.Play();
    // Plays the first mouse position while the map is still disabled, so the actions cannot have
    // seen it as a change.
    RunFrames(1);
    touch.Enable();
    // No frame runs between Enable and this read, so the value can come only from the check made
    // on enabling.
    EXPECT_TRUE(Vector2(100, 200) == touch.FirstFingerPos().ReadVector2()) << "the initial state check";
    EXPECT_TRUE(Vector2(100, 200) == touch.SecondFingerPos().ReadVector2());
    RunFrames(1);
    EXPECT_EQ(InputActionPhase::Performed, touch.FirstFingerContact().Phase());
    // The mouse button drives the first contact only. The second waits for Z, although both
    // positions follow the same pointer.
    EXPECT_FALSE(touch.SecondFingerContact().IsPressed());
    RunFrames(1);
    EXPECT_TRUE(Vector2(150, 220) == touch.FirstFingerPos().ReadVector2());
    EXPECT_TRUE(Vector2(150, 220) == touch.SecondFingerPos().ReadVector2());
    EXPECT_TRUE(touch.SecondFingerContact().IsPressed());
    RunFrames(1);
    EXPECT_FALSE(touch.SecondFingerContact().IsPressed());
    EXPECT_FALSE(touch.FirstFingerContact().IsPressed());
    EXPECT_TRUE(script.Finished());
}

TEST_F(GameplayInputActionsTest, TwoFingersAndTheNumberKeysReachTheirActions) {
    GameplayInputActions actions;
    const auto touch = actions.Touch();
    actions.Enable();
    Recorder recorder;
    touch.AddCallbacks(&recorder);
    InputScript script;
    // Finger 0 rests at (10, 10) for all three frames while finger 1 lands, moves 20 pixels and
    // lifts. The number and escape keys go down in the frame of the lift, so touch and keyboard
    // are handled together.
    script.Touch({{0, {10, 10}, TouchPhase::Began}, {1, {300, 40}, TouchPhase::Began}})
        .Next()
        .Touch({{0, {10, 10}, TouchPhase::Stationary}, {1, {320, 40}, TouchPhase::Moved}})
        .Next()
        .Touch({{0, {10, 10}, TouchPhase::Stationary}, {1, {320, 40}, TouchPhase::Ended}})
        .PressKey(KeyCode::Alpha3)
        .PressKey(KeyCode::Escape);
    script.Play();
    RunFrames(1);
    EXPECT_TRUE(touch.SecondFingerContact().IsPressed());
    EXPECT_TRUE(Vector2(300, 40) == touch.SecondFingerPos().ReadVector2());
    RunFrames(1);
    EXPECT_TRUE(Vector2(320, 40) == touch.SecondFingerPos().ReadVector2());
    RunFrames(1);
    EXPECT_FALSE(touch.SecondFingerContact().IsPressed());
    // Lifting finger 1 must not release finger 0, which is still stationary on the screen.
    EXPECT_TRUE(touch.FirstFingerContact().IsPressed());
    // Looks for an exact entry anywhere in the list, so neither order nor repeats matter here.
    const auto has = [&](const std::string& call) { return std::find(recorder.calls.begin(), recorder.calls.end(), call) != recorder.calls.end(); };
    EXPECT_TRUE(has("Pressed3.performed"));
    EXPECT_TRUE(has("EscapePressed.performed"));
    EXPECT_TRUE(has("SecondFingerContact.canceled"));
    EXPECT_FALSE(has("Pressed1.performed"));
}

TEST_F(GameplayInputActionsTest, DisposeDropsTheAsset) {
    GameplayInputActions actions;
    Recorder recorder;
    actions.Touch().AddCallbacks(&recorder);
    // Counts the actions of the whole input system, which may include others, so the test compares
    // the difference and not a fixed total.
    const auto before = Platform::InputSystem::Actions().size();
    actions.Dispose();
    // Eleven is the number of actions in the Touch map. Adding an action to the map means changing
    // this number along with the tables above.
    EXPECT_EQ(before - 11, Platform::InputSystem::Actions().size());
    EXPECT_TRUE(actions.TouchCallbackReceivers().empty());
}

}  // namespace
