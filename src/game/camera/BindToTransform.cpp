#include "game/camera/BindToTransform.h"

#include "platform/ui/RenderMode.h"


namespace Game {

void BindToTransform::Awake() {
    _rectTransform = GetComponent<Platform::RectTransform>();
    if (auto* canvas = GetComponentInParent<Platform::Canvas>(true)) {
        _canvas = canvas;
        _canvasRectTransform = canvas->GetComponent<Platform::RectTransform>();
    }
    _worldCamera = Platform::Camera::Main();
}

void BindToTransform::UpdatePosition() {
    auto* target = _bindTo.Get();
    auto* camera = _worldCamera.Get();
    auto* rect = _rectTransform.Get();
    auto* canvasRect = _canvasRectTransform.Get();
    auto* canvas = _canvas.Get();
    if (!target || !camera || !rect || !canvasRect || !canvas) return;
    const Platform::Vector3 screen = camera->WorldToScreenPoint(target->GetTransform().Position() + _offset);
    auto& root = canvas->RootCanvas();
    if (root.RenderMode() != Platform::RenderMode::WorldSpace) {
        // A screen canvas: the pixel maps to its rectangles as the raycaster maps touches, by
        // the root canvas's pixel rectangle and scale.
        const float scale = root.ScaleFactor() > 0 ? root.ScaleFactor() : 1.0f;
        const auto pixels = root.PixelRect().Position();
        const auto inRoot = canvasRect->RectInRoot();
        const Platform::Vector2 pivot{inRoot.x + inRoot.width * canvasRect->Pivot().x, inRoot.y + inRoot.height * canvasRect->Pivot().y};
        rect->SetAnchoredPosition({(screen.x - pixels.x) / scale - pivot.x, (screen.y - pixels.y) / scale - pivot.y});
        return;
    }
    Platform::Vector2 local;
    if (Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, {screen.x, screen.y},
                                                                            canvas->WorldCamera(), local))
        rect->SetAnchoredPosition(local);
}

}  // namespace Game
