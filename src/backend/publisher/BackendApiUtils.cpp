/*
 * Keeps the shared JSON settings and serializer and passes the MD5 work on to the framework's hash
 * utilities.
 */
#include "backend/publisher/BackendApiUtils.h"

#include "framework/MD5HashUtils.h"

namespace Galvora {

const JsonSerializerSettings& BackendApiUtils::DefaultSerializerSettings() {
    static const JsonSerializerSettings settings;
    return settings;
}

const JsonSerializer& BackendApiUtils::DefaultSerializer() {
    // Copies the settings, which the call creates first if need be.
    static const JsonSerializer serializer(DefaultSerializerSettings());
    return serializer;
}

Wendax::MD5Hasher& BackendApiUtils::MD5() { return Wendax::MD5HashUtils::MD5(); }

std::string BackendApiUtils::CalculateHash(std::optional<std::string_view> text) {
    return Wendax::MD5HashUtils::CalculateHash(text);
}

std::string BackendApiUtils::CalculateHash(const Platform::JsonValue* token) {
    if (!token) return {};
    // The indentation is part of the hashed text, so another width would change every hash. The
    // temporary string outlives the call that views it.
    return CalculateHash(std::optional<std::string_view>(Platform::JsonText::Write(*token, 2)));
}

std::string BackendApiUtils::GetHexString(std::span<const std::uint8_t> bytes) {
    return Wendax::MD5HashUtils::GetHexString(bytes);
}

}  // namespace Galvora
