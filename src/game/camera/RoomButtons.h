#pragma once
// Buttons that live in the room (pressed through their colliders), the panel that keeps a group
// of them at one place on the screen while the camera moves, and the shade laid over part of a
// room.
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEventData.h"
#include "services/haptics/HapticFeedbackType.h"

namespace Platform {
class Camera;
}  // namespace Platform

namespace Game {

class RoomCamera;

/// A button in the room: the event system's pointer events reach it through its collider (a
/// PhysicsRaycaster on the room camera). Pressing scales it up with a short tween; a click
/// ticks and sounds. While not interactable it neither scales nor reports presses, but a click
/// still counts. Main thread.
class RoomButton : public Platform::Component,
                   public Platform::IPointerDownHandler,
                   public Platform::IPointerUpHandler,
                   public Platform::IPointerClickHandler {
public:
    Platform::Event<RoomButton*, Platform::PointerEventData&> PressedDown;
    Platform::Event<RoomButton*, Platform::PointerEventData&> GoesUp;
    Platform::Event<RoomButton*, Platform::PointerEventData&> Clicked;
    /// An item was dropped on the button.
    Platform::Event<RoomButton*, Platform::GameObject*> StuffIsDropped;

    // Scene settings.
    Platform::Vector2 _pressScale{1.1f, 1.1f};
    float _pressDuration = 0.1f;
    Wendax::HapticFeedbackType _pressDownFeedback = Wendax::HapticFeedbackType::LightImpact;
    /// Kept with the button; nothing plays it.
    Wendax::HapticFeedbackType _goesUpFeedback = Wendax::HapticFeedbackType::SoftLightImpact;
    bool _muteSfx = false;
    /// The button's picture.
    Platform::ObjectRef<Platform::SpriteRenderer> icon;

    /// The collider on the object, found on first use.
    Platform::Collider* Collider();
    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool value) { _isInteractable = value; }
    /// Full or faded icon (alpha 1 or 0.25), and interactable or not.
    void ShowAsActive(bool value);
    /// Real time of the last click haptic.
    double PressTime() const { return _pressTime; }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;

    void StuffOverTheButtonBegin();
    void StuffOverTheButtonUpdate(Platform::GameObject* /*item*/) {}
    void StuffOverTheButtonEnd();
    void DisableNextOverTheButtonEvent() {}
    void RaiseStuffIsDroppedEvent(Platform::GameObject* item) { StuffIsDropped.Raise(this, item); }
    void OnTap(Platform::Vector2 /*screenPos*/) {}

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    void ScaleTo(Platform::Vector3 scale);

    Platform::Tweening::Tween _tween;
    Platform::ObjectRef<Platform::Collider> _collider;
    bool _isInteractable = true;
    double _pressTime = 0.0;
};

/// Keeps its buttons at one place and size on the screen: on every camera move it sits under a
/// fixed screen point, 5 units in front of the camera, scaled with the camera's size.
class RoomButtonsPanel : public Platform::Component {
public:
    /// Follows `roomCamera` from now on; a second call follows the new camera only.
    void Init(RoomCamera& roomCamera);

protected:
    void OnDestroy() override { _cameraUpdated.Reset(); }

private:
    void Follow(const Platform::Camera& camera);

    Platform::Vector3 _initialScale = Platform::Vector3::one;
    float _initialCameraSize = 0.0f;
    Platform::Vector3 _screenPos;
    Platform::Subscription _cameraUpdated;
};

/// A coloured mesh over part of a room; its colour goes to the renderer's property block.
class RoomShade : public Platform::Component {
public:
    /// Scene setting.
    Platform::Color _shadeColor{0, 0, 0, 0.5f};

    /// The renderer on the object, found on first use.
    Platform::MeshRenderer* MeshRenderer();
    /// Writes "_MainColor" into the renderer's property block.
    void SetShadeColor(Platform::Color colour);
    /// Fades the shade's alpha from its colour's to 0 (the tweening library's default ease);
    /// the colour setting itself stays, so applying it again shows the shade fully.
    void FadeOut(float duration);
    /// The shader property id of "_MainColor".
    static int ColorID();

protected:
    void Awake() override { SetShadeColor(_shadeColor); }
    void OnDestroy() override { _fade.Kill(); }

private:
    Platform::ObjectRef<Platform::MeshRenderer> _meshRenderer;
    Platform::MaterialPropertyBlock _propertyBlock;
    Platform::Tweening::Tween _fade;
};

}  // namespace Game
