#pragma once
// The framework's own host module.
#include <memory>

#include "app/IAppHost.h"
#include "framework/host/WendaxConfig.h"

namespace Wendax {

/// Hands the screen layout to the screen framework, makes sure a screen manager exists before
/// the game starts, and, once everything else of its layer has started, applies the player's
/// saved sound and haptics switches. Attaching it also adds the fallback modules of the user
/// input, alerts, audio, ads, haptic, localization and app review services, so each of them
/// exists even when no other module provides it.
class WendaxModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "Wendax";

    /// ArgumentNullException("config") for null.
    explicit WendaxModule(std::shared_ptr<WendaxConfig> config);
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

    const WendaxConfig& Config() const { return *_config; }

private:
    void Configure(Vornis::IAppHost& host);
    void PreRun(Vornis::IAppHost& host);
    void PostRun(Vornis::IAppHost& host);

    std::shared_ptr<WendaxConfig> _config;
};

}  // namespace Wendax
