#pragma once
// Small helpers of the SDK layer: time stamps, null texts, text resources and error texts.
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ZentrikSdk {

/// A text that may be null, as the game side hands texts to the native bridge.
using NullableString = std::optional<std::string>;

class ZTUtils {
public:
    /// Whole seconds since 1970-01-01 UTC of the device clock, rounded to nearest (ties to even).
    static std::int64_t currentTimestamp();
    /// The same in milliseconds.
    static std::int64_t currentTimestampMs();
    /// Rounds 100-ns ticks since the Unix epoch to whole units of `ticksPerUnit`, ties to even.
    static std::int64_t RoundTicks(std::int64_t unixTicks, std::int64_t ticksPerUnit);

    /// The text resource "zentrik_platform_defines", or "".
    static std::string GetScriptingDefineSymbols();
    /// A text resource of the SDK: "<content>/sdk/<name>.json", else ".txt"; none when neither exists.
    static std::optional<std::string> LoadTextResource(const std::string& name);
    /// The whole file as text; none when it is not a readable file.
    static std::optional<std::string> ReadAllText(const std::string& path);
    static std::string CheckNullString(const NullableString& text) { return text.value_or(std::string()); }

    /// The stack trace an error carries: the text under its "StackTrace" data, "" when none
    /// (errors of this program do not capture one).
    static std::string StackTraceOf(const std::exception_ptr& error);
    /// prefix + message + ", stacktrace: " + the stack trace (the error's full text when it has no
    /// stack trace), as the SDK's failure lines read.
    static std::string DescribeError(const std::string& prefix, const std::exception_ptr& error);

    // Dormant helpers.
    static std::vector<std::uint8_t> DecompressGZIPData(std::span<const std::uint8_t> bytes);
    /// A copy made field by field (the record's copy constructor; members are not deep-copied
    /// beyond what their own copies do).
    template <class T>
    static T DeepCopy(const T& value) {
        return T(value);
    }
};

}  // namespace ZentrikSdk
