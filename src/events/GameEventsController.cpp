#include "events/GameEventsController.h"

namespace Game {

bool GameEventsController::IsEventActive(const std::string&) const { return false; }

std::optional<Platform::DateTime> GameEventsController::GetEventEndTime(const std::string&) const { return std::nullopt; }

void GameEventsController::Sync(bool) {}

void GameEventsController::Dispose() { _disposed = true; }

}  // namespace Game
