#pragma once
// A shake whose swings grow instead of dying away.
#include <functional>

#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace Wendax::UI {

class TweenShake {
public:
    /// Shakes the local position around where it is when the tween starts: about vibrato ×
    /// duration swings, each larger and slower than the one before, the last back at the start.
    /// The transform is the tween's target. A duration of 0 or less makes nothing: an inert handle
    /// and a warning.
    static Platform::Tweening::Tween DOBuildUpShakePosition(Platform::Transform& target, float duration,
                                                            float strength = 1, int vibrato = 10,
                                                            float randomness = 90, bool snapping = false);

private:
    static Platform::Tweening::Tween BuildUpShake(std::function<Platform::Vector3()> getter,
                                                  std::function<void(Platform::Vector3)> setter, float duration,
                                                  Platform::Vector3 strength, int vibrato, float randomness,
                                                  bool ignoreZAxis, bool vectorBased);
    static Platform::Vector3 Vector3FromAngle(float degrees, float magnitude);
};

}  // namespace Wendax::UI
