#include "game/camera/BindToTransform.h"

#include "platform/ui/RenderMode.h"


namespace Game {

void BindToTransform::Awake() {
    _rectTransform = GetComponent<Platform::RectTransform>();
    _canvas = GetComponentInParent<Platform::Canvas>(true);
    _worldCamera = Platform::Camera::Main();
}

void BindToTransform::UpdatePosition() {
    auto* target = _bindTo.Get();
    auto* camera = _worldCamera.Get();
    auto* rect = _rectTransform.Get();
    auto* canvas = _canvas.Get();
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!target || !camera || !parent || !canvas) return;
    const Platform::Vector3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + _offset);
    Platform::Vector2 local;
    auto& root = canvas->RootCanvas();
    if (root.RenderMode() != Platform::RenderMode::WorldSpace) {
        // Screen-space rectangles are laid out in the root canvas's units from its lower-left
        // corner, where touches land; their transforms do not follow that layout.
        const Platform::Vector2 point = (Platform::Vector2{screen.x, screen.y} - root.PixelRect().Position()) / root.ScaleFactor();
        local = point - (parent->RectInRoot().Position() - parent->GetRect().Position());
    } else if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y},
                                                                                   canvas->WorldCamera(), local)) {
        return;
    }
    // The anchored position counts from the point the element's anchors and pivot name in its
    // parent, not from the parent's pivot.
    const Platform::Rect area = parent->GetRect();
    const Platform::Vector2 anchorMin = area.Position() + Platform::Vector2::Scale(area.Size(), rect->AnchorMin());
    const Platform::Vector2 anchorMax = area.Position() + Platform::Vector2::Scale(area.Size(), rect->AnchorMax());
    rect->SetAnchoredPosition(local - (anchorMin + Platform::Vector2::Scale(anchorMax - anchorMin, rect->Pivot())));
}

}  // namespace Game
