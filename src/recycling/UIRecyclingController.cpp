#include "recycling/UIRecyclingController.h"

#include "economy/Utils.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::GameObject& UIRecyclingController::Button() {
    auto* button = _button.Get();
    return button ? *button : GetGameObject();
}

void UIRecyclingController::SetRecyclingButtonVisible(bool visible, bool animated) {
    auto& button = Button();
    Platform::Tweening::Tweens::Kill(this);
    if (!animated) {
        button.GetTransform().SetLocalScale({1, 1, 1});
        button.SetActive(visible);
        return;
    }
    auto& transform = button.GetTransform();
    if (visible)
        Utils::AnimateShow(transform, AnimationDuration, 0, this, Platform::Tweening::Ease::OutBack);
    else
        Utils::AnimateHide(transform, AnimationDuration, 0, this, Platform::Tweening::Ease::InBack, true);
}

void UIRecyclingController::OnDestroy() { Platform::Tweening::Tweens::Kill(this); }

}  // namespace Game
