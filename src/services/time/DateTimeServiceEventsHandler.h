#pragma once
// Scene component that tells the clock when the application goes to and returns from the background.
#include "platform/scene/Component.h"
#include "services/time/HandlerList.h"

namespace Wendax::Timing {

/// Lives under the host's scene object; raises AppPause on pause and AppResume on resume.
class DateTimeServiceEventsHandler : public Platform::Component {
public:
    HandlerList<> AppPause;
    HandlerList<> AppResume;

protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Wendax::Timing
