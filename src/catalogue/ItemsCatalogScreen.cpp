/*
 * Runs the catalogue screen from wiring its controls to closing. Awake hooks up the close button
 * and the inventory's seen marks; OnLoaded wires the tabs and views, fills the badges and picks
 * the first tab from them. Tab clicks go through SelectTab to ShowTab, which switches the views
 * off, turns one on and keeps it in _visibleCatalog for the closing animation. Item clicks open a
 * preview popup that can lead to the packs store and from there to the New tab. Closing goes
 * through InternalClose, where _closing shuts out item clicks and repeated close requests.
 */
#include "catalogue/ItemsCatalogScreen.h"

#include "catalogue/CatalogItemPopups.h"
#include "catalogue/CatalogueLinks.h"
#include "decor/OpenInventoryPackPopup.h"
#include "game/GameHudManager.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/IAPPacksSettings.h"
#include "ui/kit/UIAnimationExtensions.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

// Null when there is no save instance, so callers test the result; the pointer refers to a member
// of the save and is fetched anew for each use instead of being kept.
InventorySaveData* Inventory() {
    auto* save = GameSaveData::Instance();
    return save ? &save->Inventory : nullptr;
}

}  // namespace

// The screen's output is dropped here: `closed` learns that the screen has closed, not with what
// result. An empty `closed` is allowed.
void ItemsCatalogScreen::Open(Input input, std::function<void()> closed) {
    Show(std::move(input), [closed = std::move(closed)](const Output&) {
        if (closed) closed();
    });
}

void ItemsCatalogScreen::Awake() {
    UIScreen::Awake();
    if (auto* close = _closeButton.Get())
        _subscriptions.push_back(close->OnClick().Subscribe([this] { InternalClose(); }));
    // Without a save there is no subscription; the badges are then still refreshed on load and
    // when a view updates its content.
    if (auto* inventory = Inventory())
        _seen = inventory->ItemSeenStateChanged().Subscribe([this] { SyncNotifications(); });
}

