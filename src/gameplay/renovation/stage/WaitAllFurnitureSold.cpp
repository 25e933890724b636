#include "gameplay/renovation/stage/WaitAllFurnitureSold.h"

#include "gameplay/customisation/RenovationPlaceholder.h"

namespace Game {

WaitAllFurnitureSold::WaitAllFurnitureSold(const std::vector<RenovationPlaceholder*>& pins) {
    for (auto* pin : pins) _pins.emplace_back(pin);
}

bool WaitAllFurnitureSold::IsCompleted() const {
    for (const auto& ref : _pins)
        if (const auto* pin = ref.Get(); pin && !pin->WasSold) return false;
    return true;
}

void WaitAllFurnitureSold::InitBeforeGeneration() {
    _subscriptions.clear();
    for (const auto& ref : _pins)
        if (auto* pin = ref.Get()) _subscriptions.push_back(pin->OnSold().Subscribe([this](RenovationPlaceholder&) { PinSold(); }));
}

void WaitAllFurnitureSold::PinSold() {
    _onProgressChanged.Raise(*this);
    if (_completionRaised || !IsCompleted()) return;
    _completionRaised = true;
    _onCompleted.Raise(*this);
}

void WaitAllFurnitureSold::AutoComplete(Platform::KeyCode /*key*/) {
    for (const auto& ref : _pins)
        if (auto* pin = ref.Get(); pin && !pin->WasSold) pin->SellFurniture(false, false);
}

}  // namespace Game
