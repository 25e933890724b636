#pragma once
// Tweens of the economy's views on scene objects that may go while the tween runs: each setter
// re-checks its object's handle.
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Game::ViewTweens {

/// The object's local scale to `end` (scaled time unless the caller sets otherwise).
inline Platform::Tweening::Tween ScaleTo(Platform::GameObject& target, Platform::Vector3 end, float duration) {
    Platform::ObjectRef<Platform::GameObject> object(&target);
    return Platform::Tweening::Tweens::To<Platform::Vector3>(
        [object] { return object ? object->GetTransform().LocalScale() : Platform::Vector3::one; },
        [object](Platform::Vector3 scale) {
            if (object) object->GetTransform().SetLocalScale(scale);
        },
        end, duration);
}

/// The rectangle's anchored position to `end`.
inline Platform::Tweening::Tween AnchorPosTo(Platform::RectTransform& target, Platform::Vector2 end, float duration) {
    Platform::ObjectRef<Platform::RectTransform> rect(&target);
    return Platform::Tweening::Tweens::To<Platform::Vector2>(
        [rect] { return rect ? rect->AnchoredPosition() : Platform::Vector2{}; },
        [rect](Platform::Vector2 position) {
            if (rect) rect->SetAnchoredPosition(position);
        },
        end, duration);
}

/// The transform's uniform scale, read from its x, to `end` (scaled time unless the caller sets
/// otherwise).
inline Platform::Tweening::Tween UniformScaleTo(Platform::Transform& target, float end, float duration) {
    Platform::ObjectRef<Platform::GameObject> object(&target.GetGameObject());
    return Platform::Tweening::Tweens::To<float>(
        [object] { return object ? object->GetTransform().LocalScale().x : 0.0f; },
        [object](float value) {
            if (object) object->GetTransform().SetLocalScale({value, value, value});
        },
        end, duration);
}

/// The group's alpha to `end`.
inline Platform::Tweening::Tween FadeTo(Platform::CanvasGroup& target, float end, float duration) {
    Platform::ObjectRef<Platform::CanvasGroup> group(&target);
    return Platform::Tweening::Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                                 [group](float value) {
                                                     if (group) group->SetAlpha(value);
                                                 },
                                                 end, duration);
}

}  // namespace Game::ViewTweens
