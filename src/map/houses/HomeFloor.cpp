/*
 * Switches a house's interior floors and exterior shells on and off through lists gathered from
 * the hierarchy. Both Init methods must run before the other calls: until then the lists are
 * empty, so the setters reach no room or shell and the queries answer false. The lists hold
 * references that are tested before use, so an entry whose object is gone is passed over.
 */
#include "map/houses/HomeFloor.h"

#include "map/HomeRoom.h"
#include "platform/scene/GameObject.h"

namespace Game {

void HomeFloor::Init(Platform::GameObject* pinParent) {
    GetGameObject().SetActive(true);
    _rooms.clear();
    for (auto* room : GetGameObject().GetComponentsInChildren<HomeRoom>(true)) {
        _rooms.emplace_back(room);
        room->GetGameObject().SetActive(true);
        room->Init(pinParent);
    }
}

void HomeFloor::SetVisible(bool isVisible) {
    GetGameObject().SetActive(isVisible);
    for (auto& room : _rooms)
        if (room) room->GetGameObject().SetActive(isVisible);
}

void HomeFloor::SetInternalWallsVisible(bool show) {
    for (auto& room : _rooms)
        if (room) room->SetInternalWallsVisible(show);
}

// One room with its walls showing is enough, so a floor in a mixed state counts as shown and a
// toggle based on this answer hides them all.
bool HomeFloor::IsInternalWallsVisible() const {
    for (const auto& room : _rooms)
        if (room && room->IsInternalWallsVisible()) return true;
    return false;
}

bool HomeFloor::Contains(const HomeRoom& room) const {
    for (const auto& candidate : _rooms)
        if (candidate.Get() == &room) return true;
    return false;
}

void HouseOutfit::Init() {
    _floors.clear();
    _foundation = nullptr;
    const auto& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        auto& child = object.GetChild(i);
        if (i == 0)
            _foundation = &child;
        else
            _floors.emplace_back(&child);
    }
    // The foundation is not in _floors, so hiding every shell leaves it standing.
    if (auto* foundation = _foundation.Get()) foundation->SetActive(true);
}

void HouseOutfit::SetAllFloorsVisible(bool visible) {
    for (std::size_t i = 0; i < _floors.size(); ++i) SetFloorVisible(i, visible);
}

void HouseOutfit::SetFloorVisible(std::size_t floor, bool visible) {
    if (floor < _floors.size())
        if (auto* shell = _floors[floor].Get()) shell->SetActive(visible);
}

bool HouseOutfit::IsFloorVisible(std::size_t floor) const {
    // An index past the last shell reads as hidden, just as SetFloorVisible ignores it.
    const auto* shell = floor < _floors.size() ? _floors[floor].Get() : nullptr;
    return shell && shell->ActiveSelf();
}

}  // namespace Game
