#include "platform/input/InputAction.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/input/Input.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

class InputActions : public TestSupport::FrameLoopTest {};

TEST_F(InputActions, APressOfABoundKeyPerformsTheEnabledActionOnceInTheNextFrame) {
    InputActionAsset asset("Actions");
    auto& back = asset.AddAction("BackButton", {KeyCode::Escape, KeyCode::Backspace});
    int performed = 0;
    auto subscription = back.Performed().Subscribe([&](InputAction& action) {
        EXPECT_EQ(&back, &action);
        ++performed;
    });

    Input::PressKey(KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(0, performed) << "a new action is disabled";

    back.Enable();
    Input::ReleaseKey(KeyCode::Escape);
    Input::PressKey(KeyCode::Escape);
    Input::PressKey(KeyCode::Backspace);
    EXPECT_EQ(0, performed) << "the press belongs to the next frame";
    RunFrames(3);
    EXPECT_EQ(1, performed) << "once for the frame, however many of its keys went down";

    Input::PressKey(KeyCode::A);
    RunFrames(1);
    EXPECT_EQ(1, performed) << "an unbound key";

    EXPECT_TRUE(back.Trigger());
    back.Disable();
    EXPECT_FALSE(back.Trigger());
    EXPECT_EQ(2, performed);
    EXPECT_EQ(&back, asset.FindAction("BackButton"));
    EXPECT_EQ(nullptr, asset.FindAction("Jump"));
}

TEST_F(InputActions, TheSystemListsLiveActionsAndTheEnabledOnes) {
    auto first = std::make_unique<InputAction>("First");
    InputAction second("Second");
    first->Enable();
    second.Enable();
    EXPECT_EQ((std::vector<InputAction*>{first.get(), &second}), InputSystem::ListEnabledActions());
    second.Disable();
    EXPECT_EQ(std::vector<InputAction*>{first.get()}, InputSystem::ListEnabledActions());
    first.reset();
    EXPECT_TRUE(InputSystem::ListEnabledActions().empty());
    EXPECT_EQ(std::vector<InputAction*>{&second}, InputSystem::Actions());
}

TEST_F(InputActions, KeyNamesAreTheKeyCodeMembers) {
    struct Case {
        const char* name;
        std::optional<KeyCode> key;
    };
    const Case cases[] = {{"Escape", KeyCode::Escape},
                          {"A", KeyCode::A},
                          {"Z", KeyCode::Z},
                          {"Alpha7", KeyCode::Alpha7},
                          {"F1", KeyCode::F1},
                          {"F12", KeyCode::F12},
                          {"LeftShift", KeyCode::LeftShift},
                          {"escape", std::nullopt},
                          {"F13", std::nullopt},
                          {"F0", std::nullopt},
                          {"", std::nullopt},
                          {"AB", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key, ParseKeyCode(c.name));
    }
}

}  // namespace
