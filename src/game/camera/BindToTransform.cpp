#include "game/camera/BindToTransform.h"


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
    Platform::Vector2 local;
    if (Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, {screen.x, screen.y},
                                                                            canvas->WorldCamera(), local))
        rect->SetAnchoredPosition(local);
}

}  // namespace Game
