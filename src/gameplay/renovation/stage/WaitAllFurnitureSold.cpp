/*
 * Derives completion from the pins themselves on every query, keeping no counter, and checks it
 * again whenever a subscribed pin reports a sale.
 */
#include "gameplay/renovation/stage/WaitAllFurnitureSold.h"

#include "gameplay/customisation/RenovationPlaceholder.h"

namespace Game {

WaitAllFurnitureSold::WaitAllFurnitureSold(const std::vector<RenovationPlaceholder*>& pins) {
    for (auto* pin : pins) {
        _pins.emplace_back(pin);
        // The pin must not be null, and the handler captures this, so the object must stay at its
        // address while subscribed.
        _subscriptions.push_back(pin->OnSold().Subscribe([this](RenovationPlaceholder&) { OnFurnitureSold(); }));
    }
}

std::int32_t WaitAllFurnitureSold::CompletedStepsCount() const {
    std::int32_t sold = 0;
    for (const auto& ref : _pins)
        if (const auto* pin = ref.Get(); !pin || pin->WasSold) ++sold;
    return sold;
}

void WaitAllFurnitureSold::OnFurnitureSold() {
    if (IsCompleted()) _onCompleted.Raise(*this);
}

void WaitAllFurnitureSold::AutoComplete(Platform::KeyCode /*key*/) {
    // With no pins 0 >= 0 holds, so an empty wait counts as completed.
    if (IsCompleted()) return;
    // A sale raises events that may change what the stage holds: walk a copy.
    const auto pins = _pins;
    for (const auto& ref : pins)
        if (auto* pin = ref.Get(); pin && !pin->WasSold) pin->SellFurniture(true, true);
}

}  // namespace Game
