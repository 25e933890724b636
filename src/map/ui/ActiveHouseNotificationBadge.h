#pragma once
// The badge of the HUD's active-house control: New while the inventory could fill at least one
// open pin of the house it is bound to.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "ui/kit/NotificationBadge.h"

namespace Game {

class HouseData;

/// Shows None until the control binds it to a house; follows the inventory's packs from its
/// creation. Main thread.
class ActiveHouseNotificationBadge final : public Wendax::UI::NotificationBadge {
public:
    ActiveHouseNotificationBadge() = default;
    ActiveHouseNotificationBadge(const ActiveHouseNotificationBadge& other) : NotificationBadge(other) {}

    /// Binds the badge to the house (by its record's name, so that the save's record is read
    /// afresh each time) and updates it.
    void Initialize(const HouseData& houseData);
    Wendax::UI::NotificationType GetActiveNotificationType() const override;
    /// The inventory's fill count of the bound house; 0 without a house or a save.
    std::int32_t NotificationCount() const;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ActiveHouseNotificationBadge>(*this); }

private:
    std::optional<std::string> _house;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
