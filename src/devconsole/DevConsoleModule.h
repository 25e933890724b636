#pragma once
// Host module of the developer console, and the builder shorthand that adds it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "app/IAppHost.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "devconsole/ConsoleRecordCache.h"
#include "devconsole/DevConsole.h"
#include "devconsole/DevConsoleConfig.h"

namespace Vornis::DevConsole {

/// Three steps "Dev Console": configure on Core starts the record cache, so the console later
/// shows lines from start-up on; configure on CommonServices registers the console; run on
/// CommonServices initialises it and releases the cache. While disabled the steps still run but
/// do nothing. The enabling predicate is asked once, when the first step runs.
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
    const ConsoleRecordCache& RecordCache() const { return _cache; }

private:
    void StartRecordCache(IAppHost& host);
    void Configure(IAppHost& host);
    void Run(IAppHost& host);

    std::shared_ptr<DevConsoleConfig> _config;
    Registration _registration;
    std::function<bool()> _predicate;
    std::optional<bool> _enabled;
    bool _binded = false;
    ConsoleRecordCache _cache;
};

namespace DevConsoleModuleExtension {

/// Creates a configuration, lets `configAction` fill it, and adds a DevConsoleModule for the
/// console type TConsole (registered as the exclusive singleton IDevConsole). Returns the builder.
template <class TConsole>
IAppHostBuilder& AddDevConsole(IAppHostBuilder& builder, std::function<void(DevConsoleConfig&)> configAction = {},
                               std::function<bool()> predicate = {}) {
    static_assert(std::is_base_of_v<DevConsole, TConsole>, "the console type derives from DevConsole");
    auto config = std::make_shared<DevConsoleConfig>();
    if (configAction) configAction(*config);
    auto registration = [](Ioc::IServiceContainer& container) {
        Ioc::ServiceFluentDescriptorExtensions::CreateService<TConsole>(container)
            .template ExclusivelyBindTo<IDevConsole>()
            .AsSingleton();
    };
    return builder.AddModule(
        std::make_shared<DevConsoleModule>(std::move(config), std::move(registration), std::move(predicate)));
}

}  // namespace DevConsoleModuleExtension
}  // namespace Vornis::DevConsole
