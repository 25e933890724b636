#include "platform/culture/IcuSupport.h"

#include <limits>
#include <new>

#include "platform/core/Errors.h"

namespace Platform::IcuSupport {

void ThrowIfFailed(UErrorCode status, std::string_view operation) {
    if (U_SUCCESS(status)) return;
    if (status == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
    throw InvalidOperationException(std::string(operation) + " failed: " + u_errorName(status) + ".");
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw ArgumentOutOfRangeException("text");
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace Platform::IcuSupport
