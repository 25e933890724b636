/*
 * Checks input actions end to end: a test changes the simulated key, mouse or touch state through
 * Input, runs frames, and compares what the actions raised. A changed input raises nothing by
 * itself; enabled actions pick it up in the next frame. Trigger, Disable and an enable with the
 * initial state check can report at once, without a frame. Actions are built directly or parsed
 * from the PointerDefinition JSON, and PhaseRecorder keeps the phases in order. The parser test at
 * the end needs no frame loop.
 */
#include "platform/input/InputAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

#include "platform/input/Input.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

class InputActions : public TestSupport::FrameLoopTest {};

TEST_F(InputActions, APressOfABoundKeyPerformsTheEnabledActionOnceInTheNextFrame) {
    InputActionAsset asset("Actions");
    auto& back = asset.AddAction("BackButton", {KeyCode::Escape, KeyCode::Backspace});
    int performed = 0;
    auto subscription = back.Performed().Subscribe([&](const InputAction::Context& context) {
        EXPECT_EQ(&back, context.action);
        ++performed;
    });

    Input::PressKey(KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(0, performed) << "a new action is disabled";

    back.Enable();
    // Escape is still down from the check of the disabled action, so it is let go first to make
    // the next press a new one.
    Input::ReleaseKey(KeyCode::Escape);
    Input::PressKey(KeyCode::Escape);
    Input::PressKey(KeyCode::Backspace);
    EXPECT_EQ(0, performed) << "the press belongs to the next frame";
    // Both keys stay down for all three frames, so the count of 1 also shows that a held key does
    // not perform again.
    RunFrames(3);
    EXPECT_EQ(1, performed) << "once for the frame, however many of its keys went down";

    Input::PressKey(KeyCode::A);
    RunFrames(1);
    EXPECT_EQ(1, performed) << "an unbound key";

    // Trigger performs without a key or a frame and raises the count from 1 to 2; once the action
    // is disabled it returns false and the count stays at 2.
    EXPECT_TRUE(back.Trigger());
    back.Disable();
    EXPECT_FALSE(back.Trigger());
    EXPECT_EQ(2, performed);
    EXPECT_EQ(&back, asset.FindAction("BackButton"));
    EXPECT_EQ(nullptr, asset.FindAction("Jump"));
}

TEST_F(InputActions, TheSystemListsLiveActionsAndTheEnabledOnes) {
    // This action lives on the heap so that it can be destroyed halfway through the test while the
    // other one lives on.
    auto first = std::make_unique<InputAction>("First");
    InputAction second("Second");
    first->Enable();
    second.Enable();
    EXPECT_EQ((std::vector<InputAction*>{first.get(), &second}), InputSystem::ListEnabledActions());
    second.Disable();
    EXPECT_EQ(std::vector<InputAction*>{first.get()}, InputSystem::ListEnabledActions());
    // An enabled action that is destroyed leaves the list by itself. The disabled one is still
    // returned by Actions(), which lists live actions whatever their state.
    first.reset();
    EXPECT_TRUE(InputSystem::ListEnabledActions().empty());
    EXPECT_EQ(std::vector<InputAction*>{&second}, InputSystem::Actions());
}

TEST_F(InputActions, KeyNamesAreTheKeyCodeMembers) {
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    // The names that must fail sit next to ones that parse: F0 and F13 just outside F1 to F12,
    // "Keypad" without its digit, "escape" in the wrong case, and "AB", which only begins like a
    // letter key.
    const Case cases[] = {{"Escape", KeyCode::Escape},
                          {"A", KeyCode::A},
                          {"Z", KeyCode::Z},
                          {"Alpha7", KeyCode::Alpha7},
                          {"F1", KeyCode::F1},
                          {"F12", KeyCode::F12},
                          {"LeftShift", KeyCode::LeftShift},
                          {"PageDown", KeyCode::PageDown},
                          {"Keypad7", KeyCode::Keypad7},
                          {"KeypadEnter", KeyCode::KeypadEnter},
                          {"Keypad", std::nullopt},
                          {"escape", std::nullopt},
                          {"F13", std::nullopt},
                          {"F0", std::nullopt},
                          {"", std::nullopt},
                          {"AB", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key, ParseKeyCode(c.name));
        // A name that parses must also come back unchanged from KeyCodeName, so the two functions
        // have to agree on the spelling.
        if (c.key) {
            EXPECT_EQ(c.name, KeyCodeName(*c.key));
        }
    }
}

/// Every phase an action raised, in order.
struct PhaseRecorder {
    // One callback listens to all three events, so phases from different events land in a single
    // list in the order they were raised. It captures this, so a recorder must stay where it was
    // built and not be copied or moved.
    explicit PhaseRecorder(InputAction& action) {
        for (auto* event : {&action.Started(), &action.Performed(), &action.Canceled()})
            subscriptions.push_back(event->Subscribe([this](const InputAction::Context& context) {
                phases.push_back(context.phase);
                values.push_back(context.ReadVector2());
            }));
    }
    std::vector<InputActionPhase> phases;
    std::vector<Vector2> values;
    // Declared last and therefore destroyed first, before the vectors that the callbacks write to.
    std::vector<Subscription> subscriptions;
};

using P = InputActionPhase;

// The order of the bindings matters, because FindBinding returns a position in it: the Desktop
// group is first met at 1 and "<Mouse>/position" is at 4. Tap and Press share the left mouse
// button but differ in their interaction and initial state check. The second map has no actions,
// for the tests of switching and of lookups by map.
constexpr const char* PointerDefinition = R"({
    "name": "Pointer",
    "maps": [{
        "name": "General", "id": "{0a1b}",
        "actions": [
            {"name": "Tap", "type": "Button", "id": "tap-id", "interactions": "Tap", "initialStateCheck": false},
            {"name": "Press", "type": "Button", "id": "press-id", "interactions": "", "initialStateCheck": true},
            {"name": "Position", "type": "Value", "id": "pos-id", "expectedControlType": "Vector2", "initialStateCheck": true}
        ],
        "bindings": [
            {"path": "<Touchscreen>/touch0/press", "action": "Tap", "groups": "Touch", "id": "b1"},
            {"path": "<Mouse>/leftButton", "action": "Tap", "groups": "Mouse;Desktop", "id": "b2"},
            {"path": "<Mouse>/leftButton", "action": "Press", "groups": "Mouse", "id": "b3"},
            {"path": "<Touchscreen>/touch0/position", "action": "Position", "groups": "Touch", "id": "b4"},
            {"path": "<Mouse>/position", "action": "Position", "groups": "Mouse", "id": "b5"}
        ]
    }, {"name": "Empty", "actions": [], "bindings": []}],
    "controlSchemes": []
})";

