/*
 * Checks the combined modifier keys with and without a keyboard, and a touch control bound to the
 * second finger. Input and InputDevices keep their state in static calls shared by all tests, so
 * the fixture resets both before and after each one.
 */
#include "platform/input/InputDevices.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

class InputDevicesTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        Input::Reset();
        InputDevices::Reset();
    }
    void TearDown() override {
        Input::Reset();
        InputDevices::Reset();
        FrameLoopTest::TearDown();
    }
};

TEST_F(InputDevicesTest, CombinedModifiersTakeEitherKeyAndNoneWithoutAKeyboard) {
    // After a reset there is a keyboard and one touchscreen that takes ten touches.
    EXPECT_TRUE(InputDevices::HasKeyboard());
    ASSERT_EQ(1u, InputDevices::Touchscreens().size());
    EXPECT_EQ(10, InputDevices::Touchscreens()[0].TouchCount);
    struct Case {
        KeyCode key;
        bool (*pressed)();
    };
    const Case cases[] = {{KeyCode::LeftShift, &Keyboard::ShiftPressed}, {KeyCode::RightShift, &Keyboard::ShiftPressed},
                          {KeyCode::LeftControl, &Keyboard::CtrlPressed}, {KeyCode::RightControl, &Keyboard::CtrlPressed},
                          {KeyCode::LeftAlt, &Keyboard::AltPressed},     {KeyCode::RightAlt, &Keyboard::AltPressed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(KeyCodeName(c.key));
        EXPECT_FALSE(c.pressed());
        Input::PressKey(c.key);
        EXPECT_TRUE(c.pressed());
        // The key is still down here, so the false answer comes from the missing keyboard alone.
        InputDevices::SetKeyboardPresent(false);
        EXPECT_FALSE(c.pressed());
        InputDevices::SetKeyboardPresent(true);
        // Released so that the next case, often the other key of the same modifier, starts from
        // false.
        Input::ReleaseKey(c.key);
    }
    EXPECT_FALSE(Keyboard::ShiftPressed() || Keyboard::CtrlPressed() || Keyboard::AltPressed());
}

TEST_F(InputDevicesTest, ATapControlGoesDownAsItsFingerJoins) {
    InputAction tap("Tap", InputActionType::Button);
    InputBinding binding;
    binding.path = "<Touchscreen>/touch1/tap";
    binding.action = "Tap";
    tap.AddBinding(binding);
    int performed = 0;
    auto subscription = tap.Performed().Subscribe([&](const InputAction::Context&) { ++performed; });
    tap.Enable();
    // Controls count fingers from zero, so a lone finger 0 leaves touch1 up.
    Input::SetTouches({{0, {1, 1}}});
    RunFrames(1);
    EXPECT_EQ(0, performed);
    Input::SetTouches({{0, {1, 1}}, {1, {2, 2}}});
    RunFrames(2);
    EXPECT_EQ(1, performed) << "once while the finger stays";
    // The Ended phase lets the control go up although the finger is still listed, so its next
    // appearance is a new press and the count goes from 1 to 2.
    Input::SetTouches({{0, {1, 1}}, {1, {2, 2}, TouchPhase::Ended}});
    RunFrames(1);
    Input::SetTouches({{0, {1, 1}}, {1, {2, 2}}});
    RunFrames(1);
    EXPECT_EQ(2, performed);
}

}  // namespace
