#include "gameplay/unpacking/boxes/Box.h"

#include <algorithm>

#include "gameplay/unpacking/items/Stuff.h"

namespace Game {

void Box::AddStuff(Stuff& stuff) {
    _stuff.emplace_back(&stuff);
    stuff.Box = this;
}

std::vector<Stuff*> Box::GetStuff() const {
    std::vector<Stuff*> items;
    for (const auto& ref : _stuff)
        if (Stuff* item = ref.As<Stuff>()) items.push_back(item);
    return items;
}

bool Box::IsEmpty() const { return GetStuff().empty(); }

void Box::RemoveStuff(Stuff& stuff) {
    std::erase_if(_stuff, [&](const Platform::ObjectRef<Platform::Component>& ref) { return ref.Get() == &stuff || !ref.Get(); });
}

}  // namespace Game
