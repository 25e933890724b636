#pragma once
// Scene component that tells the clock when the application goes to and returns from the background.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Wendax::Timing {

/// Lives under the host's scene object; raises AppPause on pause and AppResume on resume.
class DateTimeServiceEventsHandler : public Platform::Component {
public:
    Platform::Event<> AppPause;
    Platform::Event<> AppResume;

protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Wendax::Timing
