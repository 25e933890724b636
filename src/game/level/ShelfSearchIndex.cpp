/*
 * Maps the hash of a shelf's id text to the shelf. A rebuild empties the map and passes the
 * shelves it finds to AddShelfToSearchIndex; FindShelfByHash then looks them up and gives null for
 * an unknown hash.
 */
#include "game/level/ShelfSearchIndex.h"

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/HashedString.h"

namespace Game {

void ShelfSearchIndex::RebuildObjectsSearchIndex(const Platform::GameObject& levelRoot) {
    Platform::Console::LogWarning(RebuildMessage);
    _shelfs.clear();
    for (IShelf* shelf : levelRoot.GetComponentsInChildren<IShelf>(true)) AddShelfToSearchIndex(shelf->ID().String(), *shelf);
}

void ShelfSearchIndex::AddShelfToSearchIndex(const std::string& id, IShelf& shelf) {
    const std::int32_t key = HashedString::Compute(id);
    // A taken key makes emplace change nothing, so `held` is then the shelf that came first.
    const auto [held, added] = _shelfs.emplace(key, &shelf);
    if (added || held->second == &shelf) return;
    Platform::Console::LogError("Duplicate shelf hash '" + std::to_string(key) + "', id: " + id + ", " +
                                held->second->Transform().GetGameObject().Name());
}

IShelf* ShelfSearchIndex::FindShelfByHash(int idHash) const {
    const auto found = _shelfs.find(idHash);
    return found == _shelfs.end() ? nullptr : found->second;
}

}  // namespace Game
