/*
 * Animates elements between a start look and their normal look. Prepare records the normal scale,
 * alpha or colour and moves the object to the start look, and the flags it sets decide whether
 * later animations contain a scale or fade part. An animation kills the element's earlier tweens,
 * opens a sequence with the element as id, places its parts side by side at time 0 and appends the
 * callback behind them. UIAnimatedElementsSequence only forwards calls to its elements with
 * staggered delays. Prepare therefore has to come before AnimateIn, or there is nothing recorded
 * to return to.
 */
#include "ui/kit/UIBaseAnimatedElement.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

using Platform::Tweening::Ease;
using Platform::Tweening::Sequence;
using Platform::Tweening::Tweens;

void UIBaseAnimatedElement::KillTweens() { Tweens::Kill(this); }

Sequence UIBaseAnimatedElement::StartSequence(float delay) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.SetDelay(delay).SetUpdate(true).SetId(this);
    return sequence;
}

void UIBaseAnimatedElement::AppendCallback(Sequence& sequence, std::function<void()> callback) {
    Platform::ObjectRef<UIBaseAnimatedElement> self(this);
    sequence.AppendCallback([self, callback = std::move(callback)] {
        // The callback is tested because calling an empty std::function throws, and
        // UIAnimatedElementsSequence passes nullptr to the elements that are not to report the
        // end.
        if (self && callback) callback();
    });
}

void UIScalingAnimatedElement::PrepareScale() {
    auto& transform = GetTransform();
    // With a normal scale of 1 and a start scale of 0, the first Prepare records 1 and sets 0, and
    // a second one returns here with the record intact. An object that stood at its start scale
    // from the beginning never gets the flag, so JoinScale adds nothing for it.
    if (transform.LocalScale() == _startScale) return;
    _isScaleAvailable = true;
    // Kept from the first time only: a Prepare in the middle of an animation, say at scale 0.4,
    // would otherwise make 0.4 the normal scale.
    if (!_defaultScale) _defaultScale = transform.LocalScale();
    transform.SetLocalScale(_startScale);
}

void UIScalingAnimatedElement::JoinScale(Sequence& sequence, bool in) {
    if (!_isScaleAvailable) return;
    const Platform::Vector3 end = in ? _defaultScale.value_or(Platform::Vector3::one) : _startScale;
    // Inserting at 0 lets the scale run alongside a fade inserted at the same time. OutBack
    // overshoots the end value before settling, and InBack first pulls away from it.
    sequence.Insert(0, UITweens::LocalScaleTo(GetTransform(), end, _duration).SetEase(in ? Ease::OutBack : Ease::InBack));
}

// Canvas group.

void UICanvasGroupAnimatedElement::Prepare() {
    // Without a group, or with its alpha already at the start value, the fade flag stays as it
    // was, so a repeated Prepare does not lose an earlier recording.
    if (auto* group = _canvasGroup.Get(); group && group->Alpha() != _startAlpha) {
        _isFadeAvailable = true;
        if (!_defaultAlpha) _defaultAlpha = group->Alpha();
        group->SetAlpha(_startAlpha);
    }
    PrepareScale();
}

void UICanvasGroupAnimatedElement::AnimateIn(float delay, std::function<void()> callback) {
    if (IsInAnimationEnable()) Animate(true, delay, std::move(callback));
}

void UICanvasGroupAnimatedElement::AnimateOut(float delay, std::function<void()> callback) {
    if (IsOutAnimationEnable()) Animate(false, delay, std::move(callback));
}

void UICanvasGroupAnimatedElement::Animate(bool in, float delay, std::function<void()> callback) {
    // The kill must precede StartSequence: old and new sequences share this element as id, so
    // killing afterwards would also stop the new one.
    KillTweens();
    Sequence sequence = StartSequence(delay);
    if (auto* group = _canvasGroup.Get(); group && _isFadeAvailable) {
        // The fade keeps the library's default ease: none is set on it.
        sequence.Insert(0, UITweens::AlphaTo(*group, in ? _defaultAlpha.value_or(1.0f) : _startAlpha, _duration));
    }
    JoinScale(sequence, in);
    // Appended after the inserted parts, so it fires once they have ended. If neither fade nor
    // scale is available, the sequence holds just this callback, which still waits for the delay.
    AppendCallback(sequence, std::move(callback));
}

void UICanvasGroupAnimatedElement::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_canvasGroup); }

// Transform.

void UITransformAnimatedElement::AnimateIn(float delay, std::function<void()> callback) {
    if (!IsInAnimationEnable()) return;
    KillTweens();
    Sequence sequence = StartSequence(delay);
    if (_defaultScale)
        sequence.Insert(0, UITweens::LocalScaleTo(GetTransform(), *_defaultScale, _duration).SetEase(Ease::OutBack));
    AppendCallback(sequence, std::move(callback));
}

