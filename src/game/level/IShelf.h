#pragma once
// The shelves as the level's index sees them: the shelf contract (IShelf, kept with the drag
// records of the input, which name it in their snap results) and the index's lookup by id hash.
#include "game/input/DragContracts.h"

namespace Game {

/// Finds the shelf an item's record names by its parent id hash.
class IFindParrent {
public:
    virtual ~IFindParrent() = default;
    /// The shelf registered under the hash, or null.
    virtual IShelf* FindShelfByHash(int idHash) const = 0;
};

}  // namespace Game
