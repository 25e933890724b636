/*
 * Funnels the public overloads into one helper that builds the module and adds it to the builder.
 * They differ in whether they supply a configuration, an action or both, and in the fallback flag.
 */
#include "services/time/DateTimeServiceModuleExtensions.h"

#include "services/time/DateTimeServiceModule.h"

namespace Wendax::Timing::DateTimeServiceModuleExtensions {

namespace {

Vornis::IAppHostBuilder& AddModule(Vornis::IAppHostBuilder& builder, std::shared_ptr<DateTimeServiceConfig> config,
                                   ConfigAction action, bool isFallback) {
    return builder.AddModule(std::make_shared<DateTimeServiceModule>(std::move(config), std::move(action), isFallback));
}

}  // namespace

// With both given, the module runs the action on the supplied object itself, so whoever shares
// that configuration sees the changes.
Vornis::IAppHostBuilder& AddDateTimeService(Vornis::IAppHostBuilder& builder, std::shared_ptr<DateTimeServiceConfig> config,
                                            ConfigAction action) {
    return AddModule(builder, std::move(config), std::move(action), false);
}

// The null configuration makes the module create one with default values before it runs the
// action.
Vornis::IAppHostBuilder& AddDateTimeService(Vornis::IAppHostBuilder& builder, ConfigAction action) {
    return AddModule(builder, nullptr, std::move(action), false);
}

Vornis::IAppHostBuilder& AddDateTimeService(Vornis::IAppHostBuilder& builder, std::shared_ptr<DateTimeServiceConfig> config) {
    return AddModule(builder, std::move(config), {}, false);
}

Vornis::IAppHostBuilder& AddDateTimeService(Vornis::IAppHostBuilder& builder) { return AddModule(builder, nullptr, {}, false); }

Vornis::IAppHostBuilder& AddDateTimeServiceFallback(Vornis::IAppHostBuilder& builder) {
    return AddModule(builder, nullptr, {}, true);
}

}  // namespace Wendax::Timing::DateTimeServiceModuleExtensions
