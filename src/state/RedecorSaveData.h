#pragma once
// The player save's element "RedecorSaveData": uses held per furniture object (the "stash"),
// unlocked, new and ad-taken objects, and the unlock count. The uses map is written twice, as
// "_purchasedObjects" and "PurchasedObjects"; reading either fills it. Other elements pass through.
#include <cstdint>
#include <string>

#include "platform/data/Members.h"
#include "platform/data/OrderedMap.h"
#include "state/OpenRecord.h"
#include "state/OrderedSet.h"

namespace Game {

class RedecorSaveData : public OpenRecord<RedecorSaveData> {
public:
    using UsesMap = Platform::OrderedMap<std::string, std::int32_t>;

    bool IsUnlockedObject(const std::string& guid) const { return _unlockedObjects.Contains(guid); }
    void SaveAsUnlockedObject(const std::string& guid) { _unlockedObjects.Add(guid); }
    const OrderedSet<std::string>& UnlockedObjects() const { return _unlockedObjects; }

    /// Adds `count` (may be negative); an entry whose value falls below 1 is removed.
    void AddObjectUses(const std::string& guid, std::int32_t count);
    /// 0 when absent.
    std::int32_t GetObjectUses(const std::string& guid) const;
    std::int32_t GetPurchasedObjectsCount() const { return static_cast<std::int32_t>(_purchasedObjects.size()); }
    const UsesMap& PurchasedObjects() const { return _purchasedObjects; }

    void AddPurchaseObjectForAd(const std::string& guid) { _purchasedObjectsForAd.Add(guid); }
    bool WasPurchasedForAd(const std::string& guid) const { return _purchasedObjectsForAd.Contains(guid); }

    bool IsAnyNewObject() const { return !_newObjects.empty(); }
    bool IsObjectNew(const std::string& guid) const { return _newObjects.Contains(guid); }
    void MarkObjectAsNew(const std::string& guid) { _newObjects.Add(guid); }
    void UnmarkObjectAsNew(const std::string& guid) { _newObjects.Remove(guid); }

    /// Dormant: forgets the guid in every set and the map.
    void RemoveFromSave(const std::string& guid);

    static void Describe(Platform::Members<RedecorSaveData>& m);

    UsesMap _purchasedObjects;
    OrderedSet<std::string> _newObjects;
    OrderedSet<std::string> _unlockedObjects;
    OrderedSet<std::string> _purchasedObjectsForAd;
    std::int32_t UnlocksCounter = 0;
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RedecorSaveData);
