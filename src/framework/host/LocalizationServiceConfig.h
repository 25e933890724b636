#pragma once
// Configuration of the localization service.

namespace Wendax {

/// Will carry the current culture, the language settings and the provider.
struct LocalizationServiceConfig {};

}  // namespace Wendax
