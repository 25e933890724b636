#pragma once
// UTF-8 text to UTF-16 code units and back, as text input and per-character filters work in units.
#include <string>
#include <string_view>

namespace Platform {

/// An invalid, overlong, truncated or surrogate-encoding UTF-8 sequence becomes one U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);
/// An unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view units);

}  // namespace Platform
