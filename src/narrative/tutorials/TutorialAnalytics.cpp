/*
 * Sends a tutorial step's name to analytics, after writing it to the console log.
 */
#include "narrative/tutorials/TutorialAnalytics.h"

#include "platform/core/Console.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Game {

void TrackTutorialStep(const std::string& name) {
    Platform::Console::Log("Tutorial step " + name);
    Wendax::Analytics::AnalyticsHelper::TrackTutorialStep(name);
}

}  // namespace Game
