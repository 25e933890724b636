#pragma once
// The pose of a story character: its animator's integer "PoseType" set to a pose, and back to idle
// after the character's pose duration when asked.
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "state/NarrativeSettings.h"

namespace Game {

class NarrativeCharacterController final : public Platform::Component {
public:
    /// The animator's parameter, hashed once.
    static int PoseTypeHash();

    /// Kills this component's tweens and sets the pose.
    void RunAnimation(NarrativeAnimationType animationType);
    /// The same, then back to Idle after the pose duration of unscaled time.
    void RunAnimationAndBackToIdle(NarrativeAnimationType animationType);

    Platform::ObjectRef<Platform::Animator> _animator;
    /// Seconds.
    float _poseDuration = 2.0f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NarrativeCharacterController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_animator); }
    void OnDestroy() override;

private:
    void SetPose(NarrativeAnimationType animationType);
};

}  // namespace Game
