/*
 * Flattens a cubic path into a polyline and moves a value along it by distance. To checks its
 * arguments and hands the tween to the engine; Startup reads the start value, samples the points
 * and sums their chord lengths; Move then looks up the eased fraction in those two parallel
 * vectors. Startup has to run before Move, which reads the last point directly.
 */
#include "platform/tween/BezierPathTween.h"

#include <algorithm>
#include <memory>

#include "platform/core/Errors.h"
#include "platform/tween/TweenEngine.h"

namespace Platform::Tweening {

namespace {

// Entry i is the distance along the chords from the first point to point i, so the first is 0 and
// the last is the whole length.
std::vector<float> CumulativeLengths(const std::vector<Vector3>& points) {
    std::vector<float> lengths;
    lengths.reserve(points.size());
    float total = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) total += (points[i] - points[i - 1]).Magnitude();
        lengths.push_back(total);
    }
    return lengths;
}

}  // namespace

BezierPathTween::BezierPathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                 std::vector<BezierSegment> segments, double duration)
    : TweenCore(duration, Ease::OutQuad), _getter(std::move(getter)), _setter(std::move(setter)), _segments(std::move(segments)) {}

Tween BezierPathTween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          std::vector<BezierSegment> segments, float duration) {
    // Negated so that NaN is rejected along with negative durations.
    if (!(duration >= 0)) throw ArgumentOutOfRangeException("duration");
    if (!getter) throw ArgumentNullException("getter");
    if (!setter) throw ArgumentNullException("setter");
    return TweenEngine::Instance().Add(
        std::make_unique<BezierPathTween>(std::move(getter), std::move(setter), std::move(segments), duration));
}

Vector3 BezierPathTween::Cubic(Vector3 from, Vector3 outControl, Vector3 inControl, Vector3 to, float t) {
    const float u = 1.0f - t;
    return from * (u * u * u) + outControl * (3.0f * u * u * t) + inControl * (3.0f * u * t * t) + to * (t * t * t);
}

std::vector<Vector3> BezierPathTween::Sample(Vector3 start, const std::vector<BezierSegment>& segments) {
    std::vector<Vector3> points{start};
    Vector3 from = start;
    for (const auto& segment : segments) {
        // The last sample is the segment's end itself, so the next segment starts there without
        // rounding. Two segments give 1 + 2 * 10 = 21 points.
        for (int i = 1; i <= SamplesPerCurve; ++i)
            points.push_back(i == SamplesPerCurve ? segment.End
                                                  : Cubic(from, segment.OutControl, segment.InControl, segment.End,
                                                          static_cast<float>(i) / SamplesPerCurve));
        from = segment.End;
    }
    return points;
}

Vector3 BezierPathTween::AlongPolyline(const std::vector<Vector3>& points, const std::vector<float>& lengths, float fraction) {
    if (points.empty()) return Vector3::zero;
    const float total = lengths.back();
    // With no length to divide up, the value stays at the first point until the fraction reaches
    // 1.
    if (points.size() == 1 || total <= 0) return fraction >= 1.0f ? points.back() : points.front();
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * total;
    // Lengths 0, 1, 4 at fraction 0.5 give distance 2, so next is index 2 and u is (2 - 1) / 3.
    // The first length is 0, so next lies past it and i - 1 is valid.
    const auto next = std::upper_bound(lengths.begin(), lengths.end(), distance);
    if (next == lengths.end()) return points.back();
    const auto i = static_cast<std::size_t>(next - lengths.begin());
    const float chord = lengths[i] - lengths[i - 1];
    const float u = chord > 0 ? (distance - lengths[i - 1]) / chord : 0.0f;
    return points[i - 1] + (points[i] - points[i - 1]) * u;
}

void BezierPathTween::Startup() {
    _points = Sample(_getter(), _segments);
    _lengths = CumulativeLengths(_points);
}

void BezierPathTween::Move(std::int64_t, std::int64_t toLoop, double loopPosition, bool) {
    const double eased = EasedFraction(toLoop, loopPosition);
    _setter(eased >= 1.0 ? _points.back() : AlongPolyline(_points, _lengths, static_cast<float>(eased)));
}

}  // namespace Platform::Tweening
