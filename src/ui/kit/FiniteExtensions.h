#pragma once
// Finite tests of vectors and bounds: no component infinite or NaN.
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace Wendax::UI {

struct VectorExtensions {
    static bool IsFinite(const Platform::Vector2& v);
    static bool IsFinite(const Platform::Vector3& v);
    static bool IsFinite(const Platform::Vector4& v);
};

struct BoundExtensions {
    /// The centre and the size.
    static bool IsFinite(const Platform::Bounds& bounds);
};

}  // namespace Wendax::UI
