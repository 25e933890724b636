/*
 * Supplies the building blocks from which the stages assemble their show and hide: scale tweens,
 * delayed calls, the interactable flag and the completion event. The stage's own address serves as
 * the id of its tweens and delayed calls, so one KillTweens cancels them together. A hiding stage
 * goes through BeginHide, then KillTweens, then its DoHide calls, and ends in
 * HideLastThenComplete, which leads to Complete.
 */
#include "screens/ResultScreenStageBase.h"

#include <utility>

#include "economy/Utils.h"
#include "game/GameHudManager.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

}  // namespace

Tw::Tween ScaleElementTween(Platform::Transform& target, Vector3 scale, float duration, float delay, Tw::Ease ease, const void* id) {
    // The reference becomes empty when the object is destroyed. The setter then does nothing and
    // the getter answers with a neutral scale.
    Platform::ObjectRef<Platform::GameObject> object(&target.GetGameObject());
    return Tw::Tweens::To<Vector3>([object] { return object ? object->GetTransform().LocalScale() : Vector3::one; },
                                   [object](Vector3 value) {
                                       if (object) object->GetTransform().SetLocalScale(value);
                                   },
                                   scale, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetId(id);
}

void ResultScreenStageBase::Hide() { _completed.Raise(*this); }

bool ResultScreenStageBase::Interactable() const {
    const auto* group = _canvasGroup.Get();
    return group && group->Interactable();
}

void ResultScreenStageBase::SetInteractable(bool value) {
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(value);
}

void ResultScreenStageBase::KillTweens() { Tw::Tweens::Kill(this); }

Tw::Tween ResultScreenStageBase::DoShow(Platform::Transform& animatedTransform, float duration, float delay) {
    // The scale is zeroed now and not when the tween starts, otherwise the element would stay
    // visible during the delay.
    animatedTransform.SetLocalScale(Vector3::zero);
    return ScaleElementTween(animatedTransform, Vector3::one, duration, delay, Tw::Ease::OutBack, this);
}

Tw::Tween ResultScreenStageBase::DoHide(Platform::Transform& animatedTransform, float duration, float delay) {
    return ScaleElementTween(animatedTransform, Vector3::zero, duration, delay, Tw::Ease::InBack, this);
}

Tw::Tween ResultScreenStageBase::ScaleTo(Platform::Transform& animatedTransform, float scale, float duration, Tw::Ease ease) {
    return ScaleElementTween(animatedTransform, Vector3::one * scale, duration, 0, ease, this);
}

void ResultScreenStageBase::SetHUDElementsOnTop(Platform::Canvas& canvas, bool setOnTop) {
    if (auto* hud = GameHudManager::Instance()) hud->SetProgressPanelOnTopOf(canvas, setOnTop);
}

bool ResultScreenStageBase::BeginHide() {
    if (isHiding) return false;
    // The flag is set before the callback runs, so a Hide called from inside the callback gets
    // false and returns.
    isHiding = true;
    if (PreCompleteCallback) PreCompleteCallback(0.0f);
    return true;
}

void ResultScreenStageBase::Complete() {
    // The object is already inactive when listeners are told, so a listener that shows the next
    // stage does not overlap with this one.
    GetGameObject().SetActive(false);
    _completed.Raise(*this);
}

void ResultScreenStageBase::HideLastThenComplete(Platform::Component* last, Platform::Canvas* raisedOver) {
    Platform::ObjectRef<Platform::Canvas> canvas(raisedOver);
    // The canvas may be destroyed before the tween ends, so the lambda keeps a reference and looks
    // it up again at the end.
    auto finish = [this, canvas, lowerHud = raisedOver != nullptr] {
        if (auto* over = canvas.Get(); over && lowerHud) SetHUDElementsOnTop(*over, false);
        Complete();
    };
    // Completion follows `last` alone. Other elements should be out by then, because the object is
    // deactivated at that point. Without `last`, Completed is raised before this call returns.
    if (last)
        DoHide(last->GetTransform(), Duration, 0).OnComplete(finish);
    else
        finish();
}

Platform::Subscription ResultScreenStageBase::HideOnClick(Wendax::UI::WenButton* button) {
    if (!button) return {};
    Platform::ObjectRef<ResultScreenStageBase> self(this);
    // The handler checks its reference first, so a click after the stage is gone has no effect.
    return button->OnClick().Subscribe([self] {
        if (self) self->Hide();
    });
}

void ResultScreenStageBase::At(float delay, std::function<void()> action) { Utils::DelayedCall(delay, std::move(action), this); }

void ResultScreenStageBase::PlayFeedback(FeedbacksLibrary::Feedback* (FeedbacksLibrary::*slot)()) {
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* feedback = (feedbacks->*slot)()) feedback->Play(nullptr, true);
}

}  // namespace Game
