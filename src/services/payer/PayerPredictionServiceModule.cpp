/*
 * Splits the service's start into two host steps that act on the same process-wide object:
 * configure hands it a freshly built configuration, run then starts it.
 */
#include "services/payer/PayerPredictionServiceModule.h"

#include "app/HostModuleSteps.h"
#include "services/payer/PayerPredictionService.h"

namespace Wendax::PayerPrediction {

void PayerPredictionServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    // The configure step reads _configure through this, so the module must live until that step
    // has run; the run step captures nothing.
    Vornis::HostModuleSteps::ModuleSteps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()})
        .Configure([this](Vornis::IAppHost& host) {
            PayerPredictionServiceConfig config;
            // Without a callback the defaults go through: Enabled is true while Predictor and
            // UserTierResolver, both required when enabled, are empty.
            if (_configure) _configure(config);
            PayerPredictionService::Instance().Configure(host, config);
        })
        .Run([](Vornis::IAppHost& host) { PayerPredictionService::Instance().Run(host); });
}

namespace PayerPredictionServiceModuleExtensions {

Vornis::IAppHostBuilder& AddPayerPredictionService(Vornis::IAppHostBuilder& builder,
                                                   PayerPredictionServiceModule::ConfigureCallback configure) {
    return builder.AddModule(std::make_shared<PayerPredictionServiceModule>(std::move(configure)),
                             Vornis::AddModuleOptions::None);
}

}  // namespace PayerPredictionServiceModuleExtensions
}  // namespace Wendax::PayerPrediction
