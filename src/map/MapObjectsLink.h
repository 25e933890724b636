#pragma once
// The economy's view of the city map: the map controller of the game layer's current build.
#include <functional>
#include <string>

#include "economy/IMapObjects.h"

namespace Game {

class MapObjectsController;

/// Asks `current` at each call, so rewards act on the build that runs. Without a controller no
/// object is completed and commands are dropped (logged). Main thread.
class MapObjectsLink final : public IMapObjects {
public:
    explicit MapObjectsLink(std::function<MapObjectsController*()> current) : _current(std::move(current)) {}

    bool IsObjectCompleted(const std::string& id) const override;
    void TryUnlockObject(const std::string& objectId) override;
    void TryCompleteObjectReconstruction(const std::string& objectId) override;

private:
    MapObjectsController* Current(const char* dropped, const std::string& objectId) const;

    std::function<MapObjectsController*()> _current;
};

}  // namespace Game
