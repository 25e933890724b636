#pragma once
// Sizes a canvas for the display: its scale factor and, for a root canvas drawn in screen space,
// its rectangle.
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Platform {

/// Works on the canvas of its own object when enabled, every frame (the display may change) and
/// in layout rebuilds. A root screen-space canvas's RectTransform is made to span the display:
/// anchors and pivot at the lower left, size = pixel size / scale factor. Disabling puts the
/// factor back to 1.
class CanvasScaler : public Component, public ILayoutController {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    /// The factor of ConstantPixelSize.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    /// The resolution the layout was authored for (ScaleWithScreenSize).
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    /// 0 follows the width, 1 the height, values between blend them logarithmically.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

    /// The factor for a display of that many pixels under the current settings.
    float ComputeScaleFactor(Vector2 screenSize) const;
    /// Applies the factor (and the root rectangle) now.
    void Handle();

    void SetLayoutHorizontal() override { Handle(); }
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override { Handle(); }
    void Update() override { Handle(); }
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
};

}  // namespace Platform
