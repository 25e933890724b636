/*
 * Turns the recycling state into a looping scale tween on the button. Two of the link's events and
 * one call at start lead to UpdateState, which reads the current recycling and hands a yes or no
 * to SetIsBouncing. The tweens carry this controller as their id, so one kill by id ends whichever
 * is running.
 */
#include "recycling/UIRecyclingNotificationController.h"

#include "economy/EconomyLinks.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

namespace UITweens = Wendax::UI::UITweens;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

RecyclingLink* Link() { return dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling()); }

}  // namespace

void UIRecyclingNotificationController::DeferredStart() {
    if (auto* link = Link()) {
        const Platform::ObjectRef<UIRecyclingNotificationController> self(this);
        const auto update = [self] {
            if (auto* controller = self.Get()) controller->UpdateState();
        };
        _subscriptions.push_back(link->StateChanged().Subscribe([update](const std::string&, RecyclingObjectState) { update(); }));
        _subscriptions.push_back(link->ResourceAdded().Subscribe([update](Currency, std::int32_t) { update(); }));
    }
    // The events tell of changes only, so a slot that is fillable already at start is caught here.
    UpdateState();
}

void UIRecyclingNotificationController::DeferredOnDestroy() {
    Tweens::Kill(this);
    _subscriptions.clear();
}

void UIRecyclingNotificationController::UpdateState() {
    auto* link = Link();
    const auto* recycling = link ? link->Current() : nullptr;
    SetIsBouncing(recycling && (recycling->IsAnyResourcesReadyToLoad() || recycling->IsAnyResourceReadyToClaim()));
}

void UIRecyclingNotificationController::SetIsBouncing(bool bouncing) {
    // UpdateState also comes with resources being added; without this check each event would
    // restart the bounce from its first step.
    if (_isBouncing == bouncing) return;
    _isBouncing = bouncing;
    Tweens::Kill(this);
    auto* root = _buttonRoot.Get();
    if (!root) return;
    auto& transform = root->GetTransform();
    if (!bouncing) {
        UITweens::LocalScaleTo(transform, UITweens::Uniform(1.0f), StopDuration).SetUpdate(true).SetId(this);
        return;
    }
    auto sequence = Tweens::CreateSequence();
    sequence.Append(UITweens::LocalScaleTo(transform, UITweens::Uniform(1.03f), BounceUpDuration).SetEase(Ease::OutSine))
        .Append(UITweens::LocalScaleTo(transform, UITweens::Uniform(0.97f), BounceDownDuration).SetEase(Ease::InOutSine))
        .Append(UITweens::LocalScaleTo(transform, UITweens::Uniform(1.0f), BounceBackDuration).SetEase(Ease::InSine))
        .AppendInterval(BouncePause);
    // One loop lasts 0.18 + 0.36 + 0.18 + 0.7 = 1.42 s and ends at scale 1, where the next begins.
    sequence.SetLoops(-1).SetUpdate(true).SetId(this);
}

}  // namespace Game
