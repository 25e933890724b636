#pragma once
// The map's full-screen catalogue of the player's inventory: four big tabs (New, Decor, Furniture,
// Resources), a catalogue view with its category bar for each of the first three, tab badges that
// follow the inventory's seen marks, an item preview popup from which the packs store opens, and
// the close button.
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogViews.h"
#include "decor/PackCells.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

struct ItemsCatalogScreenInput {
    /// Open on the New tab.
    bool isNewTabSelected = false;
};

struct ItemsCatalogScreenOutput {
    bool switchToHome = false;
};

/// Loaded as the scene "ItemsCatalogScreen". Main thread.
class ItemsCatalogScreen final
    : public Wendax::UIScreen<ItemsCatalogScreen, ItemsCatalogScreenInput, ItemsCatalogScreenOutput> {
public:
    using Input = ItemsCatalogScreenInput;
    using Output = ItemsCatalogScreenOutput;
    static constexpr const char* SceneName = "ItemsCatalogScreen";
    static constexpr const char* NewPage = "catalog_screen_new";
    static constexpr const char* DecorPage = "catalog_screen_decor";
    static constexpr const char* FurniturePage = "catalog_screen_furniture";

    enum class Tab { New, Decor, Furniture, Resources };

    /// Opens the screen; `closed` runs once it has closed.
    static void Open(Input input, std::function<void()> closed = {});

    Platform::Canvas* Overlay() const { return _overlay.Get(); }
    void ForceClose() { InternalClose(); }
    void InternalClose();
    void SelectTab(Tab tab);
    /// Badges from the inventory's unseen counts: furniture, decoration, their sum, 0 for resources.
    void SyncNotifications();
    CatalogView_Base* VisibleCatalog() const { return _visibleCatalog.Get(); }
    void OnDecorationItemClicked(DecorationUIItem& cell);
    void OnFurnitureItemClicked(RedecorVariant& cell);

    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Platform::Canvas> _overlay;
    Platform::ObjectRef<CatalogView_Decor> _decorations;
    Platform::ObjectRef<CatalogView_Furniture> _furniture;
    Platform::ObjectRef<CatalogView_New> _new;
    Platform::ObjectRef<Platform::GameObject> _decorationsCategories;
    Platform::ObjectRef<Platform::GameObject> _furnitureCategories;
    Platform::ObjectRef<Platform::GameObject> _newCategories;
    Platform::ObjectRef<BigCatalogTabItem> _resourcesTab;
    Platform::ObjectRef<BigCatalogTabItem> _newTab;
    Platform::ObjectRef<BigCatalogTabItem> _decorTab;
    Platform::ObjectRef<BigCatalogTabItem> _furnitureTab;
    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    bool _hideBottomButtons = false;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

private:
    void ShowTab(BigCatalogTabItem* tab, CatalogView_Base* view, Platform::GameObject* categories, const char* page);
    void PlacePanels(bool onTop);

    Input _parameters;
    Platform::ObjectRef<CatalogView_Base> _visibleCatalog;
    std::vector<Platform::Subscription> _subscriptions;
    Platform::Subscription _seen;
    bool _closing = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ItemsCatalogScreen, "Game.ItemsCatalogScreen")
