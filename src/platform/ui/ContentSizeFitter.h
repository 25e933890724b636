#pragma once
// Sizes its own rectangle to what it holds: a text's or a layout group's preferred size.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Platform {

/// On each axis: left alone, or the rectangle's size set to the least or the preferred size of
/// its content (LayoutUtility). Rebuilt with the layout (LayoutRebuilder), and whenever its text
/// changes.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }
    void OnEnable() override { MarkSelf(); }

private:
    void Fit(int axis);
    void MarkSelf();
};

}  // namespace Platform
