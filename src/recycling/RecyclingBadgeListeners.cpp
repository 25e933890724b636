/*
 * Ties one callback to three recycling events and hands the resulting subscriptions to the caller,
 * which owns them from then on.
 */
#include "recycling/RecyclingBadgeListeners.h"

#include <string>

#include "economy/EconomyLinks.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"

namespace Game::RecyclingBadgeListeners {

std::vector<Platform::Subscription> Listen(std::function<void()> update) {
    std::vector<Platform::Subscription> subscriptions;
    auto* link = dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling());
    if (!link) return subscriptions;
    // Each lambda keeps its own copy of the callback and drops the event's arguments, so the
    // callback must read the current state itself.
    subscriptions.push_back(link->StateChanged().Subscribe([update](const std::string&, RecyclingObjectState) { update(); }));
    subscriptions.push_back(link->ResourceAdded().Subscribe([update](Currency, std::int32_t) { update(); }));
    subscriptions.push_back(link->ResourcesLoaded().Subscribe([update](const RecyclingObject&) { update(); }));
    return subscriptions;
}

}  // namespace Game::RecyclingBadgeListeners
