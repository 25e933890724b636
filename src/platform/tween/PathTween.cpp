/*
 * Moves a value along a spline through the start and the waypoints. Startup puts the getter's
 * value ahead of the waypoints, so the list Move reads has at least one point. Move eases the loop
 * time and evaluates the curve there, or sets the last point directly once the eased fraction
 * reaches 1.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tweening {

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> waypoints, double duration)
    : TweenCore(duration, Ease::OutQuad), _getter(std::move(getter)), _setter(std::move(setter)),
      _waypoints(std::move(waypoints)) {}

void PathTween::Startup() {
    _points.clear();
    _points.push_back(_getter());
    _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
}

Vector3 PathTween::CatmullRom(const std::vector<Vector3>& points, float t) {
    if (points.empty()) return Vector3::zero;
    if (points.size() == 1) return points.front();
    const int segments = static_cast<int>(points.size()) - 1;
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1 the floor equals the segment count, so the cap keeps the last segment with u = 1.
    // Four points at t = 0.5 scale to 1.5: segment 1, u 0.5.
    const int segment = std::min(static_cast<int>(std::floor(scaled)), segments - 1);
    const float u = scaled - static_cast<float>(segment);
    auto at = [&](int i) { return points[static_cast<std::size_t>(std::clamp(i, 0, segments))]; };
    const Vector3 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1), p3 = at(segment + 2);
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

void PathTween::Move(std::int64_t, std::int64_t toLoop, double loopPosition, bool) {
    const double eased = EasedFraction(toLoop, loopPosition);
    _setter(eased >= 1.0 ? _points.back() : CatmullRom(_points, static_cast<float>(eased)));
}

}  // namespace Platform::Tweening
