#pragma once
// A tween of a 3D value along a Catmull-Rom curve through waypoints.
#include <functional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenCore.h"

namespace Platform::Tweening {

/// The curve starts at the value read when the tween first plays and passes through every
/// waypoint; each segment takes an equal share of the eased time.
class PathTween final : public TweenCore {
public:
    PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
              double duration);

    /// The point at `t` (0 … 1) of the Catmull-Rom curve through `points`, the ends doubled.
    static Vector3 CatmullRom(const std::vector<Vector3>& points, float t);

protected:
    void Startup() override;
    void Move(std::int64_t fromLoop, std::int64_t toLoop, double loopPosition, bool fire) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    std::vector<Vector3> _waypoints;
    std::vector<Vector3> _points;
};

}  // namespace Platform::Tweening
