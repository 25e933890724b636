// The scripted player's touches on a house room's decoration catalogue: a decoration cell at a
// time until the box popup opens (a held pack opened when no cell is left), then, once the popup
// has faded in and shows its items, its confirm; with neither a cell nor a pack the catalogue is
// left by its back button. Short of slots with no pack held, it buys the cheapest decoration pack
// its money pays for in the packs store the catalogue's add button opens (once per catalogue).
#include <cstdlib>
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "catalogue/CatalogViews.h"
#include "catalogue/DecorationBoxPopup.h"
#include "catalogue/DecorationCatalogScreen.h"
#include "catalogue/DecorationUIItem.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSaveData.h"
#include "store/PacksStoreScreen.h"
#include "store/StoreProductStates.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

/// Shown, interactable in its groups and at full size (not growing in or shrinking out).
bool Ready(const Platform::Button* button) {
    if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->IsInteractable() ||
        !Platform::CanvasGroup::InteractableInHierarchy(button->GetGameObject()))
        return false;
    for (const auto* at = &button->GetTransform(); at && !at->GetGameObject().GetComponent<Platform::Canvas>(); at = at->Parent())
        if (at->LocalScale().x < 0.99f) return false;
    return true;
}

/// What a player looks at before touching on: faded in whole, each cell's picture (or its error) shown.
bool ShownWhole(const Platform::GameObject& object) { return Platform::CanvasGroup::AlphaInHierarchy(object) > 0.99f; }
bool Pictured(const DecorationUIItem& cell) {
    const auto* icon = cell.SlotIcon().get();
    return !cell.Slot() || cell.IsContentLoaded() || cell.RemovedFromBox || (icon && icon->State() == DecorationSlotIcon::LoadingState::Error);
}

}  // namespace

bool AutoPlayer::PlayDecorationCatalogue() {
    auto* screen = Wendax::UIScreenLayout::FindScreen<DecorationCatalogScreen>();
    if (!screen) return false;
    if (PlayPackOpening()) return true;
    if (PlayDecorationPacksStore()) return true;
    if (auto* popup = Wendax::UIScreenLayout::FindScreen<DecorationBoxPopup>()) {
        if (!popup->Interactable()) return true;
        auto* confirm = popup->_confirmButton.Get();
        if (!Ready(confirm) || !ShownWhole(confirm->GetGameObject())) return true;
        for (const auto& cell : popup->Cells())
            if (cell && cell->GetGameObject().ActiveInHierarchy() && !Pictured(*cell)) return true;
        // The bubble of a run's first full popup grows in over the window: read before going on.
        if (auto* bubble = popup->_extraDecorTutorial.Get();
            bubble && bubble->GetGameObject().ActiveInHierarchy() && Platform::Tweening::Tweens::IsTweening(&bubble->GetTransform()))
            return true;
        Say("the box popup shows " + (popup->_counter ? popup->_counter->GetText() : std::string("?")) + ": touching confirm");
        Tap(*confirm->GetComponent<Platform::RectTransform>());
        _levelRest = 20;
        return true;
    }
    if (!screen->Interactable()) return true;
    auto* box = screen->CurrentBox();
    auto* view = screen->_catalogView.Get();
    if (!box || !view) return true;
    // The pick that fills the box opens the popup when its flight lands.
    if (box->IsFull()) return true;
    Wendax::UI::WenButton* cell = nullptr;
    view->ForeachUIItem<DecorationUIItem>([&](DecorationUIItem& each) {
        if (!cell && each.Slot() && each.IsContentLoaded() && Ready(each._button.Get())) cell = each._button.Get();
    });
    if (cell) {
        Say("the decoration catalogue's box holds " + box->CountString() + ": touching a decoration cell");
        Tap(*cell->GetComponent<Platform::RectTransform>());
        _levelRest = 4;
        return true;
    }
    Wendax::UI::WenButton* pack = nullptr;
    view->ForeachUIItem<DecorationPackUIItem>([&](DecorationPackUIItem& each) {
        if (!pack && Ready(each._button.Get())) pack = each._button.Get();
    });
    if (pack) {
        Say("the decoration catalogue has no cell left and the box holds " + box->CountString() + ": opening a held pack");
        Tap(*pack->GetComponent<Platform::RectTransform>());
        _levelRest = 30;
        return true;
    }
    // Icons still loading: wait for them, then buy a pack or leave when nothing is left to pick.
    bool loading = false;
    view->ForeachUIItem<DecorationUIItem>([&](DecorationUIItem& each) {
        if (each.GetGameObject().ActiveInHierarchy() && each.Slot() && !each.IsContentLoaded()) loading = true;
    });
    if (loading) return true;
    if (auto* add = view->_addNewItemsButton.Get(); _decorationStoreTriedFor.Get() != screen && Ready(add)) {
        Say("the decoration catalogue has no cell and no pack left and the box holds " + box->CountString() +
            ": touching its add button for the packs store");
        _decorationStoreTriedFor = screen;
        _decorationPackBought = false;
        Tap(*add->GetComponent<Platform::RectTransform>());
        _levelRest = 30;
        return true;
    }
    if (auto* back = screen->_backButton.Get(); Ready(back)) {
        Say("the decoration catalogue has nothing left to pick: touching back");
        // Opened again it offers no more: the room's house gives way.
        _houseGiveWay = HouseGiveWay::Due;
        Tap(*back->GetComponent<Platform::RectTransform>());
        _levelRest = 20;
    }
    return true;
}

bool AutoPlayer::PlayDecorationPacksStore() {
    auto* store = Wendax::UIScreenLayout::FindScreen<PacksStoreScreen>();
    if (!store) return false;
    if (!store->Interactable()) return true;
    const auto close = [&](const std::string& why) {
        if (auto* button = store->_closeButton.Get(); Ready(button)) {
            Say(why + ": touching the packs store's close button");
            Tap(*button->GetComponent<Platform::RectTransform>());
            _levelRest = 30;
        }
        return true;
    };
    if (_decorationPackBought) return close("a decoration pack is bought");
    // The cheapest pack the player's money pays for.
    auto* save = GameSaveData::Instance();
    StoreScreenIAPProductIngameCurrencyState* cheapest = nullptr;
    int cheapestPrice = 0;
    for (auto* product : store->GetGameObject().GetComponentsInChildren<StoreScreenIAPProductIngameCurrencyState>()) {
        const auto* amount = product->_priceAmount.Get();
        const int price = amount ? std::atoi(amount->GetText().c_str()) : 0;
        const auto currency = product->PriceCurrency();
        if (currency == Currency::None || price <= 0 || !save || price > save->GetCurrency(currency) || !Ready(product->_button.Get()))
            continue;
        if (!cheapest || price < cheapestPrice) {
            cheapest = product;
            cheapestPrice = price;
        }
    }
    if (!cheapest) {
        Platform::Console::LogWarning("AutoPlayer: the packs store offers no decoration pack the player's money pays for");
        _decorationPackBought = true;
        return close("no pack to buy");
    }
    Say("the packs store is open: touching a pack for " + std::to_string(cheapestPrice));
    Tap(*cheapest->_button->GetComponent<Platform::RectTransform>());
    _decorationPackBought = true;
    _levelRest = 30;
    return true;
}

}  // namespace Game
