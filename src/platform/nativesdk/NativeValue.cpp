/*
 * Inspects and converts the variant that carries bridge values. KindOf is the base: the display
 * text, the type names in errors and the null check in AsString all go through it. The typed
 * readers share Expect, which hands out the stored value or throws with both kind names.
 */
#include "platform/nativesdk/NativeValue.h"

#include <cstdio>

#include "platform/core/Errors.h"
#include "platform/nativesdk/NativeProxy.h"

namespace Platform::NativeSdk {
namespace {

template <class T>
const T& Expect(const NativeValue& value, NativeKind wanted) {
    // Matches the stored type exactly: reading an Int through AsLong throws instead of widening.
    if (const auto* typed = std::get_if<T>(&value)) return *typed;
    throw InvalidCastException(std::string("Expected a native ") + KindName(wanted) + " but found " +
                               KindName(KindOf(value)) + ".");
}

}  // namespace

// Relies on NativeKind listing its members in the order of the variant's alternatives:
// std::int32_t is alternative 2, and so is Int. Change both together.
NativeKind KindOf(const NativeValue& value) { return static_cast<NativeKind>(value.index()); }

const char* KindName(NativeKind kind) {
    switch (kind) {
        case NativeKind::Null:
            return "null";
        case NativeKind::Boolean:
            return "boolean";
        case NativeKind::Int:
            return "int";
        case NativeKind::Long:
            return "long";
        case NativeKind::Float:
            return "float";
        case NativeKind::String:
            return "String";
        case NativeKind::Proxy:
            return "proxy";
    }
    return "unknown";
}

std::string ToDisplayText(const NativeValue& value) {
    switch (KindOf(value)) {
        case NativeKind::Null:
            return "null";
        case NativeKind::Boolean:
            return std::get<bool>(value) ? "true" : "false";
        case NativeKind::Int:
            return std::to_string(std::get<std::int32_t>(value));
        case NativeKind::Long:
            return std::to_string(std::get<std::int64_t>(value));
        case NativeKind::Float: {
            char text[32];
            // %g keeps six significant digits, so 1234567 shows as 1.23457e+06, well within the
            // buffer.
            std::snprintf(text, sizeof text, "%g", static_cast<double>(std::get<float>(value)));
            return text;
        }
        case NativeKind::String:
            return "\"" + std::get<std::string>(value) + "\"";
        case NativeKind::Proxy: {
            const auto& proxy = std::get<std::shared_ptr<NativeProxy>>(value);
            // A proxy value may hold an empty pointer, which reads as null.
            return proxy ? "proxy " + proxy->InterfaceName() : "null";
        }
    }
    return {};
}

bool AsBoolean(const NativeValue& value) { return Expect<bool>(value, NativeKind::Boolean); }
std::int32_t AsInt(const NativeValue& value) { return Expect<std::int32_t>(value, NativeKind::Int); }
std::int64_t AsLong(const NativeValue& value) { return Expect<std::int64_t>(value, NativeKind::Long); }
float AsFloat(const NativeValue& value) { return Expect<float>(value, NativeKind::Float); }

std::optional<std::string> AsString(const NativeValue& value) {
    // Tested first because Expect would throw on Null; the other readers do throw on it.
    if (KindOf(value) == NativeKind::Null) return std::nullopt;
    return Expect<std::string>(value, NativeKind::String);
}

}  // namespace Platform::NativeSdk
