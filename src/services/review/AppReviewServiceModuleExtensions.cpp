/*
 * Wraps the creation of the module in builder calls that can be chained. The regular overloads end
 * in the three-argument one, which passes false as the fallback flag, while the fallback function
 * builds its module directly with true.
 */
#include "services/review/AppReviewServiceModuleExtensions.h"

namespace Wendax::AppReviewServiceModuleExtensions {

// Either pointer-like argument may be null, as the shorthands below show.
Vornis::IAppHostBuilder& AddAppReviewService(Vornis::IAppHostBuilder& builder,
                                             std::shared_ptr<AppReviewServiceConfig> config,
                                             AppReviewServiceModule::ConfigAction configAction) {
    return builder.AddModule(
        std::make_shared<AppReviewServiceModule>(std::move(config), std::move(configAction), false),
        Vornis::AddModuleOptions::None);
}

Vornis::IAppHostBuilder& AddAppReviewService(Vornis::IAppHostBuilder& builder,
                                             AppReviewServiceModule::ConfigAction configAction) {
    return AddAppReviewService(builder, nullptr, std::move(configAction));
}

// A literal nullptr as second argument converts to the parameter types of both two-argument
// overloads, so pass a typed value.
Vornis::IAppHostBuilder& AddAppReviewService(Vornis::IAppHostBuilder& builder,
                                             std::shared_ptr<AppReviewServiceConfig> config) {
    return AddAppReviewService(builder, std::move(config), nullptr);
}

Vornis::IAppHostBuilder& AddAppReviewService(Vornis::IAppHostBuilder& builder) {
    return AddAppReviewService(builder, nullptr, nullptr);
}

// Takes neither configuration nor action; a fallback that needs them has to be built as an
// AppReviewServiceModule directly.
Vornis::IAppHostBuilder& AddAppReviewServiceFallback(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AppReviewServiceModule>(nullptr, nullptr, true),
                             Vornis::AddModuleOptions::None);
}

}  // namespace Wendax::AppReviewServiceModuleExtensions
