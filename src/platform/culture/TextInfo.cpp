#include "platform/culture/TextInfo.h"

#include <limits>
#include <memory>

#include <unicode/ucasemap.h>

#include "platform/core/Errors.h"
#include "platform/culture/IcuSupport.h"

namespace Platform {
namespace {

using CaseMapPtr = std::unique_ptr<UCaseMap, decltype(&ucasemap_close)>;

// Runs one of ICU's UTF-8 case mappings, growing the output once when the mapping lengthens the text.
template <class Mapping>
std::string MapCase(const std::string& localeId, std::string_view text, Mapping mapping) {
    if (text.empty()) return {};
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 3))
        throw ArgumentOutOfRangeException("text");
    UErrorCode status = U_ZERO_ERROR;
    // Never null: a null locale would mean ICU's process default, and the culture must decide.
    CaseMapPtr map(ucasemap_open(localeId.c_str(), 0, &status), &ucasemap_close);
    IcuSupport::ThrowIfFailed(status, "Opening case rules");
    const auto length = static_cast<int32_t>(text.size());
    std::string out(text.size() + text.size() / 2 + 4, '\0');
    int32_t written = mapping(map.get(), out.data(), static_cast<int32_t>(out.size()), text.data(), length, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        out.resize(static_cast<std::size_t>(written));
        written = mapping(map.get(), out.data(), written, text.data(), length, &status);
    }
    IcuSupport::ThrowIfFailed(status, "Case conversion");
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace

std::string TextInfo::ToLower(std::string_view text) const { return MapCase(_icuLocaleId, text, ucasemap_utf8ToLower); }

std::string TextInfo::ToUpper(std::string_view text) const { return MapCase(_icuLocaleId, text, ucasemap_utf8ToUpper); }

std::string TextInfo::ToTitleCase(std::string_view text) const {
    return MapCase(_icuLocaleId, text, ucasemap_utf8ToTitle);
}

}  // namespace Platform
