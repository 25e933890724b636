#pragma once
// A scroll area that moves and scales a UI rectangle inside its parent's rectangle.
#include "game/input/ScrollArea.h"
#include "platform/ui/RectTransform.h"

namespace Game {

/// On a UI element whose parent is a UI element, under a screen-space overlay canvas (screen
/// points are taken without a camera). The position is the anchored position, the zoom the
/// uniform local scale.
class ScrollArea2D : public ScrollArea {
public:
    ScrollArea2D() = default;
    ScrollArea2D(const ScrollArea2D& other) : ScrollArea(other) {}

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollArea2D>(*this); }
    void Awake() override;

    Platform::Vector3 FocusPointImpl() const override;
    void SetFocusPointImpl(Platform::Vector3 point) override;
    /// The parent's local point under the screen point; zero when the plane is missed.
    Platform::Vector3 ScreenPointToScroll(Platform::Vector2 screenPoint) const override;

private:
    Platform::ObjectRef<Platform::RectTransform> _rectTransform;
    Platform::ObjectRef<Platform::RectTransform> _surface;
};

}  // namespace Game
