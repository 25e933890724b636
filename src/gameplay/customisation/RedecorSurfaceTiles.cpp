/*
 * Shrinks a surface's per-tile entries to a single one when they agree, and expands saved guid
 * hashes back to one entry per tile.
 */
#include <algorithm>

#include "decor/RedecorLibrary.h"
#include "gameplay/customisation/IApplyRedecorLibraryObject.h"

namespace Game {

RedecorSurfaceTiles::Entries RedecorSurfaceTiles::Collapse(const Entries& perTile) {
    if (perTile.empty()) return {};
    const bool same = std::all_of(perTile.begin(), perTile.end(), [&](const RedecorLibraryObject* e) { return e == perTile.front(); });
    return same ? Entries{perTile.front()} : perTile;
}

RedecorSurfaceTiles::Entries RedecorSurfaceTiles::Resolve(const std::vector<std::int32_t>& guidHashes, std::size_t tileCount,
                                                          RedecorCategoryType category) {
    // Without hashes or a library the caller still gets one null per tile.
    Entries resolved(tileCount, nullptr);
    if (guidHashes.empty() || tileCount == 0) return resolved;
    auto* library = RedecorLibrary::Instance();
    if (!library) return resolved;
    const std::size_t given = std::min(guidHashes.size(), tileCount);
    for (std::size_t i = 0; i < given; ++i)
        resolved[i] = library->GetObjectOrFirstObjectInCategory(guidHashes[i], category, true);
    // The last given entry covers the remaining tiles: with 2 hashes for 5 tiles, tiles 2 to 4
    // repeat entry 1.
    for (std::size_t i = given; i < tileCount; ++i) resolved[i] = resolved[given - 1];
    return resolved;
}

}  // namespace Game
