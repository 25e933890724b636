#pragma once
// Where the player entered a store screen from.
#include <cstdint>
#include <optional>
#include <string>

namespace Wendax::Analytics {

enum class ActionInitiator : std::int32_t { Undefined = 0, User = 1, Game = 2 };

struct PurchaseTrackingData {
    /// Absent only in the empty record handed out when none is set.
    std::optional<std::string> ActionSource;
    Analytics::ActionInitiator ActionInitiator = Analytics::ActionInitiator::Undefined;
    bool IsValid = false;

    PurchaseTrackingData() = default;
    /// Logs an error for each missing part; a missing source becomes "undefined". Invalid only
    /// when both are missing.
    PurchaseTrackingData(const std::optional<std::string>& actionSource, Analytics::ActionInitiator actionInitiator);
};

}  // namespace Wendax::Analytics
