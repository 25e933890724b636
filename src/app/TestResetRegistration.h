#pragma once
// Registering a cache's test reset once.
#include <functional>
#include <utility>

#include "app/AppHost.h"

namespace Vornis {

/// Hands `reset` to AppHost::RegisterTestReset when constructed; held in a function-local
/// static, it registers once however often the function runs.
class TestResetRegistration {
public:
    explicit TestResetRegistration(std::function<void()> reset) { AppHost::RegisterTestReset(std::move(reset)); }
};

}  // namespace Vornis
