#pragma once
// The localization service's host module.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "services/localization/ILocalizationServiceConfig.h"
#include "services/localization/LocalizationService.h"

namespace Wendax::Localization {

/// Registers LocalizationService::Instance as the exclusive singleton ILocalizationService in its
/// configure step and runs it in its run step, both named "LocalizationService" on layer
/// CommonServices. A fallback module works on the backward queue and does nothing when another
/// module already registered an ILocalizationService.
class LocalizationServiceModule : public Vornis::IAppHostModule {
public:
    using ConfigAction = std::function<void(ILocalizationServiceConfig&)>;

    /// A null configuration is replaced by a LocalizationServiceConfig with its defaults.
    LocalizationServiceModule(std::shared_ptr<ILocalizationServiceConfig> config, ConfigAction configAction,
                              bool isFallback);

    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "Wendax.Localization.LocalizationServiceModule"; }

private:
    void Configure(Vornis::IAppHost& host);
    void Run(Vornis::IAppHost& host);

    std::shared_ptr<LocalizationService> _service;  // set when the configure step registered it
    std::shared_ptr<ILocalizationServiceConfig> _config;
    ConfigAction _configAction;
    bool _isFallback;
};

}  // namespace Wendax::Localization
