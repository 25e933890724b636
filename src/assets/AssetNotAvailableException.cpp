/*
 * Builds the error text from message and key; a null collection takes the singular line with
 * nothing after it.
 */
#include "assets/AssetNotAvailableException.h"

namespace Wendax::Assets {

std::string AssetNotAvailableException::GetMessage(const std::string& message, const AssetKey& key) {
    std::string text = message.empty() ? "Asset not available." : message;
    if (auto* keys = key.Collection(); keys && *keys) return text + "\nKeys: " + key.ToString();
    return text + "\nKey: " + key.ToString();
}

}  // namespace Wendax::Assets
