/*
 * Gives splash views their shared camera handling and fade-out. The camera calls form a pair:
 * applying stores the camera and its clearing mode, restoring reads both back. The fade carries
 * the view as its tween target, which lets the view's destruction stop it.
 */
#include "framework/host/WenAppSplash.h"

#include "framework/host/UICamera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Wendax {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

void WenAppSplash::ApplyCameraSettings() {
    auto* holder = UICamera::Instance();
    if (!holder) return;
    _camera = holder->Camera();
    if (auto* camera = _camera.Get()) {
        // Must be read before the overwrite below; a second call without a restore between would
        // store SolidColor as the mode to return to.
        _clearFlags = camera->ClearFlags();
        camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    }
}

void WenAppSplash::RestoreCameraSettings() {
    if (auto* camera = _camera.Get(); camera && !camera->IsDestroyPending()) camera->SetClearFlags(_clearFlags);
}

void WenAppSplash::FadeOutAndDestroy(Platform::CanvasGroup* group) {
    Platform::ObjectRef<Platform::GameObject> self = &GetGameObject();
    if (!group) {
        Platform::Object::Destroy(self.Get());
        return;
    }
    // Handles, not pointers: the view may be destroyed by someone else while the fade runs.
    Platform::ObjectRef<Platform::CanvasGroup> target = group;
    Tweens::To(
        [target] {
            auto* canvasGroup = target.Get();
            // With the group gone the fade reads 0, already its end value.
            return canvasGroup ? canvasGroup->Alpha() : 0.0f;
        },
        [target](float alpha) {
            if (auto* canvasGroup = target.Get()) canvasGroup->SetAlpha(alpha);
        },
        0.0f, FadeDuration)
        .SetEase(Ease::InExpo)
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([self] { Platform::Object::Destroy(self.Get()); });
}

void WenAppSplash::OnDestroy() { Tweens::Kill(this); }

}  // namespace Wendax
