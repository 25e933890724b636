#include "gameplay/unpacking/boxes/UnpackingBox.h"

#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/scene/GameObject.h"

namespace Game {

void UnpackingBox::RememberInitialStuff() {
    _initialStuff.clear();
    if (auto* box = GetGameObject().GetComponent<Box>())
        for (auto* stuff : box->GetStuff()) _initialStuff.emplace_back(stuff);
}

std::vector<Stuff*> UnpackingBox::InitialStuff() const {
    std::vector<Stuff*> items;
    for (const auto& ref : _initialStuff)
        if (auto* stuff = ref.As<Stuff>()) items.push_back(stuff);
    return items;
}

std::int32_t UnpackingBox::StuffInsideCount() const {
    auto* box = GetGameObject().GetComponent<Box>();
    return box ? static_cast<std::int32_t>(box->GetStuff().size()) : 0;
}

void UnpackingBox::StuffSnapped(Stuff& stuff) {
    RaiseOnProgressChangedEvent();
    _onStuffSnapped.Raise(stuff);
    if (StuffInsideCount() > 0) return;
    for (auto* item : InitialStuff())
        if (!item->IsOnValidPlace()) return;
    Complete();
}

void UnpackingBox::Activate() {
    if (_opened) return;
    _opened = true;
    RaiseActivated();
}

}  // namespace Game
