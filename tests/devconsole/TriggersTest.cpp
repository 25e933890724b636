// The console's triggers: the hot key, the multi-finger tap and the movable overlay button.
#include <gtest/gtest.h>

#include <algorithm>

#include "DevConsoleTestSupport.h"
#include "devconsole/host/ConsoleStateData.h"
#include "devconsole/host/HotKeyTrigger.h"
#include "devconsole/host/MultipleTapTrigger.h"
#include "devconsole/host/OverlayButtonTrigger.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/input/Input.h"
#include "platform/input/InputDevices.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Platform::Input;
using Platform::KeyCode;
using Platform::Vector2;
using Vornis::DevConsole::HotKeyTrigger;
using Vornis::DevConsole::KeyModifiers;
using Vornis::DevConsole::MultipleTapTrigger;
using Vornis::DevConsole::OverlayButtonTrigger;

/// Counts its toggles; needs no designer.
class FakeConsole : public Vornis::DevConsole::IDevConsole {
public:
    bool IsOpen() const override { return open; }
    // Counts every call, even when already open, so a trigger that fires twice shows up in the
    // numbers.
    void Open() override {
        open = true;
        ++opened;
    }
    void Close() override {
        open = false;
        ++closed;
    }
    bool open = false;
    int opened = 0, closed = 0;
};

// The dashboard and overlay throw, so a trigger that reaches for them while binding fails its
// test. Pages and initialise actions are silently dropped.
class NoDesigner : public Vornis::DevConsole::IDevConsoleDesigner {
public:
    Vornis::DevConsole::IConsoleDashboardDesigner& Dashboard() override { throw Platform::InvalidOperationException("no designer"); }
    Vornis::DevConsole::IConsoleOverlayDesigner& Overlay() override { throw Platform::InvalidOperationException("no designer"); }
    void AddPage(Vornis::DevConsole::IConsolePage&) override {}
    void AddInitializeAction(InitializeAction) override {}
};

class TriggersTest : public ConsoleTests::ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Input::Reset();
        // The overlay button stores its position and visibility here, and values left by an
        // earlier test would override the defaults.
        Platform::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        Input::Reset();
        ConsoleTest::TearDown();
    }
    /// Holds the keys for a few frames, then lets them all go.
    void Hold(std::initializer_list<KeyCode> keys) {
        // All keys go down before the first frame runs, so a modifier and its key are seen
        // together.
        for (auto key : keys) Input::PressKey(key);
        RunFrames(3);
        // The frame after the release lets the triggers see the keys up, so that the next Hold
        // counts as a new press.
        for (auto key : keys) Input::ReleaseKey(key);
        RunFrames(1);
    }

    FakeConsole console;
    NoDesigner designer;
};

TEST_F(TriggersTest, AHotKeyTogglesOncePerPressWhenItsModifiersAreHeld) {
    HotKeyTrigger trigger(KeyCode::D, KeyModifiers::Ctrl);
    trigger.BindToDevConsole(designer, console);
    Hold({KeyCode::LeftControl, KeyCode::D});
    EXPECT_EQ(1, console.opened) << "held for three frames, toggled once";
    Hold({KeyCode::D});
    EXPECT_EQ(0, console.closed) << "D alone does nothing";
    // The right Ctrl key satisfies the Ctrl modifier just as the left one does, and the extra Alt
    // does not block the press.
    Hold({KeyCode::RightControl, KeyCode::LeftAlt, KeyCode::D});
    EXPECT_EQ(1, console.closed) << "other modifiers are not checked";

    // D held first, Ctrl later: the press already counted without its modifier.
    Input::PressKey(KeyCode::D);
    RunFrames(1);
    Input::PressKey(KeyCode::LeftControl);
    RunFrames(2);
    Input::ReleaseKey(KeyCode::D);
    RunFrames(1);
    EXPECT_EQ(1, console.opened);
    // Ctrl has stayed down since the earlier step, so only the new press of D can cause this
    // toggle.
    Input::PressKey(KeyCode::D);
    RunFrames(1);
    EXPECT_EQ(2, console.opened) << "pressed again with Ctrl still held";
}

