#include "events/GameEventsController.h"

namespace Game {

bool GameEventsController::IsEventActive(const std::string&) const { return false; }

void GameEventsController::Sync(bool) {}

void GameEventsController::Dispose() { _disposed = true; }

}  // namespace Game
