#include "gameplay/unpacking/boxes/Box.h"

namespace Game {

bool HiddenStuffBox::PackTarget(const std::string& guid) {
    for (auto& target : Targets) {
        if (target.Packed || target.Guid != guid) continue;
        target.Packed = true;
        RaiseOnProgressChangedEvent();
        _onStuffPacked.Raise(guid);
        bool all = true;
        for (const auto& other : Targets) all = all && other.Packed;
        if (all) Complete();
        return true;
    }
    return false;
}

void HiddenStuffBox::AutoComplete(Platform::KeyCode /*key*/) {
    for (auto& target : Targets)
        if (!target.Packed) PackTarget(target.Guid);
    Complete();
}

}  // namespace Game
