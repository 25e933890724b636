#pragma once
// What a house level tells the game events: a room finished in the house of a running event earns
// that event a point, which flies from the room's pin. The composition root installs the events'
// answer; without it nothing is earned.
#include <memory>
#include <string>

#include "platform/math/Vector3.h"

namespace Game {

/// Main thread.
class IHouseEventPoints {
public:
    virtual ~IHouseEventPoints() = default;
    /// The running event whose house level the scene is; empty for none.
    virtual std::string ActiveEventOfHouse(const std::string& levelScene) const = 0;
    /// One point to the event, told to its listeners when the point has flown.
    virtual void AddRoomPoint(const std::string& eventId) = 0;
    /// The point's flight from `position`, the finished room's pin.
    virtual void PlayRoomPointFeedback(const std::string& eventId, Platform::Vector3 position) = 0;
};

class HouseEventLinks {
public:
    static void Install(std::shared_ptr<IHouseEventPoints> points);
    /// Null while none is installed.
    static IHouseEventPoints* Points();
};

}  // namespace Game
