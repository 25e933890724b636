#pragma once
// Curves drawn through keyframes: authored eases and other values over time.
#include <vector>

namespace Platform {

/// A key of a curve: its time and value and the slopes on either side of it. An infinite slope
/// holds the earlier key's value up to the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// Keys kept in time order. Between two keys the value follows the cubic Hermite curve of their
/// values and slopes; before the first key and after the last it stays at that key's value. A
/// curve without keys is 0 everywhere. Any thread, when not shared with a writer.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// From (timeStart, valueStart) to (timeEnd, valueEnd), flat at both ends (a smooth step).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    /// Adds the key in time order; returns its index, or -1 when a key already has that time.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Platform
