#pragma once
// Builder shorthands that add the app review service's host module.
#include <memory>

#include "app/IAppHost.h"
#include "services/review/AppReviewServiceModule.h"

namespace Wendax::AppReviewServiceModuleExtensions {

/// Each adds a regular AppReviewServiceModule with no module options and returns the builder.
Vornis::IAppHostBuilder& AddAppReviewService(Vornis::IAppHostBuilder& builder,
                                             std::shared_ptr<AppReviewServiceConfig> config,
                                             AppReviewServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddAppReviewService(Vornis::IAppHostBuilder& builder,
                                             AppReviewServiceModule::ConfigAction configAction);
Vornis::IAppHostBuilder& AddAppReviewService(Vornis::IAppHostBuilder& builder,
                                             std::shared_ptr<AppReviewServiceConfig> config);
Vornis::IAppHostBuilder& AddAppReviewService(Vornis::IAppHostBuilder& builder);
/// A fallback module without configuration: fills IAppReviewService when nobody did.
Vornis::IAppHostBuilder& AddAppReviewServiceFallback(Vornis::IAppHostBuilder& builder);

}  // namespace Wendax::AppReviewServiceModuleExtensions
