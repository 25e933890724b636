#pragma once
// The error of a load whose content is not on the device and may not be downloaded.
#include <string>

#include "assets/AssetKey.h"
#include "platform/core/Errors.h"

namespace Wendax::Assets {

class AssetNotAvailableException : public Platform::Exception {
public:
    AssetNotAvailableException(const std::string& message, const AssetKey& key) : Exception(GetMessage(message, key)) {}
    explicit AssetNotAvailableException(const std::string& message) : Exception(GetMessage(message, AssetKey())) {}
    explicit AssetNotAvailableException(const AssetKey& key) : Exception(GetMessage({}, key)) {}
    std::string_view TypeName() const override { return "Wendax.Assets.AssetNotAvailableException"; }

    /// The message ("Asset not available." when empty), then "\nKey: <key>" for no key, a
    /// string or a reference, or a line break and "Keys: a, b" for a collection.
    static std::string GetMessage(const std::string& message, const AssetKey& key);
};

}  // namespace Wendax::Assets
