#pragma once
// A star of rays around the pivot, built as its own mesh from a sprite.
#include <cstdint>
#include <memory>

#include "platform/core/Type.h"
#include "ui/kit/BaseSpriteImage.h"

namespace Wendax::UI {

enum class RaysImageMode : std::int32_t { Default = 0, Muddy = 1 };

/// `RaysCount` rays of `RayWidth` at their tips reach half the smaller side of the rectangle,
/// standing on an inner polygon of `InnerRadius`. `Default` draws the polygon and one quad per
/// ray, `Muddy` a fan from the pivot. A count below 2 is set to 2 at the next rebuild, with a
/// warning. Main thread.
class RaysImage : public BaseSpriteImage {
public:
    RaysImage() = default;
    RaysImage(const RaysImage&) = default;

    std::int32_t RaysCount() const { return _raysCount; }
    void SetRaysCount(std::int32_t count) { Change(_raysCount, count); }
    float RayWidth() const { return _rayWidth; }
    void SetRayWidth(float width) { Change(_rayWidth, width); }
    float InnerRadius() const { return _innerRadius; }
    void SetInnerRadius(float radius) { Change(_innerRadius, radius); }
    RaysImageMode Mode() const { return _mode; }
    void SetMode(RaysImageMode mode) { Change(_mode, mode); }
    /// In `Default` mode, the inner points take the sprite's centre.
    bool _fillCenter = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RaysImage>(*this); }
    void OnPopulateMesh(Platform::VertexHelper& vh) const override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }

    // Corrected while the mesh is built.
    mutable std::int32_t _raysCount = 6;
    float _rayWidth = 10.0f;
    float _innerRadius = 20.0f;
    RaysImageMode _mode = RaysImageMode::Default;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::RaysImage, "Wendax.UI.RaysImage")
