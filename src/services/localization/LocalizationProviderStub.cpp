#include "services/localization/LocalizationProviderStub.h"

#include "platform/culture/CultureCatalog.h"

namespace Wendax::Localization {

LocalizationProviderStub::LocalizationProviderStub() : _culture(&Platform::CultureCatalog::CurrentCulture()) {}

}  // namespace Wendax::Localization
