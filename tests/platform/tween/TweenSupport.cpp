/*
 * Builds callbacks that log an event with the scaled time at which they fire, in whole
 * milliseconds.
 */
#include "TweenSupport.h"

#include <cmath>

#include "platform/runtime/FrameLoop.h"

namespace TweenTests {

std::function<void()> EventLog::RecordTimed(std::string event) {
    return [this, event = std::move(event)] {
        auto ms = std::lround(Platform::FrameLoop::Instance().Time() * 1000.0);
        Add(event + "@" + std::to_string(ms));
    };
}

}  // namespace TweenTests
