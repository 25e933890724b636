#pragma once
// The keys of the asset service's operations: the "any object" key form, which holds a string, a
// collection of keys or an asset reference, and the collection and reference forms themselves.
#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Assets {
class AssetReference;
}

namespace Wendax::Assets {

/// A collection of keys. Collections compare by identity: a new one with the same keys is
/// another key (the downloaded-assets cache relies on it).
using KeyCollection = std::shared_ptr<const std::vector<std::string>>;
/// Asset references compare by identity too.
using AssetReferencePtr = std::shared_ptr<Platform::Assets::AssetReference>;

/// A new collection of the keys.
KeyCollection MakeKeys(std::vector<std::string> keys);

class AssetKey {
public:
    /// No key.
    AssetKey() = default;
    explicit AssetKey(std::string key) : _value(std::move(key)) {}
    explicit AssetKey(const char* key) : _value(std::string(key)) {}
    explicit AssetKey(KeyCollection keys) : _value(std::move(keys)) {}
    explicit AssetKey(AssetReferencePtr reference) : _value(std::move(reference)) {}

    /// No key at all, or a null collection or reference.
    bool IsNone() const;
    const std::string* String() const { return std::get_if<std::string>(&_value); }
    const KeyCollection* Collection() const { return std::get_if<KeyCollection>(&_value); }
    const AssetReferencePtr* Reference() const { return std::get_if<AssetReferencePtr>(&_value); }
    /// The keys the asset system is asked for: the string, the collection's keys, or the
    /// reference's runtime key.
    std::vector<std::string> PlatformKeys() const;
    /// The one key a load asks for: the string or the reference's runtime key; for a collection
    /// its text form, which names no asset.
    std::string SingleKey() const;
    /// The key's text form: the string, the keys joined by ", ", the reference's guid.
    std::string ToString() const;

    /// Strings by value, collections and references by identity.
    friend bool operator==(const AssetKey& a, const AssetKey& b) { return a._value == b._value; }
    struct Hash {
        std::size_t operator()(const AssetKey& key) const;
    };

private:
    std::variant<std::monostate, std::string, KeyCollection, AssetReferencePtr> _value;
};

}  // namespace Wendax::Assets
