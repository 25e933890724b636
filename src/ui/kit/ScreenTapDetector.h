#pragma once
// Raises Tap whenever a finger (or the mouse button) comes down anywhere on the screen while the
// detector is enabled and active. It reads the input itself, so the touch still reaches the UI
// and the game below it.
#include <memory>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Wendax::UI {

/// Main thread.
class ScreenTapDetector : public Platform::Component {
public:
    ScreenTapDetector() = default;
    /// A copy takes no subscribers.
    ScreenTapDetector(const ScreenTapDetector&) : Component() {}

    Platform::Event<> Tap;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScreenTapDetector>(*this); }
    void Update() override;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::ScreenTapDetector, "Wendax.UI.ScreenTapDetector")
