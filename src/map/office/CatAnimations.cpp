/*
 * Holds a cat's clips and picks random ones, remembering per list the name of the last pick.
 */
#include "map/office/CatAnimations.h"

namespace Game {

std::unique_ptr<Platform::Component> CatAnimations::Clone() const {
    auto copy = std::make_unique<CatAnimations>();
    // The last picks are left out because they are keyed by the addresses of this object's lists.
    copy->SetClips(_walk, _idle);
    return copy;
}

void CatAnimations::SetClips(Platform::AnimationClip walk, std::vector<Platform::AnimationClip> idle) {
    _walk = std::move(walk);
    _idle = std::move(idle);
    // _idle keeps its address when refilled, so its old last pick would otherwise carry over.
    _lastAnimations.clear();
}

const Platform::AnimationClip* CatAnimations::GetRandomAnimation(const std::vector<Platform::AnimationClip>& list,
                                                                  bool exceptLast) {
    if (list.empty()) return nullptr;
    const auto last = _lastAnimations.find(&list);
    const std::string* avoid = exceptLast && last != _lastAnimations.end() ? &last->second : nullptr;
    const int index = DrawAvoiding(0, static_cast<int>(list.size()), 5, [&](int i) {
        // Clips are compared by name, so two entries with one name count as a repeat.
        return !avoid || list[static_cast<std::size_t>(i)].name != *avoid;
    });
    const Platform::AnimationClip& clip = list[static_cast<std::size_t>(index)];
    _lastAnimations[&list] = clip.name;
    return &clip;
}

}  // namespace Game
