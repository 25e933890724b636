#include "narrative/tutorials/InputsHelper.h"

#include "platform/core/ProcessState.h"
#include "platform/ui/EventSystem.h"

namespace Game {

namespace {

std::int32_t& Enabled() {
    static std::int32_t enabled = static_cast<std::int32_t>(InputType::All);
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Narrative,
                                                          [] { enabled = static_cast<std::int32_t>(InputType::All); });
    return enabled;
}

}  // namespace

void InputsHelper::SetInputsEnabled(InputType type, bool enabled) {
    const auto bits = static_cast<std::int32_t>(type);
    if (enabled) Enabled() |= bits;
    else Enabled() &= ~bits;
    if ((bits & static_cast<std::int32_t>(InputType::UI)) != 0)
        if (auto* events = Platform::EventSystem::Current()) events->SetEnabled(enabled);
}

bool InputsHelper::IsInputEnabled(InputType type) {
    const auto bits = static_cast<std::int32_t>(type);
    return (Enabled() & bits) == bits;
}

}  // namespace Game
