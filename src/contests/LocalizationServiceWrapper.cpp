/*
 * Rejects a null service at construction, so the forwarding methods can use _service without
 * testing it.
 */
#include "contests/LocalizationServiceWrapper.h"

#include "platform/core/Errors.h"

namespace Game {

LocalizationServiceWrapper::LocalizationServiceWrapper(
    std::shared_ptr<Wendax::Localization::ILocalizationService> localizationService)
    : _service(std::move(localizationService)) {
    if (!_service) throw Platform::ArgumentNullException("localizationService");
}

}  // namespace Game
