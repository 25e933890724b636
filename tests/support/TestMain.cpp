#include <gtest/gtest.h>

#include "platform/core/ProcessState.h"
#include "platform/runtime/FrameLoop.h"
#include "support/ProcessReset.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Registers the loop's reset, so even the first test runs on the manual clock.
    Platform::FrameLoop::Reset();
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestSupport::ProcessResetListener);
    int result = RUN_ALL_TESTS();
    // Frees whatever tests left behind, so leak checks see only real leaks.
    Platform::ProcessState::ResetForTests();
    return result == 0 && TestSupport::ProcessResetListener::Succeeded() ? 0 : 1;
}
