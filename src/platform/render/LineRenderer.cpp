/*
 * Keeps the line's points in one vector and works out the box from them on each call, so an edit
 * needs no separate refresh.
 */
#include "platform/render/LineRenderer.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/scene/Transform.h"

namespace Platform {

// A negative count becomes 0 before the cast, which would otherwise turn -1 into a huge size.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(count > 0 ? count : 0)); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw ArgumentOutOfRangeException("index", "Line point " + std::to_string(index) + " is not in [0, " + std::to_string(PositionCount()) + ").");
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount())
        throw ArgumentOutOfRangeException("index", "Line point " + std::to_string(index) + " is not in [0, " + std::to_string(PositionCount()) + ").");
    _positions[static_cast<std::size_t>(index)] = position;
}

Platform::Bounds LineRenderer::Bounds() const {
    if (_positions.empty()) return {GetTransform().Position(), Vector3::zero};
    Platform::Bounds bounds(_positions.front(), Vector3::zero);
    for (const Vector3& point : _positions) bounds.Encapsulate(point);
    // With width 0.1 each extent grows by 0.05, so even a single point gets a box with volume.
    bounds.extents += Vector3::one * (_width * 0.5f);
    return bounds;
}

}  // namespace Platform