// The handlers capture a bare `this`, so they are dropped before the base class tears the screen
// down.
void ItemsCatalogScreen::OnDestroy() {
    _seen.Reset();
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

// Called with true on load and with false just before Close, so the HUD's progress and resources
// panels are raised over the overlay for the screen's lifetime and then put back. Does nothing if
// the overlay or the HUD is missing.
void ItemsCatalogScreen::PlacePanels(bool onTop) {
    auto* overlay = _overlay.Get();
    auto* hud = GameHudManager::Instance();
    if (!overlay || !hud) return;
    hud->SetProgressPanelOnTopOf(*overlay, onTop);
    hud->SetResourcesPanelOnTopOf(*overlay, onTop);
}

void ItemsCatalogScreen::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    _parameters = input;
    auto* canvas = GetCanvas();
    if (canvas) canvas->SetPlaneDistance(800.0f);
    // The overlay sorts one step above the screen's own canvas, for example 11 over 10. This is
    // set before PlacePanels places the HUD panels relative to the overlay.
    if (auto* overlay = _overlay.Get(); overlay && canvas) overlay->SetSortingOrder(canvas->SortingOrder() + 1);
    PlacePanels(true);
    const auto bind = [this](const Platform::ObjectRef<BigCatalogTabItem>& tab, std::optional<Tab> chosen) {
        auto* button = tab ? tab->Button() : nullptr;
        if (!button) return;
        _subscriptions.push_back(button->OnClick().Subscribe([this, chosen] {
            if (chosen) SelectTab(*chosen);
        }));
    };
    // With no tab chosen, the click is subscribed but selects nothing, so the current view stays.
    bind(_resourcesTab, std::nullopt);
    bind(_newTab, Tab::New);
    bind(_decorTab, Tab::Decor);
    bind(_furnitureTab, Tab::Furniture);
    if (auto* view = _decorations.Get()) {
        _subscriptions.push_back(
            view->OnItemClicked().Subscribe([this](DecorationUIItem& cell) { OnDecorationItemClicked(cell); }));
        _subscriptions.push_back(view->OnContentUpdated().Subscribe([this] { SyncNotifications(); }));
    }
    if (auto* view = _furniture.Get()) {
        _subscriptions.push_back(
            view->OnItemClicked().Subscribe([this](RedecorVariant& cell) { OnFurnitureItemClicked(cell); }));
        _subscriptions.push_back(view->OnContentUpdated().Subscribe([this] { SyncNotifications(); }));
    }
    if (auto* view = _new.Get()) {
        _subscriptions.push_back(
            view->OnDecorItemClicked().Subscribe([this](DecorationUIItem& cell) { OnDecorationItemClicked(cell); }));
        _subscriptions.push_back(
            view->OnFurnitureItemClicked().Subscribe([this](RedecorVariant& cell) { OnFurnitureItemClicked(cell); }));
        _subscriptions.push_back(view->OnContentUpdated().Subscribe([this] { SyncNotifications(); }));
    }
    // Must come before the first tab is picked: the next line reads the New tab's badge, which
    // this call fills.
    SyncNotifications();
    const bool unseen = _newTab && _newTab->NotificationsCount() > 0;
    // The condition groups as (unseen || isNewTabSelected). Three unseen items open New even if
    // the caller did not ask for it; with none unseen and no request, Decor opens.
    SelectTab(unseen || input.isNewTabSelected ? Tab::New : Tab::Decor);
    if (auto* close = _closeButton.Get()) {
        auto& t = close->GetTransform();
        // The button starts at zero scale and grows to full size, with OutBack overshooting
        // slightly before it settles.
        t.SetLocalScale(Platform::Vector3::zero);
        Platform::Tweening::Tweens::To<Platform::Vector3>([&t] { return t.LocalScale(); },
                                                          [&t](Platform::Vector3 s) { t.SetLocalScale(s); },
                                                          Platform::Vector3::one, 0.2f)
            .SetEase(Platform::Tweening::Ease::OutBack)
            .SetUpdate(true)
            .SetId(this);
    }
    if (auto* group = RootCanvasGroup())
        Wendax::UI::UIAnimationExtensions::ShowCanvasGroup(*group, 0.0f, 0.2f, true, false);
    OpenInventoryPackPopup::SetNotShown();
}

// Counts are read afresh from the inventory on each call, so it can be called at any time and in
// any order. Without a save the badges show 0.
void ItemsCatalogScreen::SyncNotifications() {
    auto* inventory = Inventory();
    const int furniture = inventory ? inventory->GetFurnitureNotificationCount() : 0;
    const int decor = inventory ? inventory->GetDecorNotificationCount() : 0;
    if (auto* tab = _furnitureTab.Get()) tab->SetNotificationCount(furniture);
    if (auto* tab = _decorTab.Get()) tab->SetNotificationCount(decor);
    if (auto* tab = _newTab.Get()) tab->SetNotificationCount(inventory ? inventory->GetNotificationCount() : 0);
    if (auto* tab = _resourcesTab.Get()) tab->SetNotificationCount(0);
}

void ItemsCatalogScreen::SelectTab(Tab tab) {
    switch (tab) {
        case Tab::New:
            ShowTab(_newTab.Get(), _new.Get(), _newCategories.Get(), NewPage);
            break;
        case Tab::Decor:
            ShowTab(_decorTab.Get(), _decorations.Get(), _decorationsCategories.Get(), DecorPage);
            break;
        case Tab::Furniture:
            ShowTab(_furnitureTab.Get(), _furniture.Get(), _furnitureCategories.Get(), FurniturePage);
            break;
        // Resources has no view here, so the tab and view already shown are left as they are.
        case Tab::Resources:
            break;
    }
}

