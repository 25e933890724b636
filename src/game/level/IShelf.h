#pragma once
// A place that can hold an item, as far as the level's shelf index needs it.
namespace Platform {
class Transform;
}

namespace Game {

class HashedString;

/// Every place that can hold an item. The index keys shelves by the hash of `ID`.
class IShelf {
public:
    virtual ~IShelf() = default;
    virtual const HashedString& ID() const = 0;
    virtual Platform::Transform& Transform() const = 0;
};

/// Finds the shelf an item's record names by its parent id hash.
class IFindParrent {
public:
    virtual ~IFindParrent() = default;
    /// The shelf registered under the hash, or null.
    virtual IShelf* FindShelfByHash(int idHash) const = 0;
};

}  // namespace Game
