/*
 * Builds the record of a store entry, replacing a missing source with a placeholder and judging
 * validity from the arguments as passed.
 */
#include "services/analytics/PurchaseTrackingData.h"

#include "platform/core/Console.h"

namespace Wendax::Analytics {

PurchaseTrackingData::PurchaseTrackingData(const std::optional<std::string>& actionSource,
                                           Analytics::ActionInitiator actionInitiator)
    : ActionSource(actionSource), ActionInitiator(actionInitiator) {
    const bool sourceMissing = !actionSource || actionSource->empty();
    if (sourceMissing) {
        Platform::Console::LogError("Action source not specified.");
        ActionSource = "undefined";
    }
    // The initiator gets no substitute and stays Undefined. With a source of "shop" the record is
    // still valid.
    const bool initiatorMissing = actionInitiator == Analytics::ActionInitiator::Undefined;
    if (initiatorMissing) Platform::Console::LogError("Action initiator not specified.");
    IsValid = !(sourceMissing && initiatorMissing);
}

}  // namespace Wendax::Analytics
