#pragma once
// Operations shared by the vector types, written once over any of them.

namespace Platform::Detail {

// Below this length a direction is noise; normalising it would blow it up.
inline constexpr float kNormalizeEpsilon = 1e-5f;

template <class V>
V NormalizedOf(const V& v) {
    float length = v.Magnitude();
    return length > kNormalizeEpsilon ? v / length : V{};
}

template <class V>
V MoveTowardsOf(const V& current, const V& target, float maxDistanceDelta) {
    V delta = target - current;
    float distance = delta.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

}  // namespace Platform::Detail
