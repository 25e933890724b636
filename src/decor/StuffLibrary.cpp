#include "decor/StuffLibrary.h"

#include "decor/ContentLibraryDocuments.h"
#include "state/HashedString.h"

namespace Game {

StuffLibrary::StuffLibrary(std::string key, const std::vector<std::uint8_t>& bytes) : AbstractLibrary(key, AssetTypeName) {
    ContentLibraryDocuments::Read(*this, key, bytes);
}

void StuffLibrary::RegisterAssetType() { ContentLibraryDocuments::RegisterAssetType<StuffLibrary>(); }

void StuffLibrary::FillObjectsCache(LibraryCaches& caches) {
    caches.Reserve(_objects.size());
    for (auto& entry : _objects) caches.Add(entry, LibraryName());
    _slots.clear();
    for (const auto& slot : _decorationSlots) {
        const auto hash = HashedString::Compute(slot.Guid);
        if (!_slots.try_emplace(hash, &slot).second) Platform::Console::LogError("Duplicate decoration slot " + slot.Guid);
    }
    _slotsBuilt = true;
}

const DecorationLibrarySlot* StuffLibrary::GetDecorationSlot(std::int32_t guidHash) {
    if (!_slotsBuilt) BuildObjectsCache();
    auto found = _slots.find(guidHash);
    return found == _slots.end() ? nullptr : found->second;
}

}  // namespace Game
