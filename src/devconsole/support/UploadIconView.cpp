/*
 * Animates the upload icon through tweens that all carry this view as their id. Show resets the
 * scales, pops in the root and then the icon, and the end of the icon's pop starts two endless
 * loops. Hide stops all of that and shrinks the root before switching the object off. Killing by
 * id comes first in both, so an earlier animation cannot interfere with the new one.
 */
#include "devconsole/support/UploadIconView.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Wendax::Support {
namespace {

using ::Platform::Vector3;
using ::Platform::Tweening::Ease;
using ::Platform::Tweening::Tweens;

::Platform::Tweening::Tween ScaleTo(::Platform::Transform& transform, float end, float duration) {
    // The tween keeps a raw pointer to its target, so it has to be killed before the target goes
    // away.
    auto* target = &transform;
    return Tweens::To<Vector3>([target] { return target->LocalScale(); }, [target](Vector3 v) { target->SetLocalScale(v); },
                               Vector3::one * end, duration);
}

::Platform::Tweening::Tween FillTo(::Platform::Image& image, float end, float duration) {
    auto* target = &image;
    return Tweens::To<float>([target] { return target->FillAmount(); }, [target](float v) { target->SetFillAmount(v); }, end,
                             duration);
}

}  // namespace

void UploadIconView::RemapReferences(const ::Platform::ObjectRemap& remap) {
    Component::RemapReferences(remap);
    remap.Remap(_root);
    remap.Remap(_icon);
    remap.Remap(_iconOverlay);
}

::Platform::Transform& UploadIconView::IconTransform() const { return _icon.Get()->GetGameObject().GetTransform(); }

void UploadIconView::Initialize() {
    // Show may initialize before Awake runs. Without this guard, the later Awake would deactivate
    // the view that was just shown.
    if (_inited) return;
    _inited = true;
    if (auto* root = _root.Get()) root->GetGameObject().GetTransform().SetLocalScale(Vector3::zero);
    if (auto* overlay = _iconOverlay.Get()) overlay->SetFillAmount(1.0f);
    GetGameObject().SetActive(false);
}

void UploadIconView::Show() {
    Initialize();
    GetGameObject().SetActive(true);
    // A shrink still running from Hide would otherwise deactivate the object when it completes.
    Tweens::Kill(this);
    auto* root = _root.Get();
    auto* icon = _icon.Get();
    if (root) {
        root->GetGameObject().GetTransform().SetLocalScale(Vector3::zero);
        ScaleTo(root->GetGameObject().GetTransform(), 1.0f, PopDuration).SetEase(Ease::OutBack).SetUpdate(true).SetId(this);
    }
    if (auto* overlay = _iconOverlay.Get()) overlay->SetFillAmount(1.0f);
    // IconTransform uses the icon without a null check, so neither the pop nor the pulse may start
    // without one.
    if (!icon) return;
    IconTransform().SetLocalScale(Vector3::zero);
    // The pulse begins about 0.35 seconds after Show: 0.1 of delay plus 0.25 of pop.
    ScaleTo(IconTransform(), 1.0f, PopDuration)
        .SetDelay(IconDelay)
        .SetEase(Ease::OutBack)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([this] { StartPulse(); });
}

void UploadIconView::StartPulse() {
    // The icon swells and settles, forever.
    auto pulse = Tweens::CreateSequence();
    // One round lasts 0.6 + 0.5 + 0.1 = 1.2 seconds.
    pulse.AppendInterval(0.6f)
        .Append(ScaleTo(IconTransform(), 1.1f, 0.5f).SetEase(Ease::InSine))
        .Append(ScaleTo(IconTransform(), 1.0f, 0.1f).SetEase(Ease::OutSine));
    pulse.SetLoops(-1).SetUpdate(true).SetId(this);
    auto* overlay = _iconOverlay.Get();
    if (!overlay) return;
    // The overlay empties counter-clockwise and fills again clockwise, forever.
    auto sweep = Tweens::CreateSequence();
    // This round also lasts 1.2 seconds (0.5 + 0.1 + 0.5 + 0.1), which keeps both loops in step:
    // the icon rests while the overlay empties and swells while it refills.
    sweep.AppendCallback([overlay] { overlay->SetFillClockwise(false); })
        .Append(FillTo(*overlay, 0.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.1f)
        .AppendCallback([overlay] { overlay->SetFillClockwise(true); })
        .Append(FillTo(*overlay, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.1f);
    sweep.SetLoops(-1).SetUpdate(true).SetId(this);
}

void UploadIconView::Hide() {
    // Also cancels an icon pop that has not finished, so its completion cannot start the pulse
    // during the shrink.
    Tweens::Kill(this);
    auto* root = _root.Get();
    if (!root) {
        GetGameObject().SetActive(false);
        return;
    }
    // The object stays active until the shrink ends, because deactivating it now would hide the
    // animation.
    ScaleTo(root->GetGameObject().GetTransform(), 0.0f, PopDuration).SetEase(Ease::InBack).SetUpdate(true).SetId(this).OnComplete([this] {
        GetGameObject().SetActive(false);
    });
}

// The callbacks hold `this` and raw targets, so no tween may outlive the view.
void UploadIconView::OnDestroy() { Tweens::Kill(this); }

}  // namespace Wendax::Support
