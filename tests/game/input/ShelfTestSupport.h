#pragma once
// A shelf for tests of the code around shelves (gestures, the level's index): it has an id, counts
// the frees and occupies of its own snaps, and takes no item.
#include <optional>
#include <string>

#include "game/input/DragContracts.h"
#include "platform/scene/Component.h"
#include "state/HashedString.h"

namespace InputTest {

class CountingShelf : public Platform::Component, public Game::IShelf {
public:
    explicit CountingShelf(std::string id) : _id(std::move(id)) {}

    int frees = 0, occupies = 0;

    const Game::HashedString& ID() const override { return _id; }
    Platform::Transform& Transform() const override { return GetTransform(); }
    Game::CellAddress SizeInCells() const override { return {1, 1}; }
    float ShelfCellSize() const override { return 1.0f; }
    bool UseBounceAnimation() const override { return true; }
    bool AllowStuffChildShelfs() const override { return true; }
    std::optional<Game::SnapResult> LookForSnap(Platform::Vector3, Game::IStuff&, const Game::SnapSettings&) override { return {}; }
    void OccupyCells(const Game::SnapResult& snap, Game::IStuff*) override { occupies += snap.shelf == this; }
    void FreeCells(const Game::SnapResult& snap, Game::IStuff*) override { frees += snap.shelf == this; }
    bool CanReceiveStuff(Game::IStuff&) override { return false; }
    bool IsValidShelfForStuff(Game::IStuff&, const Game::SnapResult*) override { return false; }
    bool LockedByDoors() const override { return false; }
    bool RespectesVisibility() const override { return true; }
    bool ContainsArea(const Game::CellsArea&) const override { return false; }

private:
    Game::HashedString _id;
};

}  // namespace InputTest
