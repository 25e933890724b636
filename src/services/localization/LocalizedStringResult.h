#pragma once
// A text as a localization provider returns it.
#include <string>

#include "platform/culture/CultureInfo.h"

namespace Wendax::Localization {

/// The localized string and the culture it belongs to, which differs from the requested one when
/// the provider fell back to another culture. `Culture` is never null in a returned result.
struct LocalizedStringResult {
    std::string Value;
    const Platform::CultureInfo* Culture = nullptr;
};

}  // namespace Wendax::Localization
