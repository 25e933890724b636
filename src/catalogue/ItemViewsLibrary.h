#pragma once
// Flat pictures of catalogue objects for lists that show many at once: each object is rendered
// once in front of an off-screen camera and copied into a cell of a large shared atlas, kept
// under its guid. Furniture and materials fill one atlas, decoration items another.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/IconRenderers.h"
#include "decor/DecorCatalogueViews.h"
#include "economy/IViewSources.h"
#include "framework/Singleton.h"
#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class GameObject;
class Texture2D;
}  // namespace Platform

namespace Game {

class ContentItemView;
class DecorationLibrarySlot;
class RedecorLibraryObject;

/// A cell of an atlas: the atlas texture and the cell's rectangle in normalised coordinates.
using ItemViewTexture = ItemTexture;

/// A scene singleton; cells live as long as it does and are never rendered again. Main thread.
class ItemViewsLibrary : public Wendax::Singleton<ItemViewsLibrary> {
public:
    ItemViewsLibrary() = default;
    ItemViewsLibrary(const ItemViewsLibrary& other);

    /// The object's cell, rendered from its loaded preview content on first request.
    /// ArgumentException "<guid> can't render to texture" when the content is not loaded.
    ItemViewTexture GetFurnitureTexture(const RedecorLibraryObject& libraryObject, const ContentItemView* contentView);
    /// The slot's cell, rendered from its prepared icon object on first request.
    ItemViewTexture GetDecorationItemTexture(const DecorationLibrarySlot& slot, const Platform::GameObject& iconObject);
    /// Look-ups in the one shared map, without rendering.
    std::optional<ItemViewTexture> TryGetFurnitureTexture(const std::string& guid) const;
    std::optional<ItemViewTexture> TryGetDecorationItemTexture(const std::string& guid) const { return TryGetFurnitureTexture(guid); }

    /// Authored: the size of one atlas and of one cell in pixels.
    Platform::Vector2 _megaTextureSize{1024, 1024};
    Platform::Vector2 _itemViewTextureSize{256, 256};
    Platform::ObjectRef<Furniture3Dto2DRenderer> _furnitureRenderer;
    Platform::ObjectRef<DecorationItem3Dto2DRenderer> _decorationItemRenderer;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ItemViewsLibrary>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    struct Atlas {
        std::shared_ptr<Platform::Texture2D> texture;
        int x = 0, y = 0;
    };
    /// The cell of `guid`, drawn by `render` into `atlas` at the next free place.
    template <class Render>
    ItemViewTexture GetTexture(const std::string& guid, Atlas& atlas, Render render);
    std::shared_ptr<Platform::Texture2D> NewAtlas() const;

    std::map<std::string, ItemViewTexture> _texturesByItemIds;
    Atlas _furniture, _decoration;
};

/// What the catalogue's decoration cells ask of the library, through DecorLinks.
class ItemViewsCatalogueViews final : public IDecorCatalogueViews {
public:
    std::optional<ItemTexture> TryGetFurnitureTexture(const std::string& guid) const override;
    void MarkAllItemsAsInvisible() override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ItemViewsLibrary, "Game.ItemViewsLibrary")
