#pragma once
// Contract of the localization service.

namespace Wendax {

/// Readiness of the service; cultures and localized texts join the contract with the service.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
    /// A localization provider was found when the service ran.
    virtual bool IsEnabled() const = 0;
    /// The service has run.
    virtual bool IsReady() const = 0;
};

}  // namespace Wendax
