#include "map/MapObjectsController.h"

namespace Game {

bool MapObjectsController::IsObjectCompleted(const std::string&) const { return false; }
void MapObjectsController::TryUnlockObject(const std::string&) {}
void MapObjectsController::TryCompleteObjectReconstruction(const std::string&) {}
void MapObjectsController::Sync(bool) {}

}  // namespace Game
