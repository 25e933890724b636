/*
 * Starts the service with the module from the host passed to this step, so the lookup does not go
 * through AppHost::Instance.
 */
#include "services/review/AppReviewServiceModule.h"

#include "app/ioc/ServiceProviderExtensions.h"

namespace Wendax {

void AppReviewServiceModule::RunService(Vornis::IAppHost& host, AppReviewService& service,
                                        AppReviewServiceConfig& config) {
    using Vornis::Ioc::ServiceProviderExtensions::GetService;
    service.Run(config, GetService<IAppReviewServiceModule>(host.ServiceContainer()));
}

}  // namespace Wendax
