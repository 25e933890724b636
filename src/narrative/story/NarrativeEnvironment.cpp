/*
 * Keeps the environment in one static object; installing replaces all its functions together, and
 * a reset of the narrative process layer empties it again.
 */
#include "narrative/story/NarrativeEnvironment.h"

#include <utility>

#include "platform/core/ProcessState.h"

namespace Game {

NarrativeEnvironment& NarrativeEnvironment::Current() {
    static NarrativeEnvironment current;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Narrative, [] { current = {}; });
    return current;
}

void NarrativeEnvironment::Install(NarrativeEnvironment environment) { Current() = std::move(environment); }

}  // namespace Game
