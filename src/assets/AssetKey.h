#pragma once
// The key of a content operation: one asset key, a list of them, or an asset reference.
#include <string>
#include <vector>

#include "assets/AssetReference.h"

namespace Wendax::Assets {

/// Every form comes down to the list of asset keys it names.
class AssetKey {
public:
    explicit AssetKey(std::string key) : _keys{std::move(key)} {}
    explicit AssetKey(std::vector<std::string> keys) : _keys(std::move(keys)) {}
    explicit AssetKey(const AssetReference& reference) : _keys{reference.RuntimeKey} {}

    const std::vector<std::string>& Keys() const { return _keys; }
    /// The keys joined with ", ", for messages.
    std::string ToString() const;

private:
    std::vector<std::string> _keys;
};

}  // namespace Wendax::Assets
