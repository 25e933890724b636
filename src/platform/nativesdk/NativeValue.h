#pragma once
// Values that cross the native bridge: the native side's primitive kinds, text (which may be
// null) and proxy objects of the game.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform::NativeSdk {

class NativeProxy;

/// null, boolean, int, long, float, String, or a proxy implementing a native interface.
using NativeValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, std::shared_ptr<NativeProxy>>;
using NativeArgs = std::vector<NativeValue>;

enum class NativeKind { Null, Boolean, Int, Long, Float, String, Proxy };

NativeKind KindOf(const NativeValue& value);
/// The native type's name ("boolean", "int", "String"...), for messages.
const char* KindName(NativeKind kind);
/// Display form for journals and log lines: texts quoted, null as null.
std::string ToDisplayText(const NativeValue& value);

/// Results read as the type the caller expects. A value of another kind throws
/// InvalidCastException; a null String reads as none.
bool AsBoolean(const NativeValue& value);
std::int32_t AsInt(const NativeValue& value);
std::int64_t AsLong(const NativeValue& value);
float AsFloat(const NativeValue& value);
std::optional<std::string> AsString(const NativeValue& value);

}  // namespace Platform::NativeSdk
