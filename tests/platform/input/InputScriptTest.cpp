// The scripted input player: one frame of changes per frame, before the actions poll.
#include "platform/input/InputScript.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

class InputScriptTest : public TestSupport::FrameLoopTest {};

TEST_F(InputScriptTest, FramesArePlayedInOrderBeforeTheActionsPoll) {
    InputAction tap("Tap", InputActionType::Button, "Button");
    InputBinding left;
    left.path = "<Mouse>/leftButton";
    tap.AddBinding(left);
    tap.Enable();
    int performed = 0;
    auto subscription = tap.Performed().Subscribe([&](const InputAction::Context&) { ++performed; });

    std::vector<int> seen;
    InputScript script;
    // Next(2) moves on two frames and leaves the one between empty. The press is in frame 1, frame
    // 2 is empty, the release is in frame 3, and the touch and key are in frame 4, which makes the
    // FrameCount of 4.
    script.MouseTo({5, 6}).PressMouse().Do([&] { seen.push_back(1); })
        .Next(2)
        .ReleaseMouse().Do([&] { seen.push_back(3); })
        .Next()
        .Touch({{0, {1, 2}, TouchPhase::Began}})
        .PressKey(KeyCode::Space);
    EXPECT_EQ(4, script.FrameCount());
    RunFrames(2);
    EXPECT_EQ(0, performed) << "nothing before Play";
    // Play only starts the script; its first changes are applied in the next frame that runs.
    script.Play();
    EXPECT_FALSE(script.Finished());
    RunFrames(1);
    EXPECT_EQ(1, performed) << "the press counts in its own frame";
    EXPECT_TRUE(Vector2(5, 6) == Input::MousePosition());
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "an empty frame changes nothing";
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    RunFrames(1);
    EXPECT_EQ(1, Input::TouchCount());
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ((std::vector<int>{1, 3}), seen);

    // The first run released the button in its third frame, so the replayed press is a new one and
    // performs again.
    script.Play();
    RunFrames(1);
    EXPECT_EQ(2, performed) << "played again from the start";
    // Stopped after one frame of the second run. The callback of frame 3 is not reached again, so
    // seen gains a 1 but no second 3.
    script.Stop();
    RunFrames(3);
    EXPECT_EQ((std::vector<int>{1, 3, 1}), seen);
}

TEST_F(InputScriptTest, KeyNamesOfTheInputSystemAndTheSecondFingerBind) {
    struct Case {
        const char* path;
        std::function<void()> press;
    };
    // Binding paths use their own key names and not those of KeyCode: lower case, and "4" for
    // Alpha4. The touch case needs both fingers in the list, because touch1 is the second one.
    const Case cases[] = {
        {"<Keyboard>/z", [] { Input::PressKey(KeyCode::Z); }},
        {"<Keyboard>/space", [] { Input::PressKey(KeyCode::Space); }},
        {"<Keyboard>/escape", [] { Input::PressKey(KeyCode::Escape); }},
        {"<Keyboard>/4", [] { Input::PressKey(KeyCode::Alpha4); }},
        {"<Touchscreen>/touch1/press", [] { Input::SetTouches({{0, {0, 0}, TouchPhase::Stationary}, {1, {9, 9}, TouchPhase::Began}}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Lifts whatever the previous case left pressed, so that the action starts unpressed.
        Input::Reset();
        InputAction action("Button", InputActionType::Button, "Button");
        InputBinding binding;
        binding.path = c.path;
        action.AddBinding(binding);
        action.Enable();
        RunFrames(1);
        EXPECT_FALSE(action.IsPressed());
        c.press();
        RunFrames(1);
        EXPECT_TRUE(action.IsPressed());
    }
    Input::Reset();
    Input::SetTouches({{0, {0, 0}, TouchPhase::Began}});
    InputAction second("Second", InputActionType::Button, "Button");
    InputBinding binding;
    binding.path = "<Touchscreen>/touch1/press";
    second.AddBinding(binding);
    second.Enable();
    RunFrames(1);
    EXPECT_FALSE(second.IsPressed()) << "one finger is not two";
}

TEST_F(InputScriptTest, ThePressInteractionPerformsOnPressReleaseOrBoth) {
    struct Case {
        const char* interactions;
        std::vector<std::string> phases;
    };
    // By default the action performs on the press and is cancelled on the release. Behavior 1
    // performs on the release only, and behavior 2 on both; neither of them raises a cancel.
    const Case cases[] = {
        {"Press", {"started", "performed", "canceled"}},
        {"Press(behavior=1)", {"started", "performed@release"}},
        {"Press(behavior=2)", {"started", "performed", "performed@release"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interactions);
        InputAction action("Key", InputActionType::Button, "Button", c.interactions);
        InputBinding binding;
        binding.path = "<Keyboard>/space";
        action.AddBinding(binding);
        action.Enable();
        std::vector<std::string> phases;
        // Set just before the key is let go, so the recorded text tells a Performed caused by the
        // release from one caused by the press.
        bool released = false;
        auto s1 = action.Started().Subscribe([&](const InputAction::Context&) { phases.push_back("started"); });
        auto s2 = action.Performed().Subscribe([&](const InputAction::Context&) { phases.push_back(released ? "performed@release" : "performed"); });
        auto s3 = action.Canceled().Subscribe([&](const InputAction::Context&) { phases.push_back("canceled"); });
        Input::PressKey(KeyCode::Space);
        // The second frame with the key held would add another entry if holding it performed
        // again.
        RunFrames(2);
        released = true;
        Input::ReleaseKey(KeyCode::Space);
        RunFrames(1);
        EXPECT_EQ(c.phases, phases);
    }
}

}  // namespace
