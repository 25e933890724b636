#pragma once
// Base fixture: a fresh frame loop on the manual clock for every test.
#include <gtest/gtest.h>

#include "platform/runtime/FrameLoop.h"

namespace TestSupport {

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::FrameLoop::Reset(); }
    void TearDown() override { Platform::FrameLoop::Reset(); }

    Platform::FrameLoop& Loop() { return Platform::FrameLoop::Instance(); }
    void RunFrames(int n) { Loop().RunFrames(n); }
    /// One frame after `ms` of time.
    void Advance(double ms) { Loop().Advance(ms); }
};

}  // namespace TestSupport
