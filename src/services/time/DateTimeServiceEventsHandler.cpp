#include "services/time/DateTimeServiceEventsHandler.h"

namespace Wendax::Timing {

void DateTimeServiceEventsHandler::OnApplicationPause(bool paused) {
    if (paused)
        AppPause.Invoke();
    else
        AppResume.Invoke();
}

}  // namespace Wendax::Timing
