#pragma once
// What the renovation stage reads of a house room, whose components live with the city map:
// the room on the stage's object and its decoration object, and the factory of the latter that
// the composition root installs.
#include <cstdint>
#include <functional>

#include "state/UnpackingSettings.h"

namespace Platform {
class GameObject;
}

namespace Game {

class AbstractRenovationObject;
class DecorationBox;
class LevelData;

/// The house room component on a room stage's object. Main thread.
class IHomeRoom {
public:
    virtual ~IHomeRoom() = default;
    virtual Game::RoomType RoomType() const = 0;
    /// The room is already finished (no trash is generated then).
    virtual bool IsRoomCompleted() const = 0;
    /// Sets the room's chunk time entry of the level save to 0.
    virtual void ClearCurrentChunkTime(LevelData& saveData) const = 0;
    /// That entry rounded half to even; 0 when missing.
    virtual std::int32_t GetCurentChunkTime(const LevelData& saveData) const = 0;
};

/// The renovation object of a house room's decoration (the unpacking phase). Main thread.
class IHouseRoomDecoration {
public:
    virtual ~IHouseRoomDecoration() = default;
    virtual std::int32_t GetCompletedBoxesCount() const = 0;
    virtual float DecorationProgress() const = 0;
    virtual float DecorationExtraProgress() const = 0;
    virtual std::int32_t BoxesCount() const = 0;
    /// The decoration slots one box of the room holds.
    virtual std::int32_t BoxSlots() const = 0;
    /// All items of box `index` (0-based); 0 for a box it does not have.
    virtual std::int32_t BoxItemsCount(std::int32_t index) const = 0;
    /// A decoration box re-created from the room's record joins the room.
    virtual void AddBox(DecorationBox& box) = 0;
};

/// Adds a house-room decoration component to an object and returns it (also an
/// IHouseRoomDecoration); empty until the composition root installs the city map's.
using HouseRoomDecorationFactory = std::function<AbstractRenovationObject*(Platform::GameObject&)>;

}  // namespace Game
