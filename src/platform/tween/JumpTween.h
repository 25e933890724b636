#pragma once
// A tween of a 3D value that moves it to an end point in a number of jumps.
#include <functional>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenCore.h"

namespace Platform::Tweening {

/// The value moves from where it is when the tween first plays to `end` along the eased time,
/// and rises above that straight line in `jumps` equal arcs of `height` (parabolas on the
/// vertical axis, each one jump's share of the plain time), landing on the line between them.
class JumpTween final : public TweenCore {
public:
    JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float height,
              int jumps, double duration);

    /// The height above the line at `fraction` (0 … 1) of the plain time.
    static float Rise(float height, int jumps, double fraction);

protected:
    void Startup() override;
    void Move(std::int64_t fromLoop, std::int64_t toLoop, double loopPosition, bool fire) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _start;
    Vector3 _end;
    float _height;
    int _jumps;
};

}  // namespace Platform::Tweening
