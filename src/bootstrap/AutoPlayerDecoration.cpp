// The scripted player's touches on a house room's decoration catalogue: a decoration cell at a
// time until the box popup opens (a held pack opened when no cell is left), then the popup's
// confirm; with neither a cell nor a pack the catalogue is left by its back button.
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "catalogue/DecorationBoxPopup.h"
#include "catalogue/DecorationCatalogScreen.h"
#include "catalogue/DecorationUIItem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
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

}  // namespace

bool AutoPlayer::PlayDecorationCatalogue() {
    auto* screen = Wendax::UIScreenLayout::FindScreen<DecorationCatalogScreen>();
    if (!screen) return false;
    if (PlayPackOpening()) return true;
    if (auto* popup = Wendax::UIScreenLayout::FindScreen<DecorationBoxPopup>()) {
        if (!popup->Interactable()) return true;
        auto* confirm = popup->_confirmButton.Get();
        if (!Ready(confirm)) return true;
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
    // Icons still loading: wait for them, then leave when nothing is left to pick.
    bool loading = false;
    view->ForeachUIItem<DecorationUIItem>([&](DecorationUIItem& each) {
        if (each.GetGameObject().ActiveInHierarchy() && each.Slot() && !each.IsContentLoaded()) loading = true;
    });
    if (loading) return true;
    if (auto* back = screen->_backButton.Get(); Ready(back)) {
        Say("the decoration catalogue has nothing left to pick: touching back");
        Tap(*back->GetComponent<Platform::RectTransform>());
        _levelRest = 20;
    }
    return true;
}

}  // namespace Game
