#pragma once
// Builder shorthands that add the clock's host module.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "services/time/DateTimeServiceConfig.h"

namespace Wendax::Timing::DateTimeServiceModuleExtensions {

using ConfigAction = std::function<void(DateTimeServiceConfig&)>;

Vornis::IAppHostBuilder& AddDateTimeService(Vornis::IAppHostBuilder& builder, std::shared_ptr<DateTimeServiceConfig> config,
                                            ConfigAction action);
Vornis::IAppHostBuilder& AddDateTimeService(Vornis::IAppHostBuilder& builder, ConfigAction action);
Vornis::IAppHostBuilder& AddDateTimeService(Vornis::IAppHostBuilder& builder, std::shared_ptr<DateTimeServiceConfig> config);
Vornis::IAppHostBuilder& AddDateTimeService(Vornis::IAppHostBuilder& builder);
/// Registers the clock only when no other module did.
Vornis::IAppHostBuilder& AddDateTimeServiceFallback(Vornis::IAppHostBuilder& builder);

}  // namespace Wendax::Timing::DateTimeServiceModuleExtensions
