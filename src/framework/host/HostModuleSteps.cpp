/*
 * Turns one service's callbacks into host actions under the same service name, with the queue and
 * the label suffix both chosen by the fallback flag.
 */
#include "framework/host/HostModuleSteps.h"

namespace Wendax::HostModuleSteps {

void AttachSteps(Vornis::IAppHostBuilder& builder, const std::string& serviceName, bool isFallback, Step configure,
                 Step run, const std::string& typeName) {
    using namespace Vornis::AppHostActionExtensions;
    const auto queue = QueueFor(isFallback);
    const char* suffix = isFallback ? "Fallback" : "";
    AddConfigureAction(builder, queue, serviceName, std::move(configure), typeName + ".Configure" + suffix);
    // An empty run callback adds no run action. For typeName "X" a fallback's labels are
    // "X.ConfigureFallback" and "X.RunFallback".
    if (run) AddRunAction(builder, queue, serviceName, std::move(run), typeName + ".Run" + suffix);
}

}  // namespace Wendax::HostModuleSteps
