/*
 * Runs the popup for missing tools, from showing the count and price to the two ways of getting
 * them. OnLoaded copies the caller's input, fills icons and numbers and wires the buttons.
 * Purchase hands the price to the purchase helper and grants the tools in its callback;
 * OpenRecycling leads to AfterRecycling, which works out afresh what is still lacking. They share
 * _input, which changes while the popup is open, and their callbacks hold an ObjectRef because the
 * popup may be gone when they run.
 */
#include "map/NotEnoughToolsPopup.h"

#include <utility>

#include "decor/DecorLinks.h"
#include "economy/Descriptors.h"
#include "economy/EconomyLinks.h"
#include "economy/EntityViews.h"
#include "economy/IngamePurchasesHelper.h"
#include "map/MapObjectsController.h"
#include "platform/core/Console.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

void SmallIcon(const Platform::ObjectRef<Platform::Image>& image, Currency currency) {
    const auto* library = ResourcesLibrary::Instance();
    const auto* descriptor = library ? library->GetResourceDescriptor(currency, ResourcePackType::Pack0) : nullptr;
    auto* icon = image.Get();
    // Without an image, a library or a descriptor the picture stays as the scene built it.
    if (!icon || !descriptor) return;
    icon->SetSprite(NamedSprite(descriptor->smallIcon));
    icon->SetPreserveAspect(true);
}

void SetText(const Platform::ObjectRef<Platform::Text>& text, std::int32_t value) {
    if (auto* t = text.Get()) t->SetText(std::to_string(value));
}

}  // namespace

void NotEnoughToolsPopup::Open(Input input, std::function<void()> closed) {
    Show(std::move(input), [closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

void NotEnoughToolsPopup::OnLoaded(const Input& parameters) {
    // A copy, because AfterRecycling rewrites Count and Price.
    _input = parameters;
    SmallIcon(_toolIcon, _input.ToolType);
    SmallIcon(_purchaseIcon, _input.Price.currency);
    ShowValues();
    // The icons and numbers are filled in before this; a false result leaves the buttons unwired.
    if (!Load(parameters)) return;
    CloseOn(_closeButton.Get(), {});
    CloseOn(_touchBlocker.Get(), {});
    Platform::ObjectRef<NotEnoughToolsPopup> self(this);
    if (auto* button = _purchaseButton.Get())
        _actions.push_back(button->OnClick().Subscribe([self] {
            if (self) self->Purchase();
        }));
    if (auto* button = _recyclingButton.Get())
        _actions.push_back(button->OnClick().Subscribe([self] {
            if (self) self->OpenRecycling();
        }));
}

void NotEnoughToolsPopup::ShowValues() {
    SetText(_counter, _input.Count);
    SetText(_purchaseAmount, _input.Price.value);
}

void NotEnoughToolsPopup::Purchase() {
    if (!Interactable()) return;
    Platform::ObjectRef<NotEnoughToolsPopup> self(this);
    // The grant and the close happen in the callback only: until the helper calls back, the popup
    // stays open with its values unchanged.
    IngamePurchasesHelper::TryPurchase(_input.Price.currency, _input.Price.value, Placement, Placement, [self] {
        if (!self) return;
        if (auto* save = GameSaveData::Instance()) save->ChangeCurrency(self->_input.ToolType, self->_input.Count, Placement);
        Platform::Console::Log("NotEnoughToolsPopup: " + std::to_string(self->_input.Count) + " " +
                               CurrencyInfo::Name(self->_input.ToolType) + " bought for " + std::to_string(self->_input.Price.value) +
                               " " + CurrencyInfo::Name(self->_input.Price.currency));
        self->Close({});
    });
}

void NotEnoughToolsPopup::OpenRecycling() {
    auto* recycling = EconomyLinks::Recycling();
    if (!recycling || !recycling->IsRecyclingAvailable()) {
        if (auto* layer = DecorLinks::GameLayer()) layer->ShowHint("not_available_yet_key", 1.0f);
        Platform::Console::Log("NotEnoughToolsPopup: hint not_available_yet_key");
        return;
    }
    Platform::ObjectRef<NotEnoughToolsPopup> self(this);
    recycling->OpenRecyclingScreen([self] {
        if (self) self->AfterRecycling();
    });
}

void NotEnoughToolsPopup::AfterRecycling() {
    auto* save = GameSaveData::Instance();
    const auto balance = save ? save->GetCurrency(_input.ToolType) : 0;
    // With a target of 10, a balance of 7 gives a Count of 3 and the price is asked for 3. A
    // balance of 12 gives 0 and not -2, and the popup closes below.
    _input.Count = balance < _input.TargetValue ? _input.TargetValue - balance : 0;
    if (auto* model = MapObjectsController::Current()) _input.Price = model->GetResourcePrice(_input.ToolType, _input.Count);
    ShowValues();
    if (balance >= _input.TargetValue) Close({});
}

}  // namespace Game
