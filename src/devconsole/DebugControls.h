#pragma once
// The developer controls panel of development builds, as the HUD holds it: the HUD hides it when
// it is set up and flips it between shown and hidden on request.
#include <memory>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"

namespace Vornis::DevConsole {

class DebugControls : public Platform::Component {
public:
    DebugControls() = default;
    DebugControls(const DebugControls&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DebugControls>(*this); }
};

}  // namespace Vornis::DevConsole

PLATFORM_TYPE_NAME(Vornis::DevConsole::DebugControls, "Wendax.DevConsole.DebugControls")
