/*
 * Turns a click on the counter's button into a request to open the store at the section for the
 * counter's currency.
 */
#include "economy/CounterButton.h"

#include "economy/EconomyLinks.h"
#include "platform/core/Errors.h"

namespace Game {

void CounterButton::Awake() {
    if (auto* button = _clickButton.Get()) _click = button->OnClick().Subscribe([this] { ShowStoreScreen(); });
}

void CounterButton::ShowStoreScreen() {
    auto* store = EconomyLinks::Store();
    // Checked before the currency is mapped, so a currency without a section throws only while the
    // store can be shown.
    if (!store || !store->CanBeShown()) return;
    StoreSectionType section = StoreSectionType::None;
    switch (_currency) {
        case Currency::Gems: section = StoreSectionType::Gems; break;
        case Currency::Keys: section = StoreSectionType::Keys; break;
        case Currency::Tickets: section = StoreSectionType::Tickets; break;
        case Currency::Bucks: section = StoreSectionType::Bucks; break;
        default: throw Platform::NotImplementedException(CurrencyInfo::Name(_currency));
    }
    const auto location = store->GetCanvasLocation();
    store->TryOpenStoreScreenAt(section, "hud_counter", ActionInitiator::User, location.sortingOrder, location.planeDistance);
}

}  // namespace Game