TEST_F(TriggersTest, AHotKeyWithoutAKeyboardOrOnAnUnsupportedKeyNeverFires) {
    Platform::ConsoleCapture capture;
    // Must come before the trigger is built and bound, because the missing keyboard has a lasting
    // effect on it.
    Platform::InputDevices::SetKeyboardPresent(false);
    HotKeyTrigger noKeyboard(KeyCode::D, KeyModifiers::None);
    noKeyboard.BindToDevConsole(designer, console);
    EXPECT_FALSE(noKeyboard.Handler()->Control());
    Platform::InputDevices::SetKeyboardPresent(true);
    Hold({KeyCode::D});
    EXPECT_EQ(0, console.opened) << "a keyboard plugged in later changes nothing";

    HotKeyTrigger unsupported(KeyCode::BackQuote, KeyModifiers::None);
    unsupported.BindToDevConsole(designer, console);
    Hold({KeyCode::BackQuote});
    EXPECT_EQ(0, console.opened);
    // Counted once although the key was then held for several frames, so the warning is not
    // repeated per frame.
    EXPECT_EQ(1u, capture.Count("Failed to handle key 'BackQuote'. Not implemented."));

    HotKeyTrigger keypad(KeyCode::KeypadEnter, KeyModifiers::Shift);
    keypad.BindToDevConsole(designer, console);
    // The two earlier triggers are still bound to the same console, so a total of one opening also
    // shows that they stayed silent.
    Hold({KeyCode::RightShift, KeyCode::KeypadEnter});
    EXPECT_EQ(1, console.opened);
}

TEST_F(TriggersTest, ATapOfTheLastRequiredFingerTogglesTheConsole) {
    // One finger is rejected, as the gesture needs several.
    EXPECT_THROW(MultipleTapTrigger(1), Platform::ArgumentException);
    MultipleTapTrigger trigger(3);
    ASSERT_NE(nullptr, trigger.Action());
    EXPECT_EQ("MultipleTapTrigger_3", trigger.Action()->Name());
    ASSERT_EQ(1u, trigger.Action()->Bindings().size());
    // Touches are numbered from 0, so the third finger is touch2. A tap by it implies that the
    // other two are already down.
    EXPECT_EQ("<Touchscreen>/touch2/tap", trigger.Action()->Bindings()[0].path);
    trigger.BindToDevConsole(designer, console);

    Input::SetTouches({{0, {10, 10}}, {1, {20, 20}}});
    RunFrames(2);
    EXPECT_EQ(0, console.opened) << "two fingers are not enough";
    Input::SetTouches({{0, {10, 10}}, {1, {20, 20}}, {2, {30, 30}}});
    RunFrames(2);
    EXPECT_EQ(1, console.opened);
    // All fingers have to lift before the gesture can be made again; the second one then closes
    // the console.
    Input::SetTouches({});
    RunFrames(1);
    Input::SetTouches({{0, {10, 10}}, {1, {20, 20}}, {2, {30, 30}}});
    RunFrames(1);
    EXPECT_EQ(1, console.closed);
}

