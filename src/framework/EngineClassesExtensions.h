#pragma once
// Helpers over scene objects: required components, destruction, rotation about a pivot and
// actions delayed by game time or by frames.
#include <functional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Tovik {

class EngineClassesExtensions {
public:
    /// The object's component of type T, or a newly added one when it has none.
    template <class T>
    static T& GetRequiredComponent(Platform::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) return *existing;
        return object.AddComponent<T>();
    }

    /// Destroys the object at the end of the frame; null is ignored.
    static void SafeDestroy(Platform::Object* object) { Platform::Object::Destroy(object); }
    /// Orbits the transform about a world pivot and turns it by the same rotation.
    static void RotateAround(Platform::Transform& transform, Platform::Vector3 pivot, Platform::Quaternion rotation);

    /// Runs `action` once `delay` seconds of scaled game time have passed, as a routine of
    /// `target` (so it is dropped when the target is disabled or destroyed first). An empty
    /// action: nothing, empty handle. delay <= 0: runs at once, empty handle. Throws
    /// InvalidOperationException when a wait is needed and `target` is not active and enabled.
    static Platform::RoutineHandle Delayed(Platform::Component& target, std::function<void()> action, float delay);
    /// The same after `frames` frames (1: the next frame's routine step).
    static Platform::RoutineHandle DelayedFrames(Platform::Component& target, std::function<void()> action, int frames);
};

}  // namespace Tovik
