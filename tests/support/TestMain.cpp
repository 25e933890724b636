#include <gtest/gtest.h>

#include "platform/runtime/FrameLoop.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Platform::FrameLoop::Reset();
    int result = RUN_ALL_TESTS();
    // Frees whatever tests left suspended, so leak checks see only real leaks.
    Platform::FrameLoop::Reset();
    return result;
}
