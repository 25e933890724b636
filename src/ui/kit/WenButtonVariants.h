#pragma once
// Press animations of the kit's button: lowered, shrunk, or a top face sinking onto its side.
#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI {

/// Gets lower while pressed. A non-interactable one raises no press or release (it still clicks
/// with a sound).
class ClickableWenButton : public WenButton {
public:
    ClickableWenButton() = default;
    ClickableWenButton(const ClickableWenButton&) = default;

    /// Also computes the pressed height: 15 units below the current one.
    void Reset() override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    float PressedHeight() const { return _pressedHeight; }
    void SetPressedHeight(float value) { _pressedHeight = value; }

protected:
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ClickableWenButton>(*this); }

private:
    float _pressedHeight = 0;
    Platform::ObjectRef<Platform::RectTransform> _transform;
    float _initHeight = 0;
};

/// Behaves exactly as WenButton.
class ClickableWenButton2 : public WenButton {
public:
    ClickableWenButton2() = default;
    ClickableWenButton2(const ClickableWenButton2&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ClickableWenButton2>(*this); }
};

/// Shrinks its content while pressed, on unscaled time; a new press restarts from the current scale.
class ScalableWenButton : public WenButton {
public:
    ScalableWenButton() = default;
    ScalableWenButton(const ScalableWenButton& other);

    void Reset() override;
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    Platform::Transform* ContentTransform() const;
    void SetContentTransform(Platform::Transform* value);
    float PressDuration() const { return _pressDuration; }
    void SetPressDuration(float value) { _pressDuration = value; }
    Platform::Vector2 PressScale() const { return _pressScale; }
    void SetPressScale(Platform::Vector2 value) { _pressScale = value; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScalableWenButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void ScaleTo(Platform::Vector3 scale);

    Platform::Vector2 _pressScale{0.9f, 0.9f};
    float _pressDuration = 0.1f;
    /// The object whose transform is the content (transforms are reached through their object).
    Platform::ObjectRef<Platform::GameObject> _contentTransform;
    Platform::Tweening::Tween _tween;
};

/// A raised two-layer button: while pressed the top face sinks by the height between the faces.
/// The side and top faces are required, and the background too when there is no layout.
class SmartWenButton : public WenButton {
public:
    SmartWenButton() = default;
    SmartWenButton(const SmartWenButton& other);

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    void SetFaces(Platform::RectTransform* background, Platform::RectTransform* side, Platform::RectTransform* top,
                  Platform::RectTransform* overlay = nullptr);
    /// With a layout the press moves the layout's bottom padding instead of the faces: pressed, it
    /// takes the top padding; released, its own again; the layout is rebuilt at once each time.
    void SetLayout(Platform::LayoutGroup* layout) { _layout = layout; }

protected:
    void Start() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SmartWenButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    /// Pads the layout's bottom by `bottom` and lays it out now.
    void PadLayout(int bottom);

    Platform::ObjectRef<Platform::RectTransform> _background, _side, _top, _overlay;
    Platform::ObjectRef<Platform::LayoutGroup> _layout;
    float _delta = 0;
    Platform::Vector2 _offsetMax, _offsetMin;
    Platform::ObjectRef<Platform::RectTransform> _layoutTransform;
    int _originalPadding = 0;
};

}  // namespace Wendax::UI
