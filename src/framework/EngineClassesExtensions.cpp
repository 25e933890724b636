/*
 * Turns transforms about a pivot and postpones actions by polling from a routine on a component. A
 * routine step returns true to be stepped again and false once the action has run.
 */
#include "framework/EngineClassesExtensions.h"

#include <utility>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Transform.h"

namespace Tovik {

void EngineClassesExtensions::RotateAround(Platform::Transform& transform, Platform::Vector3 pivot,
                                           Platform::Quaternion rotation) {
    // Only the offset from the pivot is turned: pivot (1,0,0), position (3,0,0) and a half turn
    // about y give (-1,0,0).
    transform.SetPosition(pivot + rotation * (transform.Position() - pivot));
    transform.SetRotation(rotation * transform.Rotation());
}

Platform::RoutineHandle EngineClassesExtensions::Delayed(Platform::Component& target, std::function<void()> action,
                                                         float delay) {
    if (!action) return {};
    if (delay <= 0.0f) {
        action();
        return {};
    }
    // The deadline is fixed once, so the action runs at the first step at or past it, however
    // uneven the frames.
    const double deadline = Platform::FrameLoop::Instance().Time() + delay;
    return target.StartRoutine([action = std::move(action), deadline] {
        if (Platform::FrameLoop::Instance().Time() < deadline) return true;
        action();
        return false;
    });
}

Platform::RoutineHandle EngineClassesExtensions::DelayedFrames(Platform::Component& target,
                                                               std::function<void()> action, int frames) {
    if (!action) return {};
    if (frames <= 0) {
        action();
        return {};
    }
    return target.StartRoutine([action = std::move(action), remaining = frames]() mutable {
        // Decremented before the test, so frames = 3 waits through two steps and acts on the
        // third.
        if (--remaining > 0) return true;
        action();
        return false;
    });
}

}  // namespace Tovik
