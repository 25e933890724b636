#pragma once
// The recycling steps of the save migration.
#include "state/RecyclingData.h"

namespace Game {

class RecyclingHelper {
public:
    /// Below version 3: objects of the old format are dropped (the first object is unlocked
    /// again later, see UnlockRecyclingObjectPending) and the order counters restart at 0.
    static void MigrateFromDataV2(RecyclingData& recyclingData);
    /// Version 5 and below: the order number counts predefined and completed orders.
    static void MigrateFromDataV5(RecyclingData& recyclingData);

    /// Set by MigrateFromDataV2 when it dropped objects; the recycling controller unlocks the
    /// first object and clears it. Process-wide.
    static bool UnlockRecyclingObjectPending() { return _unlockRecyclingObject; }
    static void ClearUnlockRecyclingObject() { _unlockRecyclingObject = false; }

private:
    static inline bool _unlockRecyclingObject = false;
};

}  // namespace Game
