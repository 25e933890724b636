#pragma once
// What the publisher's records share: the JSON settings they are written and read with, and the
// MD5 text hash of letters and offers.
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/MD5Hasher.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordSerializer.h"

namespace Galvora {

/// How the publisher's records are written and read. Records declare their keys in the form they
/// are written (camel case: "room_id", "uniqueId", "schedule"); JSON values are written as they
/// are, and members without a value as null unless a record leaves them out. Reading matches keys
/// regardless of case (an exact match first).
struct JsonSerializerSettings {
    Platform::ReadOptions Reading{.Names = Platform::NameMatching::IgnoreCase};
};

/// Writes and reads values (records, lists of them, JSON values) with one set of settings.
class JsonSerializer {
public:
    explicit JsonSerializer(JsonSerializerSettings settings) : _settings(settings) {}
    const JsonSerializerSettings& Settings() const { return _settings; }

    /// Compact JSON text.
    template <class T>
    std::string Serialize(const T& value) const {
        if constexpr (std::same_as<T, Platform::JsonValue>) return Platform::JsonText::Write(value);
        else return Platform::RecordSerializer::ToJson(value);
    }
    /// None for empty text or the literal null; text that does not fit T throws
    /// SerializationException naming the member.
    template <class T>
    std::optional<T> Deserialize(std::string_view text) const {
        if constexpr (std::same_as<T, Platform::JsonValue>) {
            auto document = Platform::JsonText::Parse(text);
            if (document.is_null()) return std::nullopt;
            return document;
        } else {
            return Platform::RecordSerializer::FromJson<T>(text, _settings.Reading);
        }
    }

private:
    JsonSerializerSettings _settings;
};

template <class T>
concept TextValue = std::convertible_to<const T&, std::string_view>;

class BackendApiUtils {
public:
    /// Made once and kept.
    static const JsonSerializerSettings& DefaultSerializerSettings();
    static const JsonSerializer& DefaultSerializer();

    /// A text unchanged; none as "null"; anything else as JSON with the default settings.
    template <class T>
    static std::string SerializeObject(const T& value) {
        if constexpr (std::same_as<T, Platform::JsonValue>) {
            return DefaultSerializer().Serialize(value);
        } else if constexpr (TextValue<T>) {
            return std::string(std::string_view(value));
        } else if constexpr (requires { value.has_value(); *value; }) {
            return value ? SerializeObject(*value) : std::string("null");
        } else {
            return DefaultSerializer().Serialize(value);
        }
    }
    /// The default settings' reading; none for empty text or "null".
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view text) {
        return DefaultSerializer().Deserialize<T>(text);
    }
    /// The client library's own reading of its records: keys matched exactly.
    template <class T>
    static std::optional<T> DeserializeEmbeddedBackendModel(std::string_view text) {
        return Platform::RecordSerializer::FromJson<T>(text);
    }

    /// The process's one MD5 engine (it locks, so any thread may hash).
    static Wendax::MD5Hasher& MD5();
    /// "" for a missing or empty text; otherwise the MD5 digest of its UTF-8 bytes as 32
    /// lower-case hexadecimal digits.
    static std::string CalculateHash(std::optional<std::string_view> text);
    /// "" for a missing token; otherwise the hash of its JSON text as received (members in their
    /// order), indented by two spaces.
    static std::string CalculateHash(const Platform::JsonValue* token);
    /// Two lower-case hexadecimal digits per byte, high half first.
    static std::string GetHexString(std::span<const std::uint8_t> bytes);
};

}  // namespace Galvora
