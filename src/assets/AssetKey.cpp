/*
 * Reads the key variant for lookups, messages and hashing. PlatformKeys flattens whichever
 * alternative is held, and SingleKey and ToString build on it, while the hash works on the stored
 * value directly.
 */
#include "assets/AssetKey.h"

#include <functional>

#include "platform/assets/AssetReference.h"

namespace Wendax::Assets {

KeyCollection MakeKeys(std::vector<std::string> keys) {
    return std::make_shared<const std::vector<std::string>>(std::move(keys));
}

// An empty string or an empty but non-null collection still counts as a key here.
bool AssetKey::IsNone() const {
    if (std::holds_alternative<std::monostate>(_value)) return true;
    if (auto* keys = Collection()) return *keys == nullptr;
    if (auto* reference = Reference()) return *reference == nullptr;
    return false;
}

std::vector<std::string> AssetKey::PlatformKeys() const {
    if (auto* key = String()) return {*key};
    if (auto* keys = Collection(); keys && *keys) return **keys;
    if (auto* reference = Reference(); reference && *reference) return {(*reference)->RuntimeKey()};
    return {};
}

// The collection test comes first, because taking the front of {"a", "b"} would quietly pick "a";
// the result is "a, b" instead. No key gives an empty string.
std::string AssetKey::SingleKey() const {
    if (Collection()) return ToString();
    auto keys = PlatformKeys();
    return keys.empty() ? std::string() : keys.front();
}

std::string AssetKey::ToString() const {
    std::string text;
    for (const auto& key : PlatformKeys()) text += (text.empty() ? "" : ", ") + key;
    return text;
}

// Must agree with operator==: strings hash by content, the shared pointers by address.
std::size_t AssetKey::Hash::operator()(const AssetKey& key) const {
    if (auto* text = key.String()) return std::hash<std::string>{}(*text);
    if (auto* keys = key.Collection()) return std::hash<const void*>{}(keys->get());
    if (auto* reference = key.Reference()) return std::hash<const void*>{}(reference->get());
    return 0;
}

}  // namespace Wendax::Assets
