#pragma once
// Keeps a UI element's rectangle at a given width / height ratio.
#include "platform/scene/Component.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Platform {

class RectTransform;

/// Resizes the RectTransform on the same object: when enabled, when its settings change while it
/// is active and enabled, and whenever UpdateRect is called (after the parent's size changed).
/// Without a RectTransform, or with a ratio that is not a positive number, it leaves the layout
/// as it is (a zero ratio would make an infinite rectangle).
class AspectRatioFitter : public Component, public ILayoutController {
public:
    enum class AspectMode {
        None = 0,
        /// Height follows the width.
        WidthControlsHeight = 1,
        /// Width follows the height.
        HeightControlsWidth = 2,
        /// As large as fits inside the parent (the parent may show bars).
        FitInParent = 3,
        /// As small as covers the parent (the element is cropped by it).
        EnvelopeParent = 4,
    };

    AspectMode GetAspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode mode);
    /// Width divided by height.
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio);

    AspectRatioFitter() = default;
    AspectRatioFitter(const AspectRatioFitter&) = default;

    /// Applies the mode to the RectTransform now.
    void UpdateRect();
    /// The layout rebuild fits the rectangle once, in the horizontal pass.
    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override { UpdateRect(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AspectRatioFitter>(*this); }

private:
    void Refresh();
    void FitParent(RectTransform& rect) const;

    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1.0f;
};

}  // namespace Platform
