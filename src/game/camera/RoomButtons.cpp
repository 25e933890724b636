/*
 * Handles presses on buttons in the room, keeps a panel of them fixed on the screen, and fades a
 * shade. Pointer events are raised to subscribers first and then answered with a scale tween, or
 * with a haptic and a sound for a click. The panel records the camera size and its own scale in
 * Init, then places itself again at each camera update relative to those values. Each tween's
 * handle is kept, so a new one replaces the running one and destruction stops it.
 */
#include "game/camera/RoomButtons.h"

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "framework/records/AudioLibrary.h"
#include "game/camera/RoomCamera.h"
#include "platform/device/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "services/audio/IAudioService.h"
#include "services/haptics/IHapticService.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Tweens;

namespace {

/// A service of the attached host, or null without a host or without the service.
template <class T>
T* HostService() {
    return Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<T>::Instance() : nullptr;
}

}  // namespace

// RoomButton

Platform::Collider* RoomButton::Collider() {
    if (!_collider.Get()) _collider = GetComponent<Platform::Collider>();
    return _collider.Get();
}

void RoomButton::ShowAsActive(bool value) {
    if (auto* picture = icon.Get()) picture->SetColor(Platform::Color::white.WithAlpha(value ? 1.0f : 0.25f));
    _isInteractable = value;
}

void RoomButton::ScaleTo(Vector3 scale) {
    // Stopping the running tween first leaves one writer of the scale; the new one starts from
    // wherever the old one had got to.
    _tween.Kill();
    auto& transform = GetTransform();
    _tween = Tweens::To<Vector3>([&transform] { return transform.LocalScale(); }, [&transform](Vector3 v) { transform.SetLocalScale(v); },
                                 scale, _pressDuration)
                 .SetTarget(this);
}

void RoomButton::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!_isInteractable) return;
    PressedDown.Raise(this, eventData);
    ScaleTo({_pressScale.x, _pressScale.y, 1.0f});
}

void RoomButton::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!_isInteractable) return;
    GoesUp.Raise(this, eventData);
    ScaleTo(Vector3::one);
}

void RoomButton::OnPointerClick(Platform::PointerEventData& eventData) {
    Clicked.Raise(this, eventData);
    auto* haptics = HostService<Wendax::IHapticService>();
    if (haptics && haptics->IsEnabled()) {
        haptics->DoFeedback(_pressDownFeedback);
        _pressTime = Platform::FrameLoop::Instance().RealtimeSinceStartup();
    }
    // Muting drops only the sound; the haptic has already been handled.
    if (_muteSfx) return;
    if (auto* audio = HostService<Wendax::IAudioService>()) audio->PlaySfx(Wendax::AudioLibrary::Instance().DefaultButtonClick());
}

void RoomButton::StuffOverTheButtonBegin() {
    if (_isInteractable) ScaleTo({_pressScale.x, _pressScale.y, 1.0f});
}

// Not tied to being interactable, so a button disabled while an item hovers still returns to its
// normal scale.
void RoomButton::StuffOverTheButtonEnd() { ScaleTo(Vector3::one); }

// RoomButtonsPanel

void RoomButtonsPanel::Init(RoomCamera& roomCamera) {
    // Replacing the subscription drops the old one: a second Init never follows twice.
    _cameraUpdated = roomCamera.CameraUpdated.Subscribe([this](Platform::Camera* camera) {
        if (camera) Follow(*camera);
    });
    _initialCameraSize = roomCamera.OrthographicSize();
    _initialScale = GetTransform().LocalScale();
    // A height of 1920 gives the screen point (540, 960), whatever the width is.
    const float height = static_cast<float>(Platform::Screen::Height());
    // Half the width a 9:16 screen of this height has, and half the height.
    _screenPos = {height * 0.5f * 0.5625f, height * 0.5f, 0.0f};
}

void RoomButtonsPanel::Follow(const Platform::Camera& camera) {
    auto& transform = GetTransform();
    transform.SetPosition(camera.ScreenToWorldPoint(_screenPos) + camera.GetTransform().Forward() * 5.0f);
    // A camera of size 10 at Init that now has size 15 gives 1.5, so the panel grows with the view
    // and looks the same size. A starting size of 0 keeps the initial scale.
    const float ratio = _initialCameraSize > 0.0f ? camera.OrthographicSize() / _initialCameraSize : 1.0f;
    transform.SetLocalScale(_initialScale * ratio);
}

// RoomShade

int RoomShade::ColorID() {
    static const int id = Platform::Material::PropertyToID("_MainColor");
    return id;
}

Platform::MeshRenderer* RoomShade::MeshRenderer() {
    if (!_meshRenderer.Get()) _meshRenderer = GetComponent<Platform::MeshRenderer>();
    return _meshRenderer.Get();
}

void RoomShade::SetShadeColor(Platform::Color colour) {
    auto* renderer = MeshRenderer();
    if (!renderer) return;
    // Reading the renderer's block first keeps its other properties when the whole block is
    // written back.
    renderer->GetPropertyBlock(_propertyBlock);
    _propertyBlock.SetColor(ColorID(), colour);
    renderer->SetPropertyBlock(_propertyBlock);
}

void RoomShade::FadeOut(float duration) {
    _fade.Kill();
    // The fade starts from the colour setting, not from the alpha shown at the moment. A setting
    // of 0.5 gives 0.25 at half progress.
    const float startAlpha = _shadeColor.a;
    _fade = Tweens::Virtual<float>(0.0f, 1.0f, duration, [this, startAlpha](float t) {
                SetShadeColor(_shadeColor.WithAlpha(startAlpha * (1.0f - Platform::Mathf::Clamp01(t))));
            }).SetTarget(this);
}

}  // namespace Game
