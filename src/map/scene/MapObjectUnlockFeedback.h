#pragma once
// What a state view plays when it is shown by an animated switch: a scale-and-rise tween or an
// animation clip, each with the map's effects.
#include <vector>

#include "map/scene/MapVfx.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class MapObjectUnlockFeedback : public Platform::Component {
public:
    virtual void Play() = 0;
};

/// Grows the object from flat at height −2 to full size at height 0 after `_delay` unscaled
/// seconds, spawning `_vfxTypes` under `_vfxRoot` as it starts.
class MapObjectTweenUnlockFeedback final : public MapObjectUnlockFeedback {
public:
    void Play() override;

    float _delay = 0.0f;
    Platform::ObjectRef<Platform::GameObject> _vfxRoot;
    std::vector<MapVfxType> _vfxTypes;

protected:
    void OnDisable() override;
    void OnDestroy() override;
};

/// Plays `_bounceClip` on `_animationPlayer` and spawns `_vfxType` under `_vfxRoot`, after
/// `_delay` unscaled seconds when it is positive.
class MapObjectAnimationPlayerUnlockFeedback final : public MapObjectUnlockFeedback {
public:
    void Play() override;

    float _delay = 0.0f;
    Platform::ObjectRef<Platform::AnimationPlayer> _animationPlayer;
    /// No clip: nothing is played.
    Platform::AnimationClip _bounceClip;
    Platform::ObjectRef<Platform::GameObject> _vfxRoot;
    MapVfxType _vfxType = MapVfxType::None;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Step();
};

}  // namespace Game
