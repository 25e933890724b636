/*
 * Translates the component's pause callback into one of two events, by its flag.
 */
#include "services/time/DateTimeServiceEventsHandler.h"

namespace Wendax::Timing {

void DateTimeServiceEventsHandler::OnApplicationPause(bool paused) {
    if (paused)
        AppPause.Raise();
    else
        AppResume.Raise();
}

}  // namespace Wendax::Timing
