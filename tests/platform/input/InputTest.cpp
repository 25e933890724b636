/*
 * Checks how injected key presses and touches are seen by code that polls once a frame. Each test
 * injects input through static calls, steps the loop with RunFrames and reads the state back:
 * GetKey follows an injection at once, while GetKeyDown changes only as frames run.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Input;
using Platform::KeyCode;

class InputTest : public TestSupport::FrameLoopTest {};

TEST_F(InputTest, KeyReadsDownForExactlyTheFrameAfterItsPress) {
    Input::PressKey(KeyCode::D);
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D)) << "the frame in progress has already been polled";

    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));

    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::D)) << "still held";
}

TEST_F(InputTest, PressAndReleaseBetweenFramesIsStillSeen) {
    Input::PressKey(KeyCode::D);
    // The press is remembered until the next frame, so a tap shorter than a frame still reads as
    // down once, although the key is already up.
    Input::ReleaseKey(KeyCode::D);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
}

TEST_F(InputTest, HoldingAKeyDoesNotPressItAgain) {
    Input::PressKey(KeyCode::D);
    RunFrames(2);
    // The key is still held, so this press is no new edge. The release further down is what lets
    // the next press count.
    Input::PressKey(KeyCode::D);
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));

    Input::ReleaseKey(KeyCode::D);
    Input::PressKey(KeyCode::D);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
}

TEST_F(InputTest, TouchesStayAsInjected) {
    Input::SetTouches({{1, {10, 20}, Platform::TouchPhase::Began}, {2, {30, 40}, Platform::TouchPhase::Moved}});
    RunFrames(3);
    ASSERT_EQ(2, Input::TouchCount());
    // The argument is an index, not a finger id: index 1 holds finger 2.
    EXPECT_EQ(2, Input::GetTouch(1).FingerId);
    EXPECT_EQ(Platform::TouchPhase::Moved, Input::GetTouch(1).Phase);
    EXPECT_THROW(Input::GetTouch(2), Platform::IndexOutOfRangeException);
    EXPECT_THROW(Input::GetTouch(-1), Platform::IndexOutOfRangeException);

    Input::Reset();
    EXPECT_EQ(0, Input::TouchCount());
}

}  // namespace
