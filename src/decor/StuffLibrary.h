#pragma once
// The small-item library: items by guid and guid hash, and the decoration slots that hold them.
// So far only what the bundle downloads read.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "decor/RedecorLibrary.h"

namespace Game {

/// One item of a decoration slot.
struct DecorationStuffInfo {
    std::string StuffGuid;
    static void Describe(Platform::Members<DecorationStuffInfo>& m) { m.Field("StuffGuid", &DecorationStuffInfo::StuffGuid); }
};

/// A decoration slot: its id is the hash of its guid.
struct DecorationLibrarySlot {
    std::string Guid;
    std::vector<DecorationStuffInfo> StuffInfos;
    static void Describe(Platform::Members<DecorationLibrarySlot>& m) {
        m.Field("Guid", &DecorationLibrarySlot::Guid).Field("StuffInfos", &DecorationLibrarySlot::StuffInfos);
    }
};

class StuffLibrarySceneContainer : public LibrarySceneContainer {};

/// The asset "StuffLibrary" of the asset store: {"_objects": [...], "_decorationSlots": [...]}.
class StuffLibrary final : public AbstractLibrary<StuffLibrary, StuffLibrarySceneContainer> {
public:
    static constexpr const char* AssetTypeName = "StuffLibrary";

    /// AssetFormatException for a document that does not fit.
    StuffLibrary(std::string key, const std::vector<std::uint8_t>& bytes);
    static void RegisterAssetType();

    /// The slot with that id, or none; a repeated id keeps its first slot (logged).
    const DecorationLibrarySlot* GetDecorationSlot(std::int32_t guidHash);

    static void Describe(Platform::Members<StuffLibrary>& m) {
        m.Field("_objects", &StuffLibrary::_objects).Field("_decorationSlots", &StuffLibrary::_decorationSlots);
    }

    std::vector<LibraryObject> _objects;
    std::vector<DecorationLibrarySlot> _decorationSlots;

protected:
    void FillObjectsCache(LibraryCaches& caches) override;
    void ApplyRemoteOverrides(LibraryCaches&) override {}

private:
    std::unordered_map<std::int32_t, const DecorationLibrarySlot*> _slots;
    bool _slotsBuilt = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::StuffLibrary, "Game.StuffLibrary")
