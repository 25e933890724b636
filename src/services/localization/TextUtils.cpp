/*
 * Cases a text in two parts, the first code point and the remainder, then joins them.
 */
#include "services/localization/TextUtils.h"

#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "services/localization/CodePoints.h"

namespace Wendax::Localization {

std::string TextUtils::ToFirstUpper(std::string_view input) {
    if (input.empty()) throw Platform::ArgumentException("Input can't be null or empty.");
    const auto& textInfo = Platform::CultureCatalog::CurrentCulture().TextInfo();
    // Length counts bytes, so a multi-byte first letter stays whole: "éCOLE" splits after two
    // bytes.
    const std::size_t first = CodePoints::At(input, 0).Length;
    return textInfo.ToUpper(input.substr(0, first)) + textInfo.ToLower(input.substr(first));
}

}  // namespace Wendax::Localization
