#include "decor/RedecorLibrary.h"

#include "decor/ContentLibraryDocuments.h"

namespace Game {

RedecorLibrary::RedecorLibrary(std::string key, const std::vector<std::uint8_t>& bytes)
    : AbstractLibrary(key, AssetTypeName) {
    ContentLibraryDocuments::Read(*this, key, bytes);
}

void RedecorLibrary::RegisterAssetType() { ContentLibraryDocuments::RegisterAssetType<RedecorLibrary>(); }

void RedecorLibrary::FillObjectsCache(LibraryCaches& caches) {
    caches.Reserve(_objects.size());
    for (auto& entry : _objects) caches.Add(entry, LibraryName());
}

}  // namespace Game
