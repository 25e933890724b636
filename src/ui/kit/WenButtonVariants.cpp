/*
 * Gives pressed buttons a visible reaction by overriding the press and release handlers: one
 * variant changes its own height, one tweens the scale of a content object, and one moves its face
 * rectangles or a layout's bottom padding. Each handler returns at once when the button is not
 * interactable; otherwise it changes the visuals first and calls the WenButton handler last. The
 * height and the faces return to values measured in Awake or Start, while the scaled content
 * returns to scale one.
 */
#include "ui/kit/WenButtonVariants.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Wendax::UI {

void ClickableWenButton::Awake() {
    WenButton::Awake();
    _transform = GetComponent<Platform::RectTransform>();
    // Measured once, so a release brings back this height even if the rectangle was resized in the
    // meantime.
    if (auto* rect = _transform.Get()) _initHeight = rect->GetRect().height;
}

void ClickableWenButton::Reset() {
    WenButton::Reset();
    // A current height of 100 gives a pressed height of 85. The result is an absolute height, so
    // it does not follow a later resize.
    if (auto* rect = GetComponent<Platform::RectTransform>()) _pressedHeight = rect->GetRect().height - 15.0f;
}

void ClickableWenButton::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (auto* rect = _transform.Get()) rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, _pressedHeight);
    WenButton::OnPointerDown(eventData);
}

void ClickableWenButton::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (auto* rect = _transform.Get()) rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, _initHeight);
    WenButton::OnPointerUp(eventData);
}

// The tween handle is left out, so the copy starts with an empty one and its Kill calls cannot
// reach the original's animation.
ScalableWenButton::ScalableWenButton(const ScalableWenButton& other)
    : WenButton(other), _pressScale(other._pressScale), _pressDuration(other._pressDuration),
      _contentTransform(other._contentTransform) {}

void ScalableWenButton::RemapReferences(const Platform::ObjectRemap& remap) {
    WenButton::RemapReferences(remap);
    remap.Remap(_contentTransform);
}

Platform::Transform* ScalableWenButton::ContentTransform() const {
    auto* content = _contentTransform.Get();
    return content ? &content->GetTransform() : nullptr;
}

// Keeps the transform's owner object; null clears the reference, and the next OnEnable then falls
// back to the button's own object.
void ScalableWenButton::SetContentTransform(Platform::Transform* value) {
    _contentTransform = value ? &value->GetGameObject() : nullptr;
}

void ScalableWenButton::OnEnable() {
    WenButton::OnEnable();
    // Replaces only a content that is not alive, so an assigned one survives disabling and
    // enabling; Reset overwrites it regardless.
    if (!_contentTransform.IsAlive()) _contentTransform = &GetGameObject();
}

void ScalableWenButton::Reset() {
    WenButton::Reset();
    _contentTransform = &GetGameObject();
}

// Stops the running tween before starting another, so that two never write the same scale. A
// release at scale 0.95, on the way to 0.9, goes from 0.95 back to 1 and still takes the full
// press duration.
void ScalableWenButton::ScaleTo(Platform::Vector3 scale) {
    _tween.Kill();
    Platform::Transform* content = ContentTransform();
    if (!content) return;
    // The closures hold this reference, not the raw pointer, because the content may be destroyed
    // while the tween runs; the setter then does nothing.
    Platform::ObjectRef<Platform::GameObject> ref = _contentTransform;
    _tween = Platform::Tweening::Tweens::To<Platform::Vector3>(
        [ref] { return ref.Get() ? ref.Get()->GetTransform().LocalScale() : Platform::Vector3::one; },
        [ref](Platform::Vector3 value) {
            if (auto* object = ref.Get()) object->GetTransform().SetLocalScale(value);
        },
        scale, _pressDuration);
    _tween.SetUpdate(true).SetTarget(content);
}

void ScalableWenButton::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    ScaleTo({_pressScale.x, _pressScale.y, 1.0f});
    WenButton::OnPointerDown(eventData);
}

void ScalableWenButton::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    ScaleTo(Platform::Vector3::one);
    WenButton::OnPointerUp(eventData);
}

