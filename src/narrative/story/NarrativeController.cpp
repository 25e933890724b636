#include "narrative/story/NarrativeController.h"

namespace Game {

bool NarrativeController::IsNarrativeActionCompleted(const std::string&) const { return false; }
bool NarrativeController::IsNarrativeActionCompletedInSession(const std::string&) const { return false; }

}  // namespace Game
