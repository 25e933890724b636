#pragma once
// A line through world points, drawn with the renderer's material and property block.
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace Platform {

/// Headless it keeps its points for whoever reads them. Main thread.
class LineRenderer final : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// Grows with points at the origin, or drops the last ones.
    void SetPositionCount(int count);
    /// ArgumentOutOfRangeException outside [0, PositionCount()).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    /// The box of its points, widened by half its width; at the object's position with no size
    /// without points.
    Platform::Bounds Bounds() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LineRenderer>(*this); }

private:
    std::vector<Vector3> _positions;
    float _width = 0.1f;
};

}  // namespace Platform
