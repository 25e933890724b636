/*
 * Adds host run steps that set the target frame rate from a number, a mode or a function giving
 * either. The four overloads differ only in the step they wrap; one helper puts them on the same
 * layer under the same display text. Nothing touches the frame rate until the host runs the step.
 */
#include "framework/TargetFrameRateExtensions.h"

#include <string>
#include <utility>

#include "app/AppHostExtensions.h"
#include "framework/TargetFrameRateUtils.h"
#include "platform/core/Errors.h"

namespace Wendax {

namespace {

// The display text of every step in the host's log lines.
constexpr const char* StepName = "Wendax.TargetFrameRateExtensions.SetTargetFrameRate";

// Takes the name and step by value so that both can be moved into the builder.
Vornis::IAppHostBuilder& AddFrameRateStep(Vornis::IAppHostBuilder& builder, std::string serviceName,
                                          std::function<void(Vornis::IAppHost&)> step) {
    return Vornis::AppHostActionExtensions::AddRunAction(builder, Vornis::AppHostLayer::CommonServices,
                                                         std::move(serviceName), std::move(step), StepName);
}

}  // namespace

Vornis::IAppHostBuilder& TargetFrameRateExtensions::SetTargetFrameRate(Vornis::IAppHostBuilder& builder, int frameRate) {
    // Captures the rate by value, since the step runs after this call has returned.
    return AddFrameRateStep(builder, {},
                            [frameRate](Vornis::IAppHost&) { TargetFrameRateUtils::SetTargetFrameRate(frameRate); });
}

Vornis::IAppHostBuilder& TargetFrameRateExtensions::SetTargetFrameRate(Vornis::IAppHostBuilder& builder,
                                                                       TargetFrameRateMode mode) {
    return AddFrameRateStep(builder, {}, [mode](Vornis::IAppHost&) { TargetFrameRateUtils::SetTargetFrameRate(mode); });
}

Vornis::IAppHostBuilder& TargetFrameRateExtensions::SetTargetFrameRate(Vornis::IAppHostBuilder& builder,
                                                                       std::function<int()> action) {
    // Checked while the host is being built, so an empty function fails at the caller and not
    // later inside the step.
    if (!action) throw Platform::ArgumentNullException("action");
    return AddFrameRateStep(builder, {}, [action = std::move(action)](Vornis::IAppHost&) {
        TargetFrameRateUtils::SetTargetFrameRate(action());
    });
}

Vornis::IAppHostBuilder& TargetFrameRateExtensions::SetTargetFrameRate(Vornis::IAppHostBuilder& builder,
                                                                       std::function<TargetFrameRateMode()> action) {
    if (!action) throw Platform::ArgumentNullException("action");
    // The function is moved into the step, which owns it until it runs, and is called there, so it
    // sees the state of that moment.
    return AddFrameRateStep(builder, ServiceName, [action = std::move(action)](Vornis::IAppHost&) {
        TargetFrameRateUtils::SetTargetFrameRate(action());
    });
}

}  // namespace Wendax
