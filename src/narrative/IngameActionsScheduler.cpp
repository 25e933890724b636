/*
 * Logs each requested action and appends it to the queue in order of arrival.
 */
#include "narrative/IngameActionsScheduler.h"

#include <string>

#include "platform/core/Console.h"

namespace Game {

void IngameActionsScheduler::AddAction(IngameActionRequest action) {
    // Logged before the move below, which may empty the name.
    Platform::Console::Log("In-game action queued: " + action.Name);
    _actions.push_back(std::move(action));
}

}  // namespace Game
