#pragma once
// The keys one catalogue makes known.
#include <string>
#include <vector>

namespace Platform::Assets {

class ResourceLocator {
public:
    ResourceLocator(std::string locatorId, std::vector<std::string> keys)
        : _locatorId(std::move(locatorId)), _keys(std::move(keys)) {}

    /// The kind of locator, as the development listing names it.
    static constexpr const char* ClassName = "CatalogResourceLocator";
    const std::string& LocatorId() const { return _locatorId; }
    /// Asset keys, guids and labels, each once, in catalogue order.
    const std::vector<std::string>& Keys() const { return _keys; }

private:
    std::string _locatorId;
    std::vector<std::string> _keys;
};

}  // namespace Platform::Assets