TEST_F(TriggersTest, AScreenThatCannotDoTheGestureWarnsAndNeverFires) {
    struct Case {
        const char* name;
        std::vector<Platform::TouchscreenDevice> screens;
        const char* warning;
    };
    // The second case has a touchscreen that handles 2 touches, one fewer than the trigger asks
    // for.
    const Case cases[] = {
        {"no touchscreen", {}, "Touchscreen is not supported."},
        {"too few touches", {{2}}, "Touchscreen doesn't support 3 fingers."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that each case counts only its own warning.
        Platform::ConsoleCapture capture;
        Platform::InputDevices::SetTouchscreens(c.screens);
        MultipleTapTrigger trigger(3);
        EXPECT_EQ(nullptr, trigger.Action());
        EXPECT_EQ(1u, capture.Count(c.warning));
        // Binding has to cope with the missing action without throwing.
        trigger.BindToDevConsole(designer, console);
    }
}

/// The overlay button on a console's overlay of 1080 x 1920.
class OverlayButtonTest : public TriggersTest {
protected:
    // Makes the given trigger the console's only one, and returns the view that exists once Init
    // has bound it. A second call destroys the previous console, so references to the earlier view
    // must not be used afterwards.
    Vornis::DevConsole::OverlayButtonTriggerView& Start(std::shared_ptr<OverlayButtonTrigger> trigger) {
        auto config = std::make_shared<Vornis::DevConsole::DevConsoleConfig>();
        config->consoleTriggers.push_back(trigger);
        realConsole = std::make_unique<ConsoleTests::RecordingConsole>();
        realConsole->Init(*config);
        return *trigger->View();
    }
    static Platform::PointerEventData At(Vector2 position) {
        Platform::PointerEventData data;
        data.Position = position;
        return data;
    }
    /// The event system's order for a press that moves: down, begin, drag, end, up, click.
    void Drag(Vornis::DevConsole::OverlayButtonTriggerView& view, Vector2 from, Vector2 to) {
        auto& movable = *view._movableObject.Get();
        auto data = At(from);
        view.OnPointerDown(data);
        movable.OnBeginDrag(data);
        data = At(to);
        movable.OnDrag(data);
        // Clears the flag so that the handlers after the move receive the event as unused.
        data.Used = false;
        movable.OnEndDrag(data);
        view.OnPointerUp(data);
        view.OnPointerClick(data);
    }
    // A press without any movement: the movable object gets no calls, which is what separates this
    // from Drag. The button grows to 1.1 while held and returns to 1 on release.
    void Tap(Vornis::DevConsole::OverlayButtonTriggerView& view) {
        auto data = At({0, 0});
        view.OnPointerDown(data);
        EXPECT_FLOAT_EQ(1.1f, view.GetTransform().LocalScale().x);
        data.Used = false;
        view.OnPointerUp(data);
        EXPECT_FLOAT_EQ(1.0f, view.GetTransform().LocalScale().x);
        view.OnPointerClick(data);
    }

    std::unique_ptr<ConsoleTests::RecordingConsole> realConsole;
};

TEST_F(OverlayButtonTest, TheDefaultPlaceIsMeasuredFromItsAnchorAndADragIsKeptButOpensNothing) {
    auto trigger = std::make_shared<OverlayButtonTrigger>();
    // Positions are measured from the overlay's centre. Anchor (1, 0) is the bottom right corner,
    // (540, -960) on a 1080 x 1920 overlay, and adding (-100, 300) gives (440, -660).
    trigger->SetDefaultPosition({-100, 300}, {1, 0});
    auto& view = Start(trigger);
    ASSERT_EQ(Vector2(1080, 1920), view.RectTransform().ParentSize());
    EXPECT_EQ(Vector2(440, -660), view.Position());
    EXPECT_TRUE(view.Visible());

    // The pointer travels (80, 660), which would put the button at (520, 0). It ends at x = 490,
    // 50 short of the right edge at 540.
    Drag(view, {0, 0}, {80, 660});
    EXPECT_EQ(Vector2(490, 0), view.Position()) << "pushed back inside the overlay";
    EXPECT_FALSE(realConsole->IsOpen()) << "a drag opens nothing";
    // The stored value is the corrected 490, not the 520 that the pointer asked for.
    EXPECT_FLOAT_EQ(490, Platform::PlayerPrefs::GetFloat("Vornis.DevConsole.OverlayButtonTrigger.Position.x"));
    EXPECT_FLOAT_EQ(0, Platform::PlayerPrefs::GetFloat("Vornis.DevConsole.OverlayButtonTrigger.Position.y"));

    Tap(view);
    EXPECT_TRUE(realConsole->IsOpen()) << "a tap opens";
    Tap(view);
    EXPECT_TRUE(realConsole->IsOpen()) << "the button only opens";
}

TEST_F(OverlayButtonTest, TheStoredPlaceAndVisibilityWinOverTheDefaultsAndTheToolbarToggleSwitchesIt) {
    // Written before Start, because the stored place is applied while the button is set up.
    Vornis::DevConsole::ConsoleStateData::SetVector2(OverlayButtonTrigger::PositionKey, Vector2(-200, 100));
    auto trigger = std::make_shared<OverlayButtonTrigger>();
    auto& view = Start(trigger);
    EXPECT_EQ(Vector2(-200, 100), view.Position());
    auto* toggle = view.ToolbarToggle();
    ASSERT_NE(nullptr, toggle);
    EXPECT_EQ("Button", toggle->TopText());
    EXPECT_TRUE(toggle->Value());
    realConsole->Open();
    ASSERT_TRUE(toggle->_button.Get()->Press()) << "the toolbar shows with the dashboard";
    EXPECT_FALSE(view.Visible());
    // The fallback is true, so reading false proves that the toggle really stored the value.
    EXPECT_FALSE(Vornis::DevConsole::ConsoleStateData::GetBool(OverlayButtonTrigger::OverlayVisibleKey, true));

    // Preferences are cleared only in SetUp, so the hidden state survives into this second
    // console. The first console is destroyed here, and with it the use of view and toggle ends.
    auto hidden = std::make_shared<OverlayButtonTrigger>();
    auto& next = Start(hidden);
    EXPECT_FALSE(next.Visible()) << "the next start keeps it hidden";
    EXPECT_FALSE(next.ToolbarToggle()->Value());
}

}  // namespace
