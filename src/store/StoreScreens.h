#pragma once
// The store's screens as the economy and the game flow open them: the main store, the energy
// store and the not-enough-energy popup, each through the screen framework.
#include "economy/IStoreScreens.h"
#include "game/GameFlowLinks.h"

namespace Game {

class StoreScreens final : public IStoreScreens {
public:
    void TryOpenStoreScreen(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator) override;
    /// The main store at the section (above the caller's canvas when given), or the open one scrolled there.
    void TryOpenStoreScreenAt(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator actionInitiator,
                              std::optional<int> sortingOrder, std::optional<float> planeDistance) override;
    /// StoreScreen::CanBeShown.
    bool CanBeShown() const override;
    /// The popup with the store's energy offers; nothing while one is open.
    void ShowNotEnoughEnergyPopup(Wendax::UI::TimerController*) override;
    /// EnergyStoreScreen with the hub's energy block; nothing while one is open.
    void ShowEnergyStore(const std::string& actionSource, ActionInitiator, std::function<void(bool)> closed = {}) override;
};

/// The main store as the game controller and the map open it: no section in focus.
class StoreScreenFlow final : public IStoreScreenFlow {
public:
    bool IsOpen() const override;
    void TryOpenScreen(StoreScreenInput input) override;
};

}  // namespace Game
