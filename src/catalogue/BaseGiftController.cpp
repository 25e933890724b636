/*
 * Feeds a gift's progress, title and turning effect to the scene, while subclasses react through
 * OnProgressChanged and ShowCompleteFx. SetProgressWithAnimation passes each tweened value to
 * SetProgress, which stores it, writes the label and then tells the subclass. The tween callbacks
 * look their objects up through an ObjectRef on each call, since the object may be gone by then.
 */
#include "catalogue/BaseGiftController.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace Tw = Platform::Tweening;

// The progress is not copied, so a copy starts at 0. Its copied references still name the source's
// texts until RemapReferences has run.
BaseGiftController::BaseGiftController(const BaseGiftController& other)
    : Component(other),
      _caption(other._caption),
      _progressView(other._progressView),
      _rotationAxis(other._rotationAxis),
      _rotationAngularSpeed(other._rotationAngularSpeed) {}

void BaseGiftController::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_caption);
    remap.Remap(_progressView);
}

void BaseGiftController::SetProgress(float value) {
    _progress = value;
    // Truncating keeps 100% for a full gift: 0.999 still shows 99%.
    if (auto* view = _progressView.Get()) view->SetText(std::to_string(static_cast<int>(std::trunc(value * 100.0f))) + "%");
    OnProgressChanged(value);
}

void BaseGiftController::SetProgressWithAnimation(float giftProgress, float delay, float duration, std::function<void()> callback) {
    const float target = std::clamp(giftProgress, 0.0f, 1.0f);
    auto sequence = Tw::Tweens::CreateSequence();
    if (delay > 0) sequence.AppendInterval(delay);
    Platform::ObjectRef<BaseGiftController> self(this);
    sequence.Append(Tw::Tweens::Virtual<float>(_progress, target, duration, [self](float value) {
        if (auto* controller = self.Get()) controller->SetProgress(value);
    }));
    if (target >= 1.0f)
        sequence.AppendCallback([self] {
            if (auto* controller = self.Get()) controller->ShowCompleteFx();
        });
    sequence.AppendInterval(0.3f);
    if (callback) sequence.AppendCallback(std::move(callback));
    // The ease bends the whole timeline, delay included. With a delay of 0.5 and a duration of 1
    // the sequence lasts 1.8 s, but its 0.5 s mark passes after about 0.27 s and the completion
    // effect comes after about 1.07 s.
    sequence.SetEase(Tw::Ease::OutQuad);
    sequence.SetUpdate(true);
    sequence.SetId(this);
}

void BaseGiftController::ShowGiftTitle(const std::string& title) {
    auto* caption = _caption.Get();
    if (!caption) return;
    Platform::ObjectRef<Platform::Text> ref(caption);
    const auto fade = [ref](float alpha) {
        if (auto* text = ref.Get()) {
            auto color = text->GetColor();
            color.a = alpha;
            text->SetColor(color);
        }
    };
    // The fade-in returns to the alpha found here, not to 1, so a translucent caption keeps its
    // look.
    const float shown = caption->GetColor().a;
    auto texts = Tw::Tweens::CreateSequence();
    texts.Append(Tw::Tweens::Virtual<float>(shown, 0.0f, 0.1f, fade));
    texts.AppendCallback([ref, title] {
        if (auto* text = ref.Get()) text->SetText(title);
    });
    texts.Append(Tw::Tweens::Virtual<float>(0.0f, shown, 0.3f, fade));
    texts.SetUpdate(true);
    texts.SetId(this);
    auto grow = Tw::Tweens::CreateSequence();
    // This wait equals the fade-out, so the jump to scale 0.8 happens while the caption is
    // invisible.
    grow.AppendInterval(0.1f);
    grow.AppendCallback([ref] {
        if (auto* text = ref.Get()) text->GetTransform().SetLocalScale(Platform::Vector3(0.8f, 0.8f, 0.8f));
    });
    grow.Append(Tw::Tweens::Virtual<float>(0.8f, 1.0f, 0.4f, [ref](float scale) {
                    if (auto* text = ref.Get()) text->GetTransform().SetLocalScale(Platform::Vector3(scale, scale, scale));
                }).SetEase(Tw::Ease::OutBack));
    grow.SetUpdate(true);
    grow.SetId(this);
}

void BaseGiftController::RotateFxRoutine(Platform::Transform& transform) {
    Platform::ObjectRef<Platform::GameObject> target(&transform.GetGameObject());
    StartRoutine([this, target] {
        auto* object = target.Get();
        // Returning false ends the routine once the object is gone.
        if (!object) return false;
        const float degrees = _rotationAngularSpeed * Platform::FrameLoop::Instance().UnscaledDeltaTime();
        auto& turning = object->GetTransform();
        turning.SetLocalRotation(turning.LocalRotation() * Platform::Quaternion::AngleAxis(degrees, _rotationAxis));
        return true;
    });
}

// Works because each sequence above took this controller as its id; a new one must do the same.
void BaseGiftController::OnDestroy() { Tw::Tweens::Kill(this); }

}  // namespace Game