// Clears the tab marks, category bars and views first and then turns on the chosen ones, so it
// needs no knowledge of what was shown before. Choosing the current tab again runs Init and
// RebuildLayout once more. A null `tab` or `categories` is skipped.
void ItemsCatalogScreen::ShowTab(BigCatalogTabItem* tab, CatalogView_Base* view, Platform::GameObject* categories,
                                 const char* page) {
    for (auto* each : {_resourcesTab.Get(), _newTab.Get(), _decorTab.Get(), _furnitureTab.Get()})
        if (each) each->SetSelected(false);
    if (tab) tab->SetSelected(true);
    for (auto* bar : {_decorationsCategories.Get(), _furnitureCategories.Get(), _newCategories.Get()})
        if (bar) bar->SetActive(false);
    for (Platform::Component* each :
         {static_cast<Platform::Component*>(_decorations.Get()), static_cast<Platform::Component*>(_furniture.Get()),
          static_cast<Platform::Component*>(_new.Get())})
        if (each) each->GetGameObject().SetActive(false);
    // Stored before the null test, so a missing view also clears the old one and InternalClose
    // does not animate a view that is no longer shown.
    _visibleCatalog = view;
    if (!view) return;
    auto* canvas = GetCanvas();
    view->GetGameObject().SetActive(true);
    if (categories) categories->SetActive(true);
    view->Init(RoomType::Unknown, canvas ? canvas->SortingOrder() : 0, page);
    view->RebuildLayout();
}

// Clicks are ignored once closing has begun, so no popup opens over a screen that is on its way
// out; a cell without a slot is ignored too. The packs store opens only if the popup's output asks
// for it, and its callback moves the screen to the New tab.
void ItemsCatalogScreen::OnDecorationItemClicked(DecorationUIItem& cell) {
    if (_closing) return;
    CatalogItemPopup::Input input;
    input.DecorationSlot = cell.Slot();
    if (!input.DecorationSlot) return;
    CatalogItemPopup::Show(input, [this](const CatalogItemPopup::Output& output) {
        if (!output.OpenNewPacksPopup) return;
        PacksStoreRequest request;
        request.ItemsGroup = ItemsGroupType::Decor;
        request.PacksSettings = IAPPacksSettings::FromHub()._decorPacksSettings;
        request.ActionSource = "catalog_item_preview_decor";
        request.Initiator = ActionInitiator::User;
        CatalogueLinks::PacksStore(request, [this] { SelectTab(Tab::New); });
    });
}

// Follows the same path as the decoration click, but passes the library object and requests the
// furniture packs.
void ItemsCatalogScreen::OnFurnitureItemClicked(RedecorVariant& cell) {
    if (_closing || !cell.NullableRedecorLibraryObject()) return;
    CatalogItemPopup::Input input;
    input.LibraryObject = cell.NullableRedecorLibraryObject();
    CatalogItemPopup::Show(input, [this](const CatalogItemPopup::Output& output) {
        if (!output.OpenNewPacksPopup) return;
        PacksStoreRequest request;
        request.ItemsGroup = ItemsGroupType::Furniture;
        request.PacksSettings = IAPPacksSettings::FromHub()._furniturePacksSettings;
        request.ActionSource = "catalog_item_preview_furniture";
        request.Initiator = ActionInitiator::User;
        CatalogueLinks::PacksStore(request, [this] { SelectTab(Tab::New); });
    });
}

void ItemsCatalogScreen::InternalClose() {
    if (_closing) return;
    // Set before anything else happens, so a second request from the button, the back key or
    // ForceClose returns at once and Close is not reached twice.
    _closing = true;
    ClosingStarted();
    if (auto* close = _closeButton.Get()) close->OnClick().RemoveAllListeners();
    if (auto* view = _visibleCatalog.Get()) view->AnimateOut();
    auto* group = RootCanvasGroup();
    // The HUD panels go back before Close, while the overlay they are placed against is still
    // there.
    const auto finish = [this] {
        PlacePanels(false);
        Close({});
    };
    // With no canvas group there is nothing to fade, so the screen closes at once.
    if (!group) {
        finish();
        return;
    }
    Wendax::UI::UIAnimationExtensions::HideCanvasGroup(*group, 0.0f, 0.2f, true, false).OnComplete(finish);
}

// While the screen is not interactable the press is suppressed instead of closing it.
void ItemsCatalogScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    if (Interactable())
        InternalClose();
    else
        Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
}

}  // namespace Game
