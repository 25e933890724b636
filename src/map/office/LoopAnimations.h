#pragma once
// Plays random clips of its list one after another while its object is enabled, never the same
// clip twice in a row when it can help it (a character idling in a scene).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/office/AnimationPicks.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class LoopAnimations : public Platform::Component, public RandomIndexSource {
public:
    static constexpr float TransitionTime = 0.25f;
    const std::vector<Platform::AnimationClip>& Clips() const { return _clips; }
    void SetClips(std::vector<Platform::AnimationClip> clips) { _clips = std::move(clips); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void OnEnable() override;

private:
    void PlayNext();

    std::vector<Platform::AnimationClip> _clips;
    Platform::ObjectRef<Platform::AnimationPlayer> _player;
    std::optional<std::string> _last;  // the name of the clip played last
};

}  // namespace Game
