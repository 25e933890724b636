#pragma once
// A tween of a 3D value along cubic Bézier segments.
#include <functional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenCore.h"

namespace Platform::Tweening {

/// One cubic segment from the previous point: its end, the control leaving the previous point and
/// the control entering the end.
struct BezierSegment {
    Vector3 End;
    Vector3 OutControl;
    Vector3 InControl;
};

/// The path starts at the value read when the tween first plays. Each segment is sampled at
/// `SamplesPerCurve` points and the value moves along those chords at an even speed over the
/// eased time, so a long segment takes a larger share of it than a short one.
class BezierPathTween final : public TweenCore {
public:
    static constexpr int SamplesPerCurve = 10;

    BezierPathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<BezierSegment> segments,
                    double duration);

    /// A tween that moves the value behind getter/setter from where it is when the tween starts
    /// along `segments`; the errors of Tweens::To.
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<BezierSegment> segments,
                    float duration);

    /// The point at `t` (0 … 1) of the cubic from `from` through the two controls to `to`.
    static Vector3 Cubic(Vector3 from, Vector3 outControl, Vector3 inControl, Vector3 to, float t);
    /// The sampled polyline from `start`: the start, then SamplesPerCurve points per segment.
    static std::vector<Vector3> Sample(Vector3 start, const std::vector<BezierSegment>& segments);
    /// The point at `fraction` (0 … 1) of the polyline's length.
    static Vector3 AlongPolyline(const std::vector<Vector3>& points, const std::vector<float>& lengths, float fraction);

protected:
    void Startup() override;
    void Move(std::int64_t fromLoop, std::int64_t toLoop, double loopPosition, bool fire) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    std::vector<BezierSegment> _segments;
    std::vector<Vector3> _points;
    /// Cumulative chord lengths, one per point.
    std::vector<float> _lengths;
};

}  // namespace Platform::Tweening
