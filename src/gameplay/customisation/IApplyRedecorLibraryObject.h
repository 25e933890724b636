#pragma once
// What walls, floors and furniture slots share: the catalogue category they take entries of, and
// taking one entry (on every tile of a surface).
#include <cstdint>
#include <string>
#include <vector>

#include "state/DecorTypes.h"

namespace Game {

class RedecorLibraryObject;

/// Main thread.
class IApplyRedecorLibraryObject {
public:
    virtual ~IApplyRedecorLibraryObject() = default;
    virtual RedecorCategoryType CategoryType() const = 0;
    /// Null leaves the object as it is.
    virtual void ApplyLibraryObject(RedecorLibraryObject* entry) = 0;
};

/// The catalogue entries of a wall's or floor's tiles, in their least form: which entry lies on
/// each tile. Materials on the tiles come with the room customisation.
class RedecorSurfaceTiles {
public:
    using Entries = std::vector<const RedecorLibraryObject*>;
    /// One entry when every tile carries the same one (none for no tiles), else one per tile.
    static Entries Collapse(const Entries& perTile);
    /// What each of `tileCount` tiles takes from the guid hashes: tile i the entry of hash i
    /// while both last, the tiles past the list the last resolved entry. A hash resolves to its
    /// downloaded entry, else the first downloaded entry of `category`; 0 to none (the tile keeps
    /// what it had).
    static Entries Resolve(const std::vector<std::int32_t>& guidHashes, std::size_t tileCount, RedecorCategoryType category);
};

}  // namespace Game
