#pragma once
// A key with the text to show while the localization service is disabled.
#include <string>
#include <utility>

namespace Wendax::Localization {

class LocalizedStringValue {
public:
    LocalizedStringValue() = default;
    LocalizedStringValue(std::string key, std::string inactiveServiceText)
        : _key(std::move(key)), _inactiveServiceText(std::move(inactiveServiceText)) {}

    const std::string& Key() const { return _key; }
    const std::string& InactiveServiceText() const { return _inactiveServiceText; }

private:
    std::string _key;
    std::string _inactiveServiceText;
};

}  // namespace Wendax::Localization
