#include "decor/RedecorLibrary.h"

#include "decor/ContentLibraryDocuments.h"

namespace Game {

RedecorLibrary::RedecorLibrary(std::string key, const std::vector<std::uint8_t>& bytes)
    : AbstractLibrary(key, AssetTypeName) {
    ContentLibraryDocuments::Read(*this, key, bytes);
}

void RedecorLibrary::RegisterAssetType() {
    static const bool registered = [] {
        Platform::Assets::AssetTypes::Register(AssetTypeName, [](const std::string& key, std::vector<std::uint8_t> bytes) {
            return std::make_shared<RedecorLibrary>(key, bytes);
        });
        return true;
    }();
    (void)registered;
}

void RedecorLibrary::FillObjectsCache(LibraryCaches& caches) {
    caches.Reserve(_objects.size());
    for (auto& entry : _objects) caches.Add(entry, LibraryName());
}

}  // namespace Game
