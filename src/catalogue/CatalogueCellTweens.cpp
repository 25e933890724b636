/*
 * Fades and scales a canvas group or graphic between hidden (alpha 0, scale 0) and shown (alpha 1,
 * scale 1). Pose jumps to either end at once, while PopIn and ShrinkOut return sequences that the
 * caller holds; both element kinds share one template for each.
 */
#include "catalogue/CatalogueCellTweens.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game::CellTweens {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::AlphaTo;
using Wendax::UI::UITweens::LocalScaleTo;
using Wendax::UI::UITweens::Uniform;

// Colour is read, changed and written back whole, so red, green and blue keep their values.
void SetAlpha(Platform::Graphic& graphic, float alpha) {
    auto color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

template <class T>
Platform::Tweening::Sequence PopInOf(T& element, float duration) {
    Platform::ObjectRef<T> handle(&element);
    auto sequence = Tweens::CreateSequence();
    // Hides the element when the sequence runs, not when it is built. The handle may be empty by
    // then, and Pose ignores null.
    sequence.AppendCallback([handle] { Pose(handle.Get(), false); });
    sequence.Append(AlphaTo(element, 1.0f, duration));
    auto scale = LocalScaleTo(element.GetTransform(), Uniform(1.0f), duration);
    scale.SetEase(Ease::OutBack);
    sequence.Join(scale);
    return sequence;
}

// No pose comes first, so it shrinks from the element's current alpha and scale. The object isn't
// deactivated here.
template <class T>
Platform::Tweening::Sequence ShrinkOutOf(T& element, float duration) {
    auto sequence = Tweens::CreateSequence();
    sequence.Append(AlphaTo(element, 0.0f, duration));
    auto scale = LocalScaleTo(element.GetTransform(), Uniform(0.0f), duration);
    scale.SetEase(Ease::InBack);
    sequence.Join(scale);
    return sequence;
}

}  // namespace

void Pose(Platform::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->GetTransform().SetLocalScale(Uniform(shown ? 1.0f : 0.0f));
}

// Shown means alpha 1, so a half-transparent graphic ends up opaque.
void Pose(Platform::Graphic* graphic, bool shown) {
    if (!graphic) return;
    SetAlpha(*graphic, shown ? 1.0f : 0.0f);
    graphic->GetTransform().SetLocalScale(Uniform(shown ? 1.0f : 0.0f));
}

Platform::Tweening::Sequence PopIn(Platform::CanvasGroup& group, float duration) { return PopInOf(group, duration); }
Platform::Tweening::Sequence PopIn(Platform::Graphic& graphic, float duration) { return PopInOf(graphic, duration); }
Platform::Tweening::Sequence ShrinkOut(Platform::CanvasGroup& group, float duration) { return ShrinkOutOf(group, duration); }
Platform::Tweening::Sequence ShrinkOut(Platform::Graphic& graphic, float duration) { return ShrinkOutOf(graphic, duration); }

}  // namespace Game::CellTweens