class InputActionAssets : public TestSupport::FrameLoopTest {
protected:
    // Parsed anew for each test, with its actions disabled until the test enables them.
    std::unique_ptr<InputActionAsset> asset = InputActionAsset::FromJson(PointerDefinition);
    // Passing true makes a missing name raise, so the result can be dereferenced without a null
    // check.
    InputAction& Tap() { return *asset->FindAction("Tap", true); }
    // SetTouches takes the whole list of touches, so each call leaves exactly one finger, with id
    // 0, in the given phase.
    static void Finger(TouchPhase phase, Vector2 position = {10, 20}) { Input::SetTouches({Touch{0, position, phase}}); }
};

TEST_F(InputActionAssets, ATapPerformsOnAQuickReleaseAndCancelsWhenHeldPastTheTapTime) {
    asset->Enable();
    PhaseRecorder tap(Tap());
    struct Case {
        const char* name;
        std::function<void()> press, release;
    };
    // Both devices must give the same phases, since Tap has a binding for each of them.
    const Case cases[] = {
        {"touch", [] { Finger(TouchPhase::Began); }, [] { Finger(TouchPhase::Ended); }},
        {"mouse", [] { Input::PressMouseButton(0); }, [] { Input::ReleaseMouseButton(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tap.phases.clear();
        c.press();
        RunFrames(1);
        EXPECT_EQ(std::vector<P>{P::Started}, tap.phases);
        // Held for 100 ms, which is within the default tap time, so the release performs.
        Advance(100);
        c.release();
        RunFrames(1);
        EXPECT_EQ((std::vector<P>{P::Started, P::Performed}), tap.phases);
        EXPECT_EQ(P::Waiting, Tap().Phase());

        tap.phases.clear();
        c.press();
        RunFrames(1);
        // 250 ms is past the default tap time. The cancel comes while the button is still down and
        // without a further RunFrames, so time passing is enough to end the tap.
        Advance(250);
        EXPECT_EQ((std::vector<P>{P::Started, P::Canceled}), tap.phases) << "held too long: cancelled while held";
        c.release();
        RunFrames(2);
        EXPECT_EQ((std::vector<P>{P::Started, P::Canceled}), tap.phases) << "the late release performs nothing";
    }

    tap.phases.clear();
    // The button is already up again when the frame polls, so an action that looked only at the
    // held state would miss this click. Both phases are raised in the one frame.
    Input::PressMouseButton(0);
    Input::ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_EQ((std::vector<P>{P::Started, P::Performed}), tap.phases) << "a click between two frames still taps";
}

TEST_F(InputActionAssets, ATapMayNameItsOwnLongestPress) {
    InputActionMap map("Map");
    // The duration is in seconds while Advance counts milliseconds. The 300 ms below would be too
    // long for a default tap, which is cancelled at 250 ms in the test above, so a pass shows that
    // the action's own limit is used.
    auto& slowTap = map.AddAction("SlowTap", InputActionType::Button, "Button", "Tap(duration=0.5)");
    map.AddBinding({.path = "<Mouse>/leftButton", .action = "SlowTap"});
    map.Enable();
    PhaseRecorder recorder(slowTap);
    Input::PressMouseButton(0);
    RunFrames(1);
    Advance(300);
    Input::ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_EQ((std::vector<P>{P::Started, P::Performed}), recorder.phases) << "0.3 s is within its 0.5 s";
}

TEST_F(InputActionAssets, AValueFollowsTheLastMovedControlAndTheInitialStateCheckReadsItOnEnable) {
    auto& position = *asset->FindAction("General/Position", true);
    // Has to be listening before the map is enabled, because the first report is raised inside
    // Enable.
    PhaseRecorder recorder(position);
    Input::SetMousePosition({300, 400});
    asset->Enable();
    EXPECT_EQ((std::vector<P>{P::Started, P::Performed}), recorder.phases) << "reported as the map is enabled";
    EXPECT_EQ(Vector2(300, 400), position.ReadVector2());

    // The mouse still stands at (300, 400); the value switches to the finger because that control
    // changed last.
    Finger(TouchPhase::Began, {5, 6});
    RunFrames(1);
    EXPECT_EQ(Vector2(5, 6), position.ReadVector2()) << "the finger moved last";
    Input::SetTouches({});
    RunFrames(1);
    EXPECT_EQ(Vector2(5, 6), position.ReadVector2()) << "a lifted finger stays where it was";
    Input::SetMousePosition({7, 8});
    RunFrames(1);
    EXPECT_EQ(Vector2(7, 8), position.ReadVector2());
    // Enabling gives Started and Performed, then the finger and the last mouse move give one
    // Performed each. Lifting the finger added nothing, which is why there are four phases and not
    // five.
    EXPECT_EQ((std::vector<P>{P::Started, P::Performed, P::Performed, P::Performed}), recorder.phases);

    auto& press = *asset->FindAction("press-id", true);
    // Press has to be off while the button goes down. The frame that follows uses up the press
    // itself, so only the initial state check can notice the held button when the action is
    // enabled.
    asset->Disable();
    Input::PressMouseButton(0);
    RunFrames(1);
    PhaseRecorder pressRecorder(press);
    press.Enable();
    EXPECT_EQ((std::vector<P>{P::Started, P::Performed}), pressRecorder.phases) << "a button held as it is enabled";
    // Tap is bound to the same held button, but its definition turns the initial state check off,
    // so it waits for a new press.
    Tap().Enable();
    RunFrames(1);
    EXPECT_EQ(P::Waiting, Tap().Phase()) << "without the check a held button does not start";
    press.Disable();
    EXPECT_EQ((std::vector<P>{P::Started, P::Performed, P::Canceled}), pressRecorder.phases)
        << "disabling ends what is in progress";
}

TEST_F(InputActionAssets, MapsSwitchTogetherAndLookupsFindByNameOrIdOrRaise) {
    EXPECT_FALSE(asset->enabled());
    // Map names match without regard to case; the definition spells this one "General".
    auto& general = *asset->FindActionMap("general");
    auto& empty = *asset->FindActionMap("Empty");
    general.Enable();
    EXPECT_TRUE(general.enabled());
    EXPECT_FALSE(empty.enabled());
    empty.Enable();
    EXPECT_TRUE(empty.enabled()) << "a map without actions follows its switch";
    // A map with actions counts as enabled only while all of them are, so switching a single one
    // off turns the answer to false.
    general.FindAction("Tap")->Disable();
    EXPECT_FALSE(general.enabled()) << "one action off";
    asset->Disable();
    EXPECT_FALSE(general.enabled());
    EXPECT_FALSE(empty.enabled());
    EXPECT_TRUE(InputSystem::ListEnabledActions().empty());

    EXPECT_EQ(&general, asset->FindActionMap("0a1b")) << "ids match without their braces";
    EXPECT_EQ(&Tap(), asset->FindAction("TAP"));
    EXPECT_EQ(&Tap(), asset->FindAction("tap-id"));
    // With a map name in front only that map is searched, so Tap is not found here although
    // General has it.
    EXPECT_EQ(nullptr, asset->FindAction("Empty/Tap"));
    EXPECT_EQ(nullptr, asset->FindAction("Jump"));
    // The second argument turns the null result for an unknown name into an exception.
    EXPECT_THROW(asset->FindAction("Jump", true), ArgumentException);
    EXPECT_THROW(asset->FindActionMap("UI", true), ArgumentException);
    EXPECT_THROW(general.FindAction("Jump", true), ArgumentException);
    EXPECT_TRUE(asset->Contains(&Tap()));
    InputAction loose("Loose");
    EXPECT_FALSE(asset->Contains(&loose));

    EXPECT_EQ(5u, asset->bindings().size());
    InputAction* found = nullptr;
    InputBinding byPath;
    byPath.path = "<Mouse>/position";
    EXPECT_EQ(4, asset->FindBinding(byPath, found));
    EXPECT_EQ(asset->FindAction("Position"), found);
    // A binding may list several groups separated by semicolons, and the mask matches any one of
    // them: "Mouse;Desktop" at position 1 is the first with Desktop.
    EXPECT_EQ(1, asset->FindBinding(InputBinding::MaskByGroup("Desktop"), found));
    EXPECT_EQ(&Tap(), found);
    // A miss returns -1 and also clears the out parameter, which still held Tap from the search
    // before.
    EXPECT_EQ(-1, asset->FindBinding(InputBinding::MaskByGroup("Gamepad"), found));
    EXPECT_EQ(nullptr, found);
}

TEST_F(InputActionAssets, TheBindingMaskAndTheDeviceFilterLimitWhatIsRead) {
    asset->Enable();
    PhaseRecorder tap(Tap());
    struct Case {
        const char* name;
        std::function<void()> restrict;
        bool mouseTaps, touchTaps;
    };
    const Case cases[] = {
        {"no filter", [&] {}, true, true},
        {"mask Touch", [&] { asset->SetBindingMask(InputBinding::MaskByGroup("Touch")); }, false, true},
        {"devices Mouse", [&] { asset->SetDevices(std::vector<std::string>{"Mouse"}); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both limits are lifted before each case. Otherwise the Touch mask would still apply in
        // the Mouse devices case, and together they would leave Tap no binding to read.
        asset->SetBindingMask(std::nullopt);
        asset->SetDevices(std::nullopt);
        c.restrict();
        tap.phases.clear();
        Input::PressMouseButton(0);
        Input::ReleaseMouseButton(0);
        RunFrames(1);
        EXPECT_EQ(c.mouseTaps, !tap.phases.empty()) << "mouse";
        tap.phases.clear();
        // The finger needs a frame for each phase, because the second SetTouches replaces the
        // first.
        Finger(TouchPhase::Began);
        RunFrames(1);
        Finger(TouchPhase::Ended);
        RunFrames(1);
        EXPECT_EQ(c.touchTaps, !tap.phases.empty()) << "touch";
    }
}

TEST(InputActionDefinitions, TextThatIsNoDefinitionRaisesAFormatError) {
    // Broken syntax and well-formed JSON with wrong content raise the same exception: a root that
    // is no object, maps that are no array, an unknown action type, and a binding to an action its
    // map does not have.
    const char* cases[] = {
        "not json",
        "[]",
        R"({"maps": {"name": "General"}})",
        R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Stick"}]}]})",
        R"({"maps": [{"name": "M", "actions": [], "bindings": [{"path": "<Mouse>/position", "action": "Missing"}]}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(InputActionAsset::FromJson(text), FormatException);
    }
}

}  // namespace
