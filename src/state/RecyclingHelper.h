#pragma once
// The recycling steps of the save migration, and the unlock they leave for the recycling
// controller.
#include <functional>
#include <string>

#include "state/RecyclingData.h"

namespace Game {

class RecyclingHelper {
public:
    /// The object a migration's unlock is for.
    static constexpr const char* FirstRecyclingObjectId = "recycling_object_0";

    /// Below version 3: objects of the old format are dropped (the first object is unlocked again
    /// when the controller is built, see UnlockRecyclingObjectIfNeeded) and the order counters
    /// restart at 0; the predefined order number stays.
    static void MigrateFromDataV2(RecyclingData& recyclingData);
    /// Version 5 and below: the order number counts predefined and completed orders.
    static void MigrateFromDataV5(RecyclingData& recyclingData);
    /// When a migration dropped objects, `unlock(FirstRecyclingObjectId)` once: the flag is
    /// cleared, so a later build of the game layer in the same process (a cloud save applied)
    /// keeps the order the unlock gave.
    static void UnlockRecyclingObjectIfNeeded(const std::function<void(const std::string& objectId)>& unlock);

    /// Set by MigrateFromDataV2 when it dropped objects. Process-wide.
    static bool UnlockRecyclingObjectPending() { return _unlockRecyclingObject; }
    static void ClearUnlockRecyclingObject() { _unlockRecyclingObject = false; }

private:
    static inline bool _unlockRecyclingObject = false;
};

}  // namespace Game
