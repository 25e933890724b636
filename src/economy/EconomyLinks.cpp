/*
 * Holds the state behind the economy's links: the installed set of subsystems and a borrowed game
 * flow pointer. Energy, progress and HUD are asked of the flow on each call, so they turn null as
 * soon as the flow is cleared.
 */
#include "economy/EconomyLinks.h"

#include "platform/core/ProcessState.h"

namespace Game {

namespace {
// The reset is registered on first access, together with the static it clears; a process-state
// reset of the Economy layer then drops the shared ownership held here.
EconomyLinks::Subsystems& Installed() {
    static EconomyLinks::Subsystems subsystems;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { subsystems = {}; });
    return subsystems;
}
IGameFlow*& Flow() {
    static IGameFlow* flow = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { flow = nullptr; });
    return flow;
}
}  // namespace

void EconomyLinks::Install(Subsystems subsystems) { Installed() = std::move(subsystems); }
const EconomyLinks::Subsystems& EconomyLinks::Current() { return Installed(); }
void EconomyLinks::SetGameFlow(IGameFlow* flow) { Flow() = flow; }
IGameFlow* EconomyLinks::GameFlow() { return Flow(); }
EnergyController* EconomyLinks::Energy() { return Flow() ? Flow()->Energy() : nullptr; }
ProgressController* EconomyLinks::Progress() { return Flow() ? Flow()->Progress() : nullptr; }
IGameHud* EconomyLinks::Hud() { return Flow() ? Flow()->Hud() : nullptr; }

std::int32_t EconomyLinks::CompletedMissionsCount() {
    auto* missions = Missions();
    return missions ? missions->CompletedMissionsCount() : 0;
}

void EconomyLinks::Reset() {
    Installed() = {};
    Flow() = nullptr;
}

}  // namespace Game
