#pragma once
// Host module of the payer prediction service, and its builder shorthand. Nothing in the game
// adds it.
#include <functional>

#include "app/IAppHost.h"
#include "services/payer/PayerPredictionServiceConfig.h"

namespace Wendax::PayerPrediction {

/// Steps "PayerPredictionService" on the default layer: configure builds the default
/// configuration, hands it to the callback and configures the service; run runs it.
class PayerPredictionServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "PayerPredictionService";
    /// May be empty.
    using ConfigureCallback = std::function<void(PayerPredictionServiceConfig&)>;

    explicit PayerPredictionServiceModule(ConfigureCallback configure = {}) : _configure(std::move(configure)) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    ConfigureCallback _configure;
};

namespace PayerPredictionServiceModuleExtensions {
/// Adds a PayerPredictionServiceModule (add option None).
Vornis::IAppHostBuilder& AddPayerPredictionService(Vornis::IAppHostBuilder& builder,
                                                   PayerPredictionServiceModule::ConfigureCallback configure = {});
}  // namespace PayerPredictionServiceModuleExtensions

}  // namespace Wendax::PayerPrediction
