#pragma once
// Host module of the ads service, and its builder shorthand.
#include "app/IAppHost.h"

namespace Wendax {

/// For now only the fallback form: the backward configure step "AdsService" registers an
/// AdsServiceStub (built by the container) unless IAdsService is taken. The regular form, which
/// builds the facade from its configuration, comes with the facade.
class AdsServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AdsService";
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
};

namespace AdsServiceModuleExtensions {
/// Adds a fallback module (option AllowMultiple).
Vornis::IAppHostBuilder& AddAdsServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace AdsServiceModuleExtensions

}  // namespace Wendax
