#pragma once
// Shared helpers of the tween tests: a frame-loop fixture and an event log.
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "support/FrameLoopFixture.h"

namespace TweenTests {

/// A fresh loop (which also drops every tween) for each test; time moves in exact binary steps.
class TweenTest : public TestSupport::FrameLoopTest {
protected:
    /// Frames of `ms` each.
    void Step(double ms, int frames = 1) {
        for (int i = 0; i < frames; ++i) Advance(ms);
    }
};

/// Records what happened, in order.
class EventLog {
public:
    void Add(std::string event) { _events.push_back(std::move(event)); }
    /// A callback that records `event`.
    std::function<void()> Record(std::string event) {
        return [this, event = std::move(event)] { Add(event); };
    }
    /// Records `event` with the loop's scaled time in milliseconds, e.g. "A+@250".
    std::function<void()> RecordTimed(std::string event);
    const std::vector<std::string>& Events() const { return _events; }
    void Clear() { _events.clear(); }

private:
    std::vector<std::string> _events;
};

}  // namespace TweenTests
