#include "ui/kit/UIBaseAnimatedElement.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"

namespace Wendax::UI {

void UIBaseAnimatedElement::Prepare() {
    Platform::Tweening::Tweens::Kill(this);
    GetTransform().SetLocalScale(Platform::Vector3::zero);
}

void UIBaseAnimatedElement::AnimateIn(float delay, std::function<void()> callback) { ScaleTo(1.0f, delay, std::move(callback)); }

void UIBaseAnimatedElement::AnimateOut(float delay, std::function<void()> callback) { ScaleTo(0.0f, delay, std::move(callback)); }

void UIBaseAnimatedElement::ScaleTo(float scale, float delay, std::function<void()> callback) {
    Platform::Tweening::Tweens::Kill(this);
    Platform::ObjectRef<UIBaseAnimatedElement> self(this);
    Platform::Tweening::Tweens::To<Platform::Vector3>(
        [self] { return self ? self->GetTransform().LocalScale() : Platform::Vector3::zero; },
        [self](Platform::Vector3 value) {
            if (self) self->GetTransform().SetLocalScale(value);
        },
        Platform::Vector3::one * scale, Duration)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([self, callback = std::move(callback)] {
            if (self && callback) callback();
        });
}

void UIBaseAnimatedElement::OnDestroy() { Platform::Tweening::Tweens::Kill(this); }

}  // namespace Wendax::UI
