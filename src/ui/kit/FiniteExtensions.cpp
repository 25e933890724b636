/*
 * Tests floats through their bit patterns and combines the results by component, so one bad
 * component fails the whole vector or bounds.
 */
#include "ui/kit/FiniteExtensions.h"

#include <bit>
#include <cstdint>

namespace Wendax::UI {

namespace {

// Infinities and NaNs are exactly the floats whose exponent bits are all ones.
bool IsFiniteFloat(float value) {
    constexpr std::uint32_t exponentMask = 0x7f800000u;
    // Infinity, 0x7f800000, masks to the full mask and fails; 1.0f, 0x3f800000, does not and
    // passes. Working on bits keeps the test independent of floating-point comparison rules.
    return (std::bit_cast<std::uint32_t>(value) & exponentMask) != exponentMask;
}

}  // namespace

bool VectorExtensions::IsFinite(const Platform::Vector2& v) { return IsFiniteFloat(v.x) && IsFiniteFloat(v.y); }
bool VectorExtensions::IsFinite(const Platform::Vector3& v) {
    return IsFiniteFloat(v.x) && IsFiniteFloat(v.y) && IsFiniteFloat(v.z);
}
bool VectorExtensions::IsFinite(const Platform::Vector4& v) {
    return IsFiniteFloat(v.x) && IsFiniteFloat(v.y) && IsFiniteFloat(v.z) && IsFiniteFloat(v.w);
}
bool BoundExtensions::IsFinite(const Platform::Bounds& bounds) {
    return VectorExtensions::IsFinite(bounds.center) && VectorExtensions::IsFinite(bounds.size());
}

}  // namespace Wendax::UI
