#pragma once
// The city map's answers to the economy. Until the map is built there are no map objects: none is
// completed and unlocking or reconstructing changes nothing.
#include "economy/IMapObjects.h"

namespace Game {

class MapObjectsController final : public IMapObjects {
public:
    bool IsObjectCompleted(const std::string&) const override;
    void TryUnlockObject(const std::string&) override;
    void TryCompleteObjectReconstruction(const std::string&) override;
};

}  // namespace Game
