/*
 * Sets a character's pose through an integer animator parameter and can return it to Idle with a
 * tween sequence. Each newly requested pose first kills the component's pending tweens, so an
 * earlier return to Idle cannot cut it short.
 */
#include "narrative/story/NarrativeCharacterController.h"

#include "platform/tween/Tweens.h"

namespace Game {

int NarrativeCharacterController::PoseTypeHash() {
    static const int hash = Platform::Animator::StringToHash("PoseType");
    return hash;
}

void NarrativeCharacterController::SetPose(NarrativeAnimationType animationType) {
    if (auto* animator = _animator.Get()) animator->SetInteger(PoseTypeHash(), static_cast<int>(animationType));
}

void NarrativeCharacterController::RunAnimation(NarrativeAnimationType animationType) {
    Platform::Tweening::Tweens::Kill(this);
    SetPose(animationType);
}

void NarrativeCharacterController::RunAnimationAndBackToIdle(NarrativeAnimationType animationType) {
    RunAnimation(animationType);
    auto sequence = Platform::Tweening::Tweens::CreateSequence();
    sequence.AppendInterval(_poseDuration);
    sequence.AppendCallback([this] { SetPose(NarrativeAnimationType::Idle); });
    sequence.SetUpdate(true);
    // The id lets Kill(this) find the sequence; without it the callback could run on a destroyed
    // component.
    sequence.SetId(Platform::Tweening::TweenId(this));
}

void NarrativeCharacterController::OnDestroy() { Platform::Tweening::Tweens::Kill(this); }

}  // namespace Game
