/*
 * Shows the child view whose type matches the active notification type and animates the switch
 * when that type changes. DeferredAwake gathers the views and sets them at once, without
 * animation; UpdateState then compares the type with the remembered one and grows, swaps or
 * shrinks views. A type that no view has leaves nothing shown. Hidden views rest at scale zero,
 * which is where the growing tweens start.
 */
#include "ui/kit/NotificationBadge.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

void Show(NotificationBadgeView& view, float scale) {
    view.GetGameObject().SetActive(true);
    view.GetTransform().SetLocalScale(UITweens::Uniform(scale));
}

void Hide(NotificationBadgeView& view) {
    view.GetTransform().SetLocalScale(UITweens::Uniform(0.0f));
    view.GetGameObject().SetActive(false);
}

}  // namespace

void NotificationBadge::DeferredAwake() {
    _views.clear();
    for (auto* view : GetGameObject().GetComponentsInChildren<NotificationBadgeView>(true)) _views.emplace_back(view);
    _activeNotificationType = GetActiveNotificationType();
    _activeView = nullptr;
    for (const auto& handle : _views) {
        auto* view = handle.Get();
        if (!view) continue;
        if (view->GetNotificationType() == _activeNotificationType) {
            Show(*view, 1.0f);
            _activeView = view;
        } else {
            Hide(*view);
        }
    }
}

void NotificationBadge::DeferredOnDestroy() { KillTweens(); }

// UpdateState gives what it starts this badge as its id, so one call reaches whichever animation
// is running.
void NotificationBadge::KillTweens() { Tweens::Kill(this, true); }

NotificationBadgeView* NotificationBadge::FirstView(NotificationType type) const {
    for (const auto& handle : _views)
        if (auto* view = handle.Get(); view && view->GetNotificationType() == type) return view;
    return nullptr;
}

void NotificationBadge::UpdateState() {
    const auto type = GetActiveNotificationType();
    if (type == _activeNotificationType) return;
    // Comes before the new animation, so that an old tween and a new one don't both drive a view's
    // scale.
    KillTweens();
    auto* old = _activeView.Get();
    _activeNotificationType = type;
    auto* next = FirstView(type);
    _activeView = next;
    if (!old) {
        if (!next) return;
        next->GetGameObject().SetActive(true);
        UITweens::LocalScaleTo(next->GetTransform(), UITweens::Uniform(1.0f), _animationDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(this);
        return;
    }
    if (next) {
        const Platform::ObjectRef<NotificationBadgeView> from(old), to(next);
        auto sequence = Tweens::CreateSequence();
        // The old view swells for a fifth of the time, the callback swaps the two at scale zero,
        // and the new one grows for the rest: with a duration of 0.5, that is 0.1 and then 0.4.
        sequence.Append(UITweens::LocalScaleTo(old->GetTransform(), UITweens::Uniform(1.2f), 0.2f * _animationDuration).SetEase(Ease::OutSine))
            .AppendCallback([from, to] {
                if (auto* view = from.Get()) Hide(*view);
                if (auto* view = to.Get()) Show(*view, 0.0f);
            })
            .Append(UITweens::LocalScaleTo(next->GetTransform(), UITweens::Uniform(1.0f), 0.8f * _animationDuration).SetEase(Ease::InOutSine));
        sequence.SetUpdate(true).SetId(this);
        return;
    }
    // The callback holds a reference it can check, since the view may be gone when the tween
    // completes.
    const Platform::ObjectRef<NotificationBadgeView> from(old);
    UITweens::LocalScaleTo(old->GetTransform(), UITweens::Uniform(0.0f), _animationDuration)
        .SetEase(Ease::InBack)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([from] {
            if (auto* view = from.Get()) view->GetGameObject().SetActive(false);
        });
}

}  // namespace Wendax::UI
