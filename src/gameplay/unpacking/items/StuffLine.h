#pragma once
// The line of waiting items at the bottom of a sorting level: a grid shelf whose rows run along
// world z (the highest row nearest the player), kept compact towards the player, and taking back
// items that fell out of the room.
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class GridShelf;
class Stuff;

/// Scene component of a sorting level; main thread. The item list is reused by every query.
class StuffLine : public Platform::Component {
public:
    StuffLine() = default;
    StuffLine(const StuffLine& other) : Component(other) {}

    /// The first grid shelf below the line (cached); null without one.
    GridShelf* Shelf() const;
    void Init() {}
    /// The items on the line's own child objects, then those on the shelf's child objects.
    const std::vector<Stuff*>& GetLineStuff();
    /// Every line item that stands on no shelf goes back to its start pose and onto the shelf's
    /// predefined snap for it (else its hint snap); then the line is compacted.
    void InitAfterLoadFromSave();
    /// Moves the items up into empty rows nearest the player, then tweens each to its place, its
    /// record written there first.
    void MoveStuffToScreenIfPossible();
    /// Makes room for an item that fell out of the room: the line moves back by the item's depth in
    /// cells (never past row 0) and the item takes a place at the front, else at the back. False,
    /// with the line put back as it was, when neither end has room.
    bool InsertLostStuff(Stuff& stuff);
    /// The shelf has no children.
    bool IsEmpty() const;
    std::int32_t StuffOnLineCount() const;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<StuffLine>(*this); }

private:
    /// Moves every line item's snap by `rows` rows (cells freed first, occupied after).
    void ShiftRows(std::int32_t rows);
    /// Writes the item's record as if it stood at `target`, then tweens it there.
    void MoveTo(Stuff& item, float delay, bool lineEase);

    mutable Platform::ObjectRef<Platform::Component> _grid;
    std::vector<Stuff*> _list;
    std::vector<Stuff*> _sortBuffer;
};

}  // namespace Game
