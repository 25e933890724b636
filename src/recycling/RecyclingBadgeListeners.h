#pragma once
// The recycling changes after which a recycling badge may change, for the badges of this folder.
#include <functional>
#include <vector>

#include "platform/core/Event.h"

namespace Game::RecyclingBadgeListeners {

/// `update` after each state change, added resource and loaded slot of the running recycling
/// (through the economy's link, so it follows rebuilds of the game layer); none without the link.
std::vector<Platform::Subscription> Listen(std::function<void()> update);

}  // namespace Game::RecyclingBadgeListeners
