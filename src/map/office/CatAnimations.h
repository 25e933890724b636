#pragma once
// The clip set of a cat: its walk and idle clips, picked without repeating the last one.
// Nothing in the game asks it for a clip yet.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "map/office/AnimationPicks.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"

namespace Game {

class CatAnimations : public Platform::Component, public RandomIndexSource {
public:
    CatAnimations() = default;
    const Platform::AnimationClip& Walk() const { return _walk; }
    const std::vector<Platform::AnimationClip>& Idle() const { return _idle; }
    void SetClips(Platform::AnimationClip walk, std::vector<Platform::AnimationClip> idle);

    /// An empty list gives none. Draws up to five times for a clip other than the last one chosen
    /// from this list (with exceptLast); the fifth draw stands. The pick becomes the list's last.
    const Platform::AnimationClip* GetRandomAnimation(const std::vector<Platform::AnimationClip>& list, bool exceptLast);

protected:
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    Platform::AnimationClip _walk;
    std::vector<Platform::AnimationClip> _idle;
    std::map<const std::vector<Platform::AnimationClip>*, std::string> _lastAnimations;
};

}  // namespace Game
