#pragma once
// Registering state tied to the attached host once.
#include <functional>
#include <utility>

#include "app/AppHost.h"

namespace Vornis {

/// Hands `reset` to AppHost::RegisterHostState when constructed; held in a function-local
/// static, it registers once however often the function runs.
class HostStateRegistration {
public:
    explicit HostStateRegistration(std::function<void()> reset) { AppHost::RegisterHostState(std::move(reset)); }
};

}  // namespace Vornis
