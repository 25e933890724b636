#include "narrative/MissionsHandler.h"

namespace Game {

std::int32_t MissionsHandler::CompletedMissionsCount() const { return 0; }
void MissionsHandler::TryUnlockMission(const std::string&) {}
bool NarrativeController::IsNarrativeActionCompleted(const std::string&) const { return false; }
bool NarrativeController::IsNarrativeActionCompletedInSession(const std::string&) const { return false; }

}  // namespace Game
