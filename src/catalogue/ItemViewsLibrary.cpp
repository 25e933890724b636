/*
 * Packs rendered icons into large atlases and remembers each one's cell by guid. Both public
 * getters pass GetTexture a callback that draws with their own renderer; GetTexture returns a
 * known cell or picks the next free place, has it drawn, records it and moves on. Furniture and
 * decoration fill separate atlases but share one map, so the Try lookups need only the guid. Cells
 * fill a column along y before moving along x.
 */
#include "catalogue/ItemViewsLibrary.h"

#include <cmath>
#include <string>

#include "catalogue/IconRenderers.h"
#include "catalogue/RedecorUIContentItemsPool.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/render/Texture2D.h"

namespace Game {

namespace {

struct Size {
    int width, height;
};

// Rounds to the nearest pixel, so 255.9999 becomes 256 where a plain cast would give 255.
Size Pixels(Platform::Vector2 size) { return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))}; }

}  // namespace

// A copy takes the settings and renderer references but starts with no atlases and no cells, so it
// draws its own.
ItemViewsLibrary::ItemViewsLibrary(const ItemViewsLibrary& other)
    : Singleton(other),
      _megaTextureSize(other._megaTextureSize),
      _itemViewTextureSize(other._itemViewTextureSize),
      _furnitureRenderer(other._furnitureRenderer),
      _decorationItemRenderer(other._decorationItemRenderer) {}

void ItemViewsLibrary::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_furnitureRenderer);
    remap.Remap(_decorationItemRenderer);
}

std::shared_ptr<Platform::Texture2D> ItemViewsLibrary::NewAtlas() const {
    const auto size = Pixels(_megaTextureSize);
    return std::make_shared<Platform::Texture2D>(size.width, size.height, Platform::TextureFormat::RGBA32, false);
}

template <class Render>
ItemViewTexture ItemViewsLibrary::GetTexture(const std::string& guid, Atlas& atlas, Render render) {
    // A known guid returns before the callback runs, so the content or icon object passed with a
    // repeated request is not looked at.
    if (auto found = _texturesByItemIds.find(guid); found != _texturesByItemIds.end()) return found->second;
    const auto whole = Pixels(_megaTextureSize);
    const auto cell = Pixels(_itemViewTextureSize);
    if (cell.width <= 0 || cell.height <= 0 || cell.width > whole.width || cell.height > whole.height)
        throw Platform::InvalidOperationException("The icon atlas's cells of " + std::to_string(cell.width) + " x " + std::to_string(cell.height) +
                                                  " do not fit its atlas of " + std::to_string(whole.width) + " x " + std::to_string(whole.height) + ".");
    // Authored sizes need not divide evenly: a cell that would cross an edge starts the next
    // column, or the next atlas.
    if (atlas.texture && atlas.y + cell.height > whole.height) {
        atlas.x += cell.width;
        atlas.y = 0;
    }
    if (!atlas.texture || atlas.x + cell.width > whole.width) {
        atlas.texture = NewAtlas();
        atlas.x = atlas.y = 0;
    }
    // If drawing throws, nothing is recorded and the position does not advance, so a later request
    // for the guid tries the same place again.
    render(*atlas.texture, atlas.x, atlas.y, cell.width, cell.height);
    // In a 1024 atlas, a 256 cell at (256, 512) gets the rectangle (0.25, 0.5, 0.25, 0.25). The
    // result shares ownership of the texture, so a full atlas stays alive after the Atlas moves to
    // a new one.
    ItemViewTexture result{atlas.texture,
                           Platform::Rect(static_cast<float>(atlas.x) / whole.width, static_cast<float>(atlas.y) / whole.height,
                                          static_cast<float>(cell.width) / whole.width, static_cast<float>(cell.height) / whole.height)};
    _texturesByItemIds.emplace(guid, result);
    atlas.y += cell.height;
    // With the default sizes a column holds 4 cells and an atlas 16; after the sixteenth, x
    // reaches 1024 and a new atlas is made at once.
    if (atlas.y >= whole.height) {
        atlas.x += cell.width;
        atlas.y = 0;
        if (atlas.x >= whole.width) {
            atlas.texture = NewAtlas();
            atlas.x = 0;
        }
    }
    return result;
}

ItemViewTexture ItemViewsLibrary::GetFurnitureTexture(const RedecorLibraryObject& libraryObject, const ContentItemView* contentView) {
    return GetTexture(libraryObject.GuidString(), _furniture, [&](Platform::Texture2D& atlas, int x, int y, int width, int height) {
        auto* renderer = _furnitureRenderer.Get();
        if (!renderer) throw Platform::InvalidOperationException("The icon atlas has no furniture renderer.");
        renderer->RenderToTexture(libraryObject, contentView, atlas, x, y, width, height);
    });
}

ItemViewTexture ItemViewsLibrary::GetDecorationItemTexture(const DecorationLibrarySlot& slot, const Platform::GameObject& iconObject) {
    return GetTexture(slot.SlotGuid(), _decoration, [&](Platform::Texture2D& atlas, int x, int y, int width, int height) {
        auto* renderer = _decorationItemRenderer.Get();
        if (!renderer) throw Platform::InvalidOperationException("The icon atlas has no decoration renderer.");
        renderer->RenderToTexture(slot, iconObject, atlas, x, y, width, height);
    });
}

std::optional<ItemViewTexture> ItemViewsLibrary::TryGetFurnitureTexture(const std::string& guid) const {
    if (auto found = _texturesByItemIds.find(guid); found != _texturesByItemIds.end()) return found->second;
    return std::nullopt;
}

std::optional<ItemTexture> ItemViewsCatalogueViews::TryGetFurnitureTexture(const std::string& guid) const {
    auto* library = ItemViewsLibrary::Instance();
    // Without a library in the scene, the answer is the same as for an icon not drawn yet.
    return library ? library->TryGetFurnitureTexture(guid) : std::nullopt;
}

void ItemViewsCatalogueViews::MarkAllItemsAsInvisible() {
    if (auto* pool = RedecorUIContentItemsPool::Instance()) pool->MarkAllItemsAsInvisible();
}

}  // namespace Game
