/*
 * Answers lookups of a culture's icon entry by name from a list read out of a content asset.
 * ReadAsset fills the list and drops the name index, and the next Find builds the index anew. The
 * index holds pointers into the list, so _resources must not be changed in any other way once Find
 * has run.
 */
#include "contests/LocalizationServiceResourcesLibrary.h"

#include "economy/ContentAssetReading.h"
#include "platform/core/Console.h"

namespace Game {

std::shared_ptr<const Platform::Sprite> LocalizationServiceCultureResource::Icon() const {
    // An empty name, spaces and tabs all give npos here.
    if (cultureIcon.find_first_not_of(" \t") == std::string::npos) return nullptr;
    return std::make_shared<Platform::Sprite>(cultureIcon);
}

void LocalizationServiceCultureResource::Describe(Platform::Members<LocalizationServiceCultureResource>& m) {
    m.Field("cultureName", &LocalizationServiceCultureResource::cultureName)
        .Field("cultureIcon", &LocalizationServiceCultureResource::cultureIcon);
}

LocalizationServiceResourcesLibrary* LocalizationServiceResourcesLibrary::Instance() {
    return ContentAssetReading::LoadLibrary<LocalizationServiceResourcesLibrary>(ResourceName);
}

void LocalizationServiceResourcesLibrary::ReadAsset(const Platform::JsonValue& document) {
    _resources = ContentAssetReading::ReadEntries<LocalizationServiceCultureResource>(document, "_resources", ResourceName);
    // The old pointers would dangle after the assignment above.
    _byName.reset();
}

const LocalizationServiceCultureResource* LocalizationServiceResourcesLibrary::Find(std::string_view cultureName) const {
    if (!_byName) {
        auto& table = _byName.emplace();
        for (const auto& resource : _resources)
            if (!table.emplace(resource.cultureName, &resource).second)
                Platform::Console::LogError(std::string(ResourceName) + ": the culture '" + resource.cultureName +
                                            "' is listed twice; its first entry is used.");
    }
    // The map's std::less<> lets a string_view be looked up without making a std::string.
    const auto found = _byName->find(cultureName);
    return found == _byName->end() ? nullptr : found->second;
}

void LocalizationServiceResourcesLibrary::Describe(Platform::Members<LocalizationServiceResourcesLibrary>& m) {
    m.Field("_resources", &LocalizationServiceResourcesLibrary::_resources);
}

}  // namespace Game
