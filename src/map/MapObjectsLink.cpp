/*
 * Forwards the economy's object queries and commands to whatever map controller the stored
 * callback returns at that moment, so no controller pointer is kept between calls.
 */
#include "map/MapObjectsLink.h"

#include "map/MapObjectsController.h"
#include "platform/core/Console.h"

namespace Game {

MapObjectsController* MapObjectsLink::Current(const char* dropped, const std::string& objectId) const {
    // An empty std::function throws when called, so it counts as having no map.
    auto* map = _current ? _current() : nullptr;
    // Queries pass null for `dropped`, so only lost commands are logged.
    if (!map && dropped) Platform::Console::LogWarning(std::string("Map: no city map to ") + dropped + " '" + objectId + "'.");
    return map;
}

bool MapObjectsLink::IsObjectCompleted(const std::string& id) const {
    auto* map = Current(nullptr, id);
    return map && map->IsObjectCompleted(id);
}

void MapObjectsLink::TryUnlockObject(const std::string& objectId) {
    if (auto* map = Current("unlock", objectId)) map->TryUnlockObject(objectId);
}

void MapObjectsLink::TryCompleteObjectReconstruction(const std::string& objectId) {
    if (auto* map = Current("reconstruct", objectId)) map->TryCompleteObjectReconstruction(objectId);
}

}  // namespace Game
