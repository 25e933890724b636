/*
 * Decides whether a map cell's badge shows New by comparing the save's currency amounts with a
 * copy of the price. FindPrice reaches the price through the pin's id, Bind stores it and
 * subscribes to currency changes, and a change in a followed currency runs UpdateState again.
 * Binding happens in DeferredAwake when an id is known by then, else in DeferredStart; _priceTaken
 * keeps the second from repeating the first.
 */
#include "map/ui/MapCellNotificationBadge.h"

#include <algorithm>

#include "map/MapObjectsController.h"
#include "map/scene/MapObjects.h"
#include "map/ui/MapPins.h"
#include "platform/scene/GameObject.h"
#include "state/GameSaveData.h"
#include "state/ProductsSettings.h"

namespace Game {

using Wendax::UI::NotificationType;

namespace {

std::string LinkedId(const Platform::Component* linked) {
    const auto* identifiable = dynamic_cast<const IIdentifiable*>(linked);
    return identifiable ? identifiable->Id() : std::string();
}

}  // namespace

NotificationType MapCellNotificationBadge::GetActiveNotificationType() const {
    const auto* save = GameSaveData::Instance();
    if (!_price || !save) return NotificationType::None;
    // One currency short is enough for None: for a price of 100 and 5 in two currencies, holding
    // 100 and 4 gives None, 100 and 5 gives New.
    for (const auto& price : *_price)
        if (save->GetCurrency(static_cast<std::int32_t>(price.currency)) < price.value) return NotificationType::None;
    return NotificationType::New;
}

const ProductPriceDescriptor* MapCellNotificationBadge::FindPrice(bool& linked) const {
    std::string id;
    if (const auto* pin = GetComponentInParent<MapPinBase>(true)) id = pin->Id();
    if (id.empty())
        if (const auto* container = GetComponentInParent<MapPinContainer>(true)) id = LinkedId(container->LinkedObject());
    // Tells that an id was found, not that a price was; the result can still be null with linked
    // true.
    linked = !id.empty();
    const auto* map = linked ? MapObjectsController::Current() : nullptr;
    return map ? map->GetObjectPriceDescriptor(id) : nullptr;
}

void MapCellNotificationBadge::Bind(const ProductPriceDescriptor* price) {
    // Set before the early return, so a null price also counts as taken and DeferredStart leaves
    // it alone.
    _priceTaken = true;
    _currencyChanged.Reset();
    _currencies.clear();
    _price.reset();
    auto* save = GameSaveData::Instance();
    if (!price || !save) return;
    _price = price->price;
    for (const auto& value : price->price) _currencies.push_back(static_cast<std::int32_t>(value.currency));
    // The listener looks currencies up by binary search, which needs this ascending order.
    std::sort(_currencies.begin(), _currencies.end());
    _currencies.erase(std::unique(_currencies.begin(), _currencies.end()), _currencies.end());
    // The subscription goes with the badge, so the listener never outlives it.
    _currencyChanged = save->CurrencyChanged.Subscribe([this](std::int32_t currency, std::int32_t, std::int32_t, const std::string&) {
        if (std::binary_search(_currencies.begin(), _currencies.end(), currency)) UpdateState();
    });
}

void MapCellNotificationBadge::TakePrice(const ProductPriceDescriptor* price) {
    Bind(price);
    UpdateState();
}

void MapCellNotificationBadge::DeferredAwake() {
    // A pin already linked gives its price before the first view is chosen, so it shows at once.
    bool linked = false;
    if (const auto* price = FindPrice(linked); linked) Bind(price);
    NotificationBadge::DeferredAwake();
}

void MapCellNotificationBadge::DeferredStart() {
    if (_priceTaken) return;
    bool linked = false;
    const auto* price = FindPrice(linked);
    TakePrice(price);
}

void MapCellNotificationBadge::DeferredOnDestroy() {
    _currencyChanged.Reset();
    NotificationBadge::DeferredOnDestroy();
}

}  // namespace Game
