#pragma once
// Host module of the forced-update check, and its builder shorthand.
#include <functional>

#include "app/IAppHost.h"
#include "services/forcedupdate/GameVersionServiceConfig.h"

namespace Wendax {

/// Steps "GameVersionService" (CommonServices layer, Main queue): configure builds the
/// configuration, runs the action on it and configures the shared service; run starts it.
class GameVersionServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "GameVersionService";
    using ConfigAction = std::function<void(GameVersionServiceConfig&)>;

    explicit GameVersionServiceModule(ConfigAction action) : _action(std::move(action)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    void Configure(Vornis::IAppHost& host);
    void Run(Vornis::IAppHost& host);

    ConfigAction _action;
};

namespace GameVersionServiceExtensions {
/// Adds a GameVersionServiceModule with the action (default add options).
Vornis::IAppHostBuilder& AddGameVersionService(Vornis::IAppHostBuilder& builder,
                                               GameVersionServiceModule::ConfigAction action);
}  // namespace GameVersionServiceExtensions

}  // namespace Wendax
