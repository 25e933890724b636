#pragma once
// The catalogue's parts of the "Main" scene, made from their content documents: the preview
// content pool and the icon atlas with its renderers; and the furniture icons the reward views
// show, rendered into the atlas from pooled content.
#include <cstdint>
#include <memory>

namespace Platform {
class Scene;
}

namespace Game {

class IItemIconLoad;
class ItemViewsLibrary;
class LibraryObject;
class RedecorUIContentItemsPool;

namespace CatalogueContent {

/// Its root holds the pool; its child "Items", inactive, parks the loaded content.
constexpr const char* ContentPoolDocument = "main/RedecorUIContentItemsPool";
/// Its root holds the atlas; the renderers' cameras are made to draw only "3D to 2D".
constexpr const char* ItemViewsDocument = "main/ItemViewsLibrary";

/// The pool; a document that is missing or does not read is logged and a bare pool stands in.
RedecorUIContentItemsPool& MakeContentPool(Platform::Scene& scene);
/// The atlas; null (logged) without a readable document or one without the atlas.
ItemViewsLibrary* MakeItemViews(Platform::Scene& scene);
/// Installs the catalogue's views for the decoration model's cells (DecorLinks).
void InstallCatalogueViews();

/// The furniture object's icon: its pooled content, rendered into the atlas once loaded (a
/// loading that fails ends with an empty cell). Null without a pool or an atlas in the scenes.
std::shared_ptr<IItemIconLoad> LoadFurnitureIcon(const LibraryObject& object);
/// The decoration slot's icon from the icon pool, rendered into the atlas once loaded; null
/// without a pool, an atlas or the slot in the item library.
std::shared_ptr<IItemIconLoad> LoadSlotIcon(std::int32_t slotGuidHash);
/// Starts loading an icon LoadSlotIcon gave; other icons are left alone.
void LoadSlotIconIfNeeded(IItemIconLoad& icon);

}  // namespace CatalogueContent

}  // namespace Game
