#pragma once
// The map catalogue's screens made from their content documents: "ItemsCatalogScreen" (tabs,
// three views with their category bars, the cell templates, the overlay canvas),
// "CatalogItemPopup" and "CatalogItemPurchasePopup" (dormant); the decoration cell the
// pack-opening screen reveals; the icon pool of the "Main" scene; and the catalogue's links.
namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Game {

class CatalogView_Decor;
class DecorationIconsPool;
class DecorationUIItem;
class RedecorVariant;

namespace ItemsCatalogContent {

constexpr const char* ScreenDocument = "assets/Local/ItemsCatalogScreen.json";
constexpr const char* PopupDocument = "assets/Local/CatalogItemPopup.json";
constexpr const char* PurchasePopupDocument = "assets/Local/CatalogItemPurchasePopup.json";

/// Registers the three screens with their documents and the pack-opening screen's decoration
/// cell (the composition root calls it once).
void Register();
/// The scene builders (a document missing a part is logged with the part and the screen shows
/// nothing but its close control, or closes at once).
void BuildScreen(Platform::GameObject& root);
void BuildPopup(Platform::GameObject& root);
void BuildPurchasePopup(Platform::GameObject& root);
/// A decoration cell on the object and its children as the documents name them ("Bg",
/// "TierBg/Back", "TierBg/Gradient", "Content/item_icon", "Content/IconView",
/// "Content/DepthMask", "Removed", "Loading", "Error", "NewBadge"); the missing ones are made.
DecorationUIItem& BuildDecorationCell(Platform::GameObject& cell);
/// A furniture cell on the object (its preview, tier background and new badge made below it).
RedecorVariant& BuildFurnitureCell(Platform::GameObject& cell);
/// A decoration catalogue view on the object (its category bar and scrolling grid), with copies
/// of the cell templates under `templates` ("DecorCell", "PackCell", "AddButton"), which are
/// built here and deactivated; null, logged under `owner`, when one is missing.
CatalogView_Decor* BuildDecorView(Platform::GameObject& view, Platform::GameObject& templates, const char* owner);
/// The icon pool of the scene, under an inactive parking object.
DecorationIconsPool& MakeIconsPool(Platform::Scene& scene);

}  // namespace ItemsCatalogContent

}  // namespace Game
