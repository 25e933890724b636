#pragma once
// The scene component that tells the game data manager when to save.
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"

namespace Wendax {

/// A pause raises ApplicationPaused; the destruction that follows (the application quits)
/// raises ApplicationClosing, unless a pause already saved in that frame.
class GameDataManagerEventsHandler : public Platform::Component {
public:
    Platform::Event<>& ApplicationPaused() { return _applicationPaused; }
    Platform::Event<>& ApplicationClosing() { return _applicationClosing; }
    /// -1 before the first pause.
    std::int32_t LastSaveFrame() const { return _lastSaveFrame; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    std::int32_t _lastSaveFrame = -1;
    Platform::Event<> _applicationPaused;
    Platform::Event<> _applicationClosing;
};

}  // namespace Wendax

PLATFORM_TYPE_NAME(Wendax::GameDataManagerEventsHandler, "Wendax.GameDataManagerEventsHandler")
