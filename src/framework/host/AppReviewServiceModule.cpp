/*
 * Adds the review service module as a fallback, with neither a configuration nor a configuring
 * action.
 */
#include "framework/host/AppReviewServiceModule.h"

namespace Wendax::AppReviewServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAppReviewServiceFallback(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AppReviewServiceModule>(nullptr, nullptr, true));
}

}  // namespace Wendax::AppReviewServiceModuleExtensions
