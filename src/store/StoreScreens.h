#pragma once
// The store's screens as the economy opens them: the energy store opens through the screen
// framework; the main store and the not-enough-energy popup are not built yet (a request for the
// store is logged, one for the popup opens the energy store).
#include "economy/IStoreScreens.h"
#include "game/GameFlowLinks.h"

namespace Game {

class StoreScreens final : public IStoreScreens {
public:
    /// The source of an energy store opened in place of the not-enough-energy popup.
    static constexpr const char* NotEnoughEnergySource = "not_enough_energy_popup";

    void TryOpenStoreScreen(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator) override;
    /// Until the popup exists: the energy store, as the popup's store button would open it.
    void ShowNotEnoughEnergyPopup(Wendax::UI::TimerController*) override;
    /// EnergyStoreScreen with the hub's energy block; nothing while one is open.
    void ShowEnergyStore(const std::string& actionSource, ActionInitiator, std::function<void(bool)> closed = {}) override;
};

/// The store screen as the game controller opens it. No store screen is built yet, so none is
/// ever open and an opening is logged.
class StoreScreen final : public IStoreScreenFlow {
public:
    bool IsOpen() const override { return false; }
    void TryOpenScreen(StoreScreenInput input) override;
};

}  // namespace Game
