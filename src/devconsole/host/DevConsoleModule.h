#pragma once
// Host module of the developer console, and the builder shorthand that adds it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "app/IAppHost.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "devconsole/host/DevConsole.h"
#include "devconsole/host/DevConsoleConfig.h"
#include "devconsole/host/LogRecordsCache.h"

namespace Vornis::DevConsole {

/// Three steps "Dev Console": configure on Core creates a log records cache, makes it current
/// when none is and takes a reference on it, so a log page later shows lines from start-up on;
/// configure on CommonServices registers the console; run on CommonServices initialises it and
/// gives back the reference it took on its own cache, also when the initialisation fails. While
/// disabled the steps still run but do nothing. The enabling predicate is asked once, when the
/// first step runs.
class DevConsoleModule : public IAppHostModule {
public:
    static constexpr const char* ServiceName = "Dev Console";
    /// Registers the console type bound to IDevConsole.
    using Registration = std::function<void(Ioc::IServiceContainer&)>;

    DevConsoleModule(std::shared_ptr<DevConsoleConfig> config, Registration registration,
                     std::function<bool()> predicate);

    void AttachToAppHostBuilder(IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "Vornis.DevConsole.DevConsoleModule"; }

    /// The predicate's answer, asked on the first call; true without a predicate.
    bool IsEnabled();
    const DevConsoleConfig& Config() const { return *_config; }
    /// The cache this module made (null until the Core step ran enabled).
    const std::shared_ptr<EngineLog::LogRecordsCache>& RecordCache() const { return _cache; }

private:
    void StartRecordCache(IAppHost& host);
    void Configure(IAppHost& host);
    void Run(IAppHost& host);

    std::shared_ptr<DevConsoleConfig> _config;
    Registration _registration;
    std::function<bool()> _predicate;
    std::optional<bool> _enabled;
    bool _binded = false;
    std::shared_ptr<EngineLog::LogRecordsCache> _cache;
};

namespace DevConsoleModuleExtension {

/// Adds a DevConsoleModule for the console type TConsole (registered as the exclusive singleton
/// IDevConsole) with the configuration (a new default one when null) and the predicate (none:
/// enabled). Returns the builder.
template <class TConsole>
IAppHostBuilder& AddDevConsole(IAppHostBuilder& builder, std::shared_ptr<DevConsoleConfig> config,
                               std::function<bool()> predicate = {}) {
    static_assert(std::is_base_of_v<DevConsole, TConsole>, "the console type derives from DevConsole");
    auto registration = [](Ioc::IServiceContainer& container) {
        Ioc::ServiceFluentDescriptorExtensions::CreateService<TConsole>(container)
            .template ExclusivelyBindTo<IDevConsole>()
            .AsSingleton();
    };
    return builder.AddModule(std::make_shared<DevConsoleModule>(config ? std::move(config) : std::make_shared<DevConsoleConfig>(),
                                                                std::move(registration), std::move(predicate)));
}

/// A new default configuration, handed to `configAction` at once.
template <class TConsole>
IAppHostBuilder& AddDevConsole(IAppHostBuilder& builder, std::function<void(DevConsoleConfig&)> configAction,
                               std::function<bool()> predicate = {}) {
    auto config = std::make_shared<DevConsoleConfig>();
    if (configAction) configAction(*config);
    return AddDevConsole<TConsole>(builder, std::move(config), std::move(predicate));
}

/// A new default configuration and the predicate (none: enabled).
template <class TConsole>
IAppHostBuilder& AddDevConsole(IAppHostBuilder& builder, std::function<bool()> predicate = {}) {
    return AddDevConsole<TConsole>(builder, std::shared_ptr<DevConsoleConfig>(), std::move(predicate));
}

}  // namespace DevConsoleModuleExtension
}  // namespace Vornis::DevConsole