void UITransformAnimatedElement::AnimateOut(float delay, std::function<void()> callback) {
    if (!IsOutAnimationEnable()) return;
    KillTweens();
    Sequence sequence = StartSequence(delay);
    // Unlike JoinScale this does not ask whether Prepare found anything to scale, so the object
    // shrinks even if it was never prepared.
    sequence.Insert(0, UITweens::LocalScaleTo(GetTransform(), _startScale, _duration).SetEase(Ease::InBack));
    AppendCallback(sequence, std::move(callback));
}

// Graphic.

void UIGraphicAnimatedElement::Prepare() {
    if (auto* view = _view.Get(); view && view->GetColor().a != _startAlpha) {
        _isFadeAvailable = true;
        // The whole colour is recorded although only its alpha is compared, because the show
        // animation tweens all channels back.
        if (!_defaultColor) _defaultColor = view->GetColor();
        view->SetColor(view->GetColor().WithAlpha(_startAlpha));
    }
    PrepareScale();
}

void UIGraphicAnimatedElement::AnimateIn(float delay, std::function<void()> callback) {
    if (IsInAnimationEnable()) Animate(true, delay, std::move(callback));
}

void UIGraphicAnimatedElement::AnimateOut(float delay, std::function<void()> callback) {
    if (IsOutAnimationEnable()) Animate(false, delay, std::move(callback));
}

void UIGraphicAnimatedElement::Animate(bool in, float delay, std::function<void()> callback) {
    KillTweens();
    // A leading pause rather than a delay of the whole: the out colour is taken now, at the call.
    Sequence sequence = StartSequence(0);
    // A negative delay counts as none: -0.5 becomes an interval of 0.
    sequence.AppendInterval(std::max(0.0f, delay));
    // The inner sequence has its own time 0, so fade and scale start together once the outer pause
    // is over. With a delay of 0.3 and a duration of 0.2 both run from 0.3 to 0.5, and the
    // callback follows at 0.5.
    Sequence animation = Platform::Tweening::Tweens::CreateSequence();
    if (auto* view = _view.Get(); view && _isFadeAvailable) {
        const Platform::Color end = in ? _defaultColor.value_or(view->GetColor()) : view->GetColor().WithAlpha(_startAlpha);
        animation.Insert(0, UITweens::ColorTo(*view, end, _duration));
    }
    JoinScale(animation, in);
    sequence.Append(animation);
    AppendCallback(sequence, std::move(callback));
}

void UIGraphicAnimatedElement::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_view); }

// Sequence of elements.

void UIAnimatedElementsSequence::RemoveElements(const std::vector<UIBaseAnimatedElement*>& elements) {
    std::erase_if(_elements, [&](const Platform::ObjectRef<UIBaseAnimatedElement>& ref) {
        // A linear search per entry; an element added more than once loses all its entries.
        return std::find(elements.begin(), elements.end(), ref.Get()) != elements.end();
    });
}

void UIAnimatedElementsSequence::Prepare() {
    for (const auto& ref : _elements)
        if (auto* element = ref.Get()) element->Prepare();
}

void UIAnimatedElementsSequence::AnimateIn(float delay, std::function<void()> callback) {
    if (!IsInAnimationEnable()) return;
    for (std::size_t k = 0; k < _elements.size(); ++k) {
        auto* element = _elements[k].Get();
        // A missing element still uses up its slot: with a `_delay` of 0.2, the third of three
        // starts 0.4 after the first even when the second is gone.
        if (!element) continue;
        const bool last = k + 1 == _elements.size();
        element->AnimateIn(delay + static_cast<float>(k) * _delay, last ? std::move(callback) : nullptr);
    }
}

void UIAnimatedElementsSequence::AnimateOut(float delay, std::function<void()> callback) {
    if (!IsOutAnimationEnable()) return;
    const std::size_t count = _elements.size();
    for (std::size_t j = 0; j < count; ++j) {
        // Walks the list backwards. With three elements and a `_delay` of 0.2, index 2 starts at
        // once, index 1 after 0.2 and index 0 after 0.4, each on top of `delay`.
        auto* element = _elements[count - 1 - j].Get();
        if (!element) continue;
        // Means first in the list, which is the last to start here and so the one that carries the
        // callback. Just one index matches, so the callback is moved once.
        const bool first = j + 1 == count;
        element->AnimateOut(delay + static_cast<float>(j) * _delay, first ? std::move(callback) : nullptr);
    }
}

void UIAnimatedElementsSequence::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& ref : _elements) remap.Remap(ref);
}

}  // namespace Wendax::UI