void ScalableWenButton::OnDestroy() {
    _tween.Kill();
    WenButton::OnDestroy();
}

// The measured offsets, delta and padding are not copied, because Start measures them on the
// copy's own parts.
SmartWenButton::SmartWenButton(const SmartWenButton& other)
    : WenButton(other), _background(other._background), _side(other._side), _top(other._top), _overlay(other._overlay),
      _layout(other._layout) {}

void SmartWenButton::RemapReferences(const Platform::ObjectRemap& remap) {
    WenButton::RemapReferences(remap);
    remap.Remap(_background);
    remap.Remap(_side);
    remap.Remap(_top);
    remap.Remap(_overlay);
    remap.Remap(_layout);
}

void SmartWenButton::SetFaces(Platform::RectTransform* background, Platform::RectTransform* side,
                              Platform::RectTransform* top, Platform::RectTransform* overlay) {
    _background = background;
    _side = side;
    _top = top;
    _overlay = overlay;
}

// Records the resting geometry that the press and release handlers work from, so the faces must be
// at rest when it runs.
void SmartWenButton::Start() {
    WenButton::Start();
    auto *side = _side.Get(), *top = _top.Get();
    // Both faces are needed even with a layout, as the layout's padding is recorded only after
    // this check.
    if (!side || !top) return;
    _offsetMax = side->OffsetMax();
    _offsetMin = side->OffsetMin();
    // The height between the faces: with lower edges at 20 for the top and 5 for the side, the
    // delta is 15.
    _delta = top->OffsetMin().y - side->OffsetMin().y;
    if (auto* layout = _layout.Get()) {
        _layoutTransform = layout->GetComponent<Platform::RectTransform>();
        _originalPadding = layout->Padding.bottom;
    }
}

// The caller must have checked that the layout exists, as it is used here without a test.
void SmartWenButton::PadLayout(int bottom) {
    auto* layout = _layout.Get();
    layout->Padding.bottom = bottom;
    layout->SetLayoutHorizontal();
    layout->SetLayoutVertical();
    if (auto* rect = _layoutTransform.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void SmartWenButton::OnPointerDown(Platform::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    auto *side = _side.Get(), *top = _top.Get();
    if (auto* layout = _layout.Get()) {
        // With a top padding of 4 and a bottom one of 16, the bottom becomes 4 while pressed and
        // 16 again on release.
        PadLayout(layout->Padding.top);
    } else if (side && top) {
        if (auto* background = _background.Get()) background->SetOffsetMax({0.0f, -_delta});
        if (auto* overlay = _overlay.Get()) overlay->SetOffsetMax({0.0f, -_delta});
        // With a delta of 15, a recorded side maximum of 0 and minimum of 5, the side's upper edge
        // goes to -15, and the top face then spans the side's lower edge at 5 and that new upper
        // edge. The side must move first because the top copies its new maximum. Working from
        // recorded values keeps a repeated press from sinking further.
        side->SetOffsetMax({_offsetMax.x, _offsetMax.y - _delta});
        top->SetOffsetMin(_offsetMin);
        top->SetOffsetMax(side->OffsetMax());
    }
    WenButton::OnPointerDown(eventData);
}

void SmartWenButton::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    auto *side = _side.Get(), *top = _top.Get();
    if (_layout.Get()) {
        PadLayout(_originalPadding);
    } else if (side && top) {
        if (auto* background = _background.Get()) background->SetOffsetMax({0.0f, 0.0f});
        if (auto* overlay = _overlay.Get()) overlay->SetOffsetMax({0.0f, 0.0f});
        side->SetOffsetMax(_offsetMax);
        // Adds the delta back: 5 + 15 gives the resting 20. The top's other offsets are taken from
        // the side's recorded ones, so the two faces must share them at rest.
        top->SetOffsetMin({_offsetMin.x, _offsetMin.y + _delta});
        top->SetOffsetMax(_offsetMax);
    }
    WenButton::OnPointerUp(eventData);
}

}  // namespace Wendax::UI
