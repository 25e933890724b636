#pragma once
// What the economy asks of the city map: its map objects.
#include <string>

namespace Game {

/// The map objects controller of the game layer. Main thread.
class IMapObjects {
public:
    virtual ~IMapObjects() = default;
    /// The id is in the saved set of completed map objects.
    virtual bool IsObjectCompleted(const std::string& id) const = 0;
    /// Unlocks a map object unless the id is empty or the object is unlocked or completed.
    virtual void TryUnlockObject(const std::string& objectId) = 0;
    /// Queues the object as reconstructed; completed at the controller's next synchronisation.
    virtual void TryCompleteObjectReconstruction(const std::string& objectId) = 0;
};

}  // namespace Game
