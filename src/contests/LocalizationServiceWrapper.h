#pragma once
// The localization service as the player's language choice sees it.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/culture/CultureInfo.h"
#include "services/localization/ILocalizationService.h"

namespace Game {

/// What the language handler needs of the localization service.
class ILocalizationServiceWrapper {
public:
    virtual ~ILocalizationServiceWrapper() = default;
    virtual const Platform::CultureInfo* DefaultCulture() const = 0;
    virtual const Platform::CultureInfo& CurrentCulture() const = 0;
    virtual bool SetCurrentCulture(std::string_view cultureName) = 0;
    virtual std::vector<const Platform::CultureInfo*> GetSupportedCultures() const = 0;
};

/// Forwards to the service it was made with.
class LocalizationServiceWrapper final : public ILocalizationServiceWrapper {
public:
    /// ArgumentNullException("localizationService") for null.
    explicit LocalizationServiceWrapper(std::shared_ptr<Wendax::Localization::ILocalizationService> localizationService);

    const Platform::CultureInfo* DefaultCulture() const override { return _service->DefaultCulture(); }
    const Platform::CultureInfo& CurrentCulture() const override { return _service->CurrentCulture(); }
    /// False, and nothing changed, while the service is not running yet.
    bool SetCurrentCulture(std::string_view cultureName) override {
        return _service->IsReady() && _service->SetCurrentCulture(cultureName);
    }
    /// None while the service is not running yet.
    std::vector<const Platform::CultureInfo*> GetSupportedCultures() const override {
        if (!_service->IsReady()) return {};
        return _service->GetSupportedCultures();
    }

private:
    std::shared_ptr<Wendax::Localization::ILocalizationService> _service;
};

}  // namespace Game
