#pragma once
// The furniture library: furniture and material objects by guid and guid hash. So far only what
// the bundle downloads read: its objects and the lookup by guid hash.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/AbstractLibrary.h"
#include "platform/scene/Component.h"

namespace Game {

/// Marks the root of a library's authoring scene; nothing reads it at run time.
class LibrarySceneContainer : public Platform::Component {};

/// The asset "RedecorLibrary" of the asset store: {"_objects": [<library object>...]}.
class RedecorLibrary final : public AbstractLibrary<RedecorLibrary, LibrarySceneContainer> {
public:
    static constexpr const char* AssetTypeName = "RedecorLibrary";

    /// AssetFormatException for a document that does not fit.
    RedecorLibrary(std::string key, const std::vector<std::uint8_t>& bytes);
    /// Registers the kind with the asset store (once is enough).
    static void RegisterAssetType();

    /// The object with that guid hash through the library base; none when there is none.
    LibraryObject* GetObject(std::int32_t guidHash, bool onlyDownloaded, bool logIfNotFound) {
        return GetLibraryObject(guidHash, onlyDownloaded, logIfNotFound);
    }

    static void Describe(Platform::Members<RedecorLibrary>& m) { m.Field("_objects", &RedecorLibrary::_objects); }

    std::vector<LibraryObject> _objects;

protected:
    void FillObjectsCache(LibraryCaches& caches) override;
    void ApplyRemoteOverrides(LibraryCaches&) override {}
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorLibrary, "Game.RedecorLibrary")
