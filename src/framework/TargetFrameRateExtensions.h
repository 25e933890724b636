#pragma once
// Start-up steps that set the target frame rate.
#include <functional>

#include "app/IAppHost.h"
#include "framework/TargetFrameRateMode.h"

namespace Wendax {

/// Each overload adds one synchronous run step on layer CommonServices, queue Main, and returns
/// the builder. The rate is worked out when the step runs, not when it is added.
class TargetFrameRateExtensions {
public:
    /// Service name "TargetFrameRate" for the function-of-mode overload only; the others have none.
    static constexpr const char* ServiceName = "TargetFrameRate";

    static Vornis::IAppHostBuilder& SetTargetFrameRate(Vornis::IAppHostBuilder& builder, int frameRate);
    static Vornis::IAppHostBuilder& SetTargetFrameRate(Vornis::IAppHostBuilder& builder, TargetFrameRateMode mode);
    /// ArgumentNullException("action") for an empty function.
    static Vornis::IAppHostBuilder& SetTargetFrameRate(Vornis::IAppHostBuilder& builder, std::function<int()> action);
    /// ArgumentNullException("action") for an empty function.
    static Vornis::IAppHostBuilder& SetTargetFrameRate(Vornis::IAppHostBuilder& builder,
                                                       std::function<TargetFrameRateMode()> action);
};

}  // namespace Wendax
