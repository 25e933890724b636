/*
 * Turns an asset's file path into the path the resource loader takes, and reports a list that
 * could not be loaded. The header's templates call both helpers with the path and name of the
 * derived type.
 */
#include "framework/SerializedListAsset.h"

#include <string_view>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Tovik {

std::string SerializedListAsset::ResourcePathOf(const std::string& filePath, const std::string& typeName) {
    constexpr std::string_view folder = "Resources";
    constexpr std::size_t folderAndSeparator = folder.size() + 1;
    constexpr std::size_t extension = std::string_view(".asset").size();
    // For "Assets/Resources/Lists/Events.asset" the folder is found at 7, so start is 17 and 35 -
    // 17 - 6 = 12 characters remain: "Lists/Events".
    const std::size_t at = filePath.find(folder);
    // Anything else would cut the path in the wrong place and load nothing, silently.
    if (at == std::string::npos || filePath.size() < at + folderAndSeparator + extension)
        throw Platform::InvalidOperationException("The file of " + typeName + " is not inside a Resources folder: " +
                                                  filePath);
    const std::size_t start = at + folderAndSeparator;
    return filePath.substr(start, filePath.size() - start - extension);
}

void SerializedListAsset::LogMissing(const std::string& typeName) {
    Platform::Console::LogError("List " + typeName + " not found! Place it in Resources folder for runtime usage!");
}

}  // namespace Tovik
