#include "state/RedecorSaveData.h"

#include <algorithm>
#include <limits>

namespace Game {

void RedecorSaveData::AddObjectUses(const std::string& guid, std::int32_t count) {
    auto [at, added] = _purchasedObjects.try_emplace(guid, 0);
    const std::int64_t value = std::int64_t{at->second} + count;
    at->second = static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
    if (value < 1) _purchasedObjects.erase(guid);
}

std::int32_t RedecorSaveData::GetObjectUses(const std::string& guid) const {
    const auto* uses = _purchasedObjects.TryGetValue(guid);
    return uses ? *uses : 0;
}

void RedecorSaveData::RemoveFromSave(const std::string& guid) {
    _newObjects.Remove(guid);
    _unlockedObjects.Remove(guid);
    _purchasedObjects.erase(guid);
    _purchasedObjectsForAd.Remove(guid);
}

void RedecorSaveData::Describe(Platform::Members<RedecorSaveData>& m) {
    using S = RedecorSaveData;
    m.Field("_purchasedObjects", &S::_purchasedObjects)
        .Field("_newObjects", &S::_newObjects)
        .Field("_unlockedObjects", &S::_unlockedObjects)
        .Field("_purchasedObjectsForAd", &S::_purchasedObjectsForAd)
        .Field("UnlocksCounter", &S::UnlocksCounter)
        // The same map again; a document that has only one of the two keys loads the same map,
        // one that has both joins them (the later key wins for a guid in both).
        .Property<UsesMap>(
            "PurchasedObjects", [](const S& s) { return s._purchasedObjects; },
            [](S& s, UsesMap uses) {
                for (const auto& [guid, count] : uses) s._purchasedObjects.insert_or_assign(guid, count);
            });
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RedecorSaveData);
