/*
 * Bridges queued actions to popups: Execute opens the popup, and its close callback completes the
 * action.
 */
#include "narrative/actions/PopupActions.h"

#include <utility>

#include "screens/AdsInformationPopup.h"
#include "screens/EnergyPopups.h"

namespace Game {

void AdsInformationTutorialAction::Execute() {
    AdsInformationPopup::Open(_level, [this, alive = _alive] {
        // The captured flag is a shared copy, so it can be read after the action's destructor has
        // cleared it; `this` cannot.
        if (*alive) SetCompleted();
    });
}

EnergyTutorialAction::EnergyTutorialAction(std::int32_t unlimitedMinutes, std::function<void()> completed)
    : IngameAction(IngameLocationType::Map), _unlimitedMinutes(unlimitedMinutes) {
    if (completed) Completed().SubscribeForever([completed = std::move(completed)](IngameAction&) { completed(); });
}

void EnergyTutorialAction::Execute() {
    EnergyTutorialPopup::Open(_unlimitedMinutes, [this, alive = _alive] {
        if (*alive) SetCompleted();
    });
}

}  // namespace Game
