/*
 * Keeps the one process-wide answer to house event questions, registering its reset on first use.
 */
#include "map/houses/HouseEventLinks.h"

#include "platform/core/ProcessState.h"

namespace Game {

namespace {

std::shared_ptr<IHouseEventPoints>& Installed() {
    static std::shared_ptr<IHouseEventPoints> points;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { points.reset(); });
    return points;
}

}  // namespace

void HouseEventLinks::Install(std::shared_ptr<IHouseEventPoints> points) { Installed() = std::move(points); }

// The slot keeps ownership, so fetch the pointer anew rather than holding it across an Install.
IHouseEventPoints* HouseEventLinks::Points() { return Installed().get(); }

}  // namespace Game
