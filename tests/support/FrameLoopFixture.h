#pragma once
// Base fixture: the frame loop on the manual clock, fresh for every test (see ProcessReset.h).
#include <chrono>

#include "platform/core/TimeSpan.h"
#include "platform/runtime/FrameLoop.h"
#include "support/HangGuard.h"
#include "support/ProcessReset.h"

namespace TestSupport {

class FrameLoopTest : public ProcessTest {
protected:
    Platform::FrameLoop& Loop() { return Platform::FrameLoop::Instance(); }
    void RunFrames(int n) { Loop().RunFrames(n); }
    /// One frame after `ms` of time.
    void Advance(double ms) { Loop().Advance(ms); }
    /// Frames that leave the manual clock where it is, until `done` (an answer from another
    /// thread: a socket, a worker); gives up only at the hang guard. Returns done().
    template <class Predicate>
    bool PumpUntil(Predicate done) {
        auto guard = std::chrono::steady_clock::now() + HangGuard;
        while (!done() && std::chrono::steady_clock::now() < guard) Loop().RunFrame(Platform::TimeSpan::Zero());
        return done();
    }
};

}  // namespace TestSupport
