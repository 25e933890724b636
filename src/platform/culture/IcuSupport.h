#pragma once
// Conversions between our UTF-8 strings and ICU's UTF-16 strings, and ICU status checks.
// Internal to the culture library.
#include <string>
#include <string_view>

#include <unicode/unistr.h>
#include <unicode/utypes.h>

namespace Platform::IcuSupport {

/// Throws std::bad_alloc for ICU's out-of-memory status and InvalidOperationException naming the
/// ICU status for any other failure; warnings pass.
void ThrowIfFailed(UErrorCode status, std::string_view operation);

std::string ToUtf8(const icu::UnicodeString& text);
icu::UnicodeString FromUtf8(std::string_view text);

}  // namespace Platform::IcuSupport
