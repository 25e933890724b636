/*
 * Plays short tween motions on interface elements and loops through lists of them. An element's
 * Play raises its animating flag, tags its tweens with the element and leaves a final callback to
 * lower the flag, so killing by that tag cancels whatever is pending. The controller advances by
 * delayed calls tagged with itself: a step plays one or all elements, then schedules the next
 * step. Callbacks hold object references and check them, because their owner can be gone when they
 * fire.
 */
#include "ui/kit/AnimatedElements.h"

#include <cmath>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

namespace {

namespace Tw = Platform::Tweening;

}  // namespace

void AnimatedElement::Stop() {
    // Cleared by hand, since a killed tween no longer reaches the callback that would lower the
    // flag, and later Plays would be ignored.
    _isAnimating = false;
    KillTweens();
}

void AnimatedElement::KillTweens() { Tw::Tweens::Kill(this); }

void BouncingAnimatedElement::Play(float delay) {
    if (IsAnimating()) return;
    SetIsAnimating(true);
    KillTweens();
    Platform::ObjectRef<BouncingAnimatedElement> self(this);
    auto sequence = Tw::Tweens::CreateSequence();
    // The flag is already up, so a second Play is ignored during this wait too; a negative delay
    // counts as 0. With a delay of 1 and a duration of 0.5 the scale peaks at 1.25 s and the flag
    // drops at 1.5 s.
    sequence.AppendInterval(std::max(0.0f, delay));
    sequence.Append(UITweens::LocalScaleTo(GetTransform(), UITweens::Uniform(_maxScale), Duration() * 0.5f).SetEase(Tw::Ease::InQuad));
    sequence.Append(UITweens::LocalScaleTo(GetTransform(), UITweens::Uniform(1), Duration() * 0.5f).SetEase(Tw::Ease::OutBack));
    sequence.AppendCallback([self] {
        if (auto* element = self.Get()) element->SetIsAnimating(false);
    });
    sequence.SetUpdate(true).SetId(this);
}

void CombinedAnimatedElement::Play(float delay) {
    // Each element's own Play decides whether to start, so one still animating sits this round out
    // while the others run.
    for (auto& element : _animatedElements)
        if (auto* played = element.Get()) played->Play(delay);
}

void CombinedAnimatedElement::Stop() {
    AnimatedElement::Stop();
    for (auto& element : _animatedElements)
        if (auto* stopped = element.Get()) stopped->Stop();
}

void CombinedAnimatedElement::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& element : _animatedElements) remap.Remap(element);
}

void FlareAnimatedElement::Play(float delay) {
    if (IsAnimating() || !_targetTransform) return;
    SetIsAnimating(true);
    KillTweens();
    Platform::ObjectRef<FlareAnimatedElement> self(this);
    auto sequence = Tw::Tweens::CreateSequence();
    sequence.AppendInterval(std::max(0.0f, delay));
    // The rectangles are read after the delay, so the sweep fits the layout of that moment and not
    // that of the Play call.
    sequence.AppendCallback([self] {
        auto* element = self.Get();
        if (!element) return;
        auto* target = element->_targetTransform.Get();
        auto* flare = element->_flareTransform.Get();
        if (target && flare) {
            const float width = flare->GetRect().width;
            auto position = flare->AnchoredPosition();
            // The flare starts with its right edge on the target's left edge and ends with its
            // left edge on the target's right edge. For a target from -100 to 100 and a flare 40
            // wide with pivot 0.5, x runs from -120 to 120.
            position.x = target->GetRect().XMin() - (1 - flare->Pivot().x) * width;
            flare->SetAnchoredPosition(position);
            const float end = target->GetRect().XMax() + flare->Pivot().x * width;
            // This tween is not part of the sequence, so it needs its own id for KillTweens to
            // find it.
            UITweens::AnchoredPositionTo(*flare, {end, position.y}, element->Duration())
                .SetUpdate(true)
                .SetId(element)
                .OnComplete([self] {
                    auto* finished = self.Get();
                    if (!finished) return;
                    finished->SetIsAnimating(false);
                    if (finished->_autoDisable) finished->GetGameObject().SetActive(false);
                });
        } else {
            // Without a sweep no completion callback will come, so the flag is lowered here.
            element->SetIsAnimating(false);
        }
        if (element->_autoDisable && target && flare) element->GetGameObject().SetActive(true);
    });
    sequence.SetUpdate(true).SetId(this);
}

void FlareAnimatedElement::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_targetTransform);
    remap.Remap(_flareTransform);
}

void AnimatedElementsController::UpdateAnimatedElements(std::vector<Platform::ObjectRef<AnimatedElement>> elements) {
    _animatedElements = std::move(elements);
    if (!_animatedElement) return;
    _animatedElementIndex = 0;
    for (std::size_t i = 0; i < _animatedElements->size(); ++i)
        if ((*_animatedElements)[i].Get() == _animatedElement.Get()) {
            // The first match wins: in a list A, B, A the loop resumes at index 0 even if the
            // second A played last.
            _animatedElementIndex = i;
            break;
        }
}

void AnimatedElementsController::Play() {
    // Without this a second Play would run two loops side by side. The sequenced position is kept,
    // so the loop resumes where it stood.
    Tw::Tweens::Kill(this);
    if (!_animatedElements) {
        Platform::Console::LogWarning("AnimatedElementsController '" + Name() + "': no elements to play.");
        return;
    }
    // A pause of zero would schedule the next step in the same frame, for ever.
    if (!(_loopsInterval > 0.0f)) {
        Platform::Console::LogWarning("AnimatedElementsController '" + Name() + "': the loops interval must be positive.");
        return;
    }
    Step();
}

void AnimatedElementsController::Stop() {
    Tw::Tweens::Kill(this);
    if (!_animatedElements) return;
    for (auto& element : *_animatedElements)
        if (auto* stopped = element.Get()) stopped->Stop();
}

void AnimatedElementsController::Step() {
    float pause = _loopsInterval;
    auto& elements = *_animatedElements;
    if (!_isSequenced) {
        float offset = 0;
        for (auto& element : elements) {
            // With the default times five elements get delays of 0, 0.5, 1, 0 and 0.5 s, so each
            // one starts before the next pass.
            if (auto* played = element.Get()) played->Play(offset < _loopsInterval ? offset : std::fmod(offset, _loopsInterval));
            offset += _interval;
        }
    } else if (!elements.empty()) {
        // The list may have been replaced by a shorter one since the last step.
        if (_animatedElementIndex >= elements.size()) _animatedElementIndex = 0;
        _animatedElement = elements[_animatedElementIndex];
        if (auto* played = _animatedElement.Get()) played->Play(0);
        // Three elements with the default times are followed by pauses of 0.5, 0.5 and 1.5 s.
        if (++_animatedElementIndex < elements.size())
            pause = _interval;
        else
            _animatedElementIndex = 0;
    }
    Platform::ObjectRef<AnimatedElementsController> self(this);
    // Scheduled even when the list is empty, so the running loop picks up a list given later.
    Tw::Tweens::DelayedCall(pause, [self] {
        if (auto* controller = self.Get()) controller->Step();
    }, true).SetId(this);
}

}  // namespace Wendax::UI
