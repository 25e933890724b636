#pragma once
// The scene component that tells the offers service of the application's pause and resume.
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"

namespace Wendax::Offers {

/// Raises ApplicationPause(true) when the application pauses and when the component is destroyed,
/// ApplicationPause(false) when it resumes; each only when the state differs from the last one
/// raised (none at creation), so a pause or resume reported twice raises once.
class OffersServiceEventsHandler : public Platform::Component {
public:
    Platform::Event<bool>& ApplicationPause() { return _applicationPause; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Report(bool paused);

    bool _paused = false;
    Platform::Event<bool> _applicationPause;
};

}  // namespace Wendax::Offers

PLATFORM_TYPE_NAME(Wendax::Offers::OffersServiceEventsHandler, "Wendax.Offers.OffersServiceEventsHandler")
