#pragma once
// Host module of the alerts service, and its builder shorthand.
#include "app/IAppHost.h"

namespace Wendax {

/// A fallback module adds the backward configure step "AlertsService", which registers a
/// CommonAlertsService (built once, by the container) unless IAlertsService is taken; a module
/// that is no fallback adds nothing.
class AlertsServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AlertsService";
    explicit AlertsServiceModule(bool isFallback) : _isFallback(isFallback) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    bool _isFallback;
};

namespace AlertsServiceModuleExtensions {
/// Adds a fallback module (option AllowMultiple).
Vornis::IAppHostBuilder& AddAlertsServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace AlertsServiceModuleExtensions

}  // namespace Wendax
