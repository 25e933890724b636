#pragma once
// The badge on a map cell's pin: New while the player holds every price of the cell's map object.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "state/ResourceValue.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

struct ProductPriceDescriptor;

/// Takes its pin's map object's price from the running map when it is created (at its start when
/// the pin is linked only then) and follows the save's changes of that price's currencies only.
/// Main thread.
class MapCellNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    MapCellNotificationBadge() = default;
    MapCellNotificationBadge(const MapCellNotificationBadge& other) : NotificationBadge(other) {}

    /// None without a price or a save.
    Wendax::UI::NotificationType GetActiveNotificationType() const override;
    /// Keeps a copy of the price and listens to its currencies (none: listens to nothing), then
    /// updates.
    void TakePrice(const ProductPriceDescriptor* price);
    /// The currencies it follows, ascending.
    const std::vector<std::int32_t>& Currencies() const { return _currencies; }

protected:
    void DeferredAwake() override;
    void DeferredStart() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MapCellNotificationBadge>(*this); }

private:
    /// The pin's (else its container's) map object's price; none while neither is linked.
    const ProductPriceDescriptor* FindPrice(bool& linked) const;
    void Bind(const ProductPriceDescriptor* price);

    bool _priceTaken = false;
    std::optional<std::vector<ResourceValue>> _price;
    std::vector<std::int32_t> _currencies;
    Platform::Subscription _currencyChanged;
};

}  // namespace Game
