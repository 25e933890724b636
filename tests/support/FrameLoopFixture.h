#pragma once
// Base fixture: the frame loop on the manual clock, fresh for every test (see ProcessReset.h).
#include "platform/runtime/FrameLoop.h"
#include "support/ProcessReset.h"

namespace TestSupport {

class FrameLoopTest : public ProcessTest {
protected:
    Platform::FrameLoop& Loop() { return Platform::FrameLoop::Instance(); }
    void RunFrames(int n) { Loop().RunFrames(n); }
    /// One frame after `ms` of time.
    void Advance(double ms) { Loop().Advance(ms); }
};

}  // namespace TestSupport
