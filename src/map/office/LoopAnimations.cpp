/*
 * Keeps an animation player busy with random clips: OnEnable finds the player and starts the first
 * clip, and each clip's end action calls PlayNext for another.
 */
#include "map/office/LoopAnimations.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Console.h"

namespace Game {

std::unique_ptr<Platform::Component> LoopAnimations::Clone() const {
    auto copy = std::make_unique<LoopAnimations>();
    copy->_clips = _clips;
    return copy;
}

void LoopAnimations::OnEnable() {
    _player = GetComponent<Platform::AnimationPlayer>();
    if (!_player) {
        Platform::Console::LogError("LoopAnimations: no animation player on " + Name());
        return;
    }
    if (_clips.empty()) {
        Platform::Console::LogError("LoopAnimations: no clips to play on " + Name());
        return;
    }
    PlayNext();
}

void LoopAnimations::PlayNext() {
    Platform::AnimationPlayer* player = _player.Get();
    // An end action can arrive after the component was disabled; returning here breaks the chain
    // until OnEnable starts it again.
    if (!player || _clips.empty() || !IsActiveAndEnabled()) return;
    const int count = static_cast<int>(_clips.size());
    const int index = DrawAvoiding(0, count, 5, [this](int i) { return !_last || _clips[static_cast<std::size_t>(i)].name != *_last; });
    const Platform::AnimationClip& clip = _clips[static_cast<std::size_t>(index)];
    _last = clip.name;
    // The end action may outlive this component, so it holds an object reference and does nothing
    // when that gives null.
    Platform::ObjectRef<LoopAnimations> self(this);
    player->Play(clip, TransitionTime).AddEndAction([self] {
        if (auto* loop = self.Get()) loop->PlayNext();
    });
}

}  // namespace Game
