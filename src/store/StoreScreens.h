#pragma once
// The store's screens as the economy opens them. Until the store is built there is no screen to
// open: each request is logged and nothing opens.
#include "economy/IStoreScreens.h"
#include "game/GameFlowLinks.h"

namespace Game {

class StoreScreens final : public IStoreScreens {
public:
    void TryOpenStoreScreen(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator) override;
    void ShowNotEnoughEnergyPopup(Wendax::UI::TimerController*) override;
    void ShowEnergyStore(const std::string& actionSource, ActionInitiator) override;
};

/// The store screen as the game controller opens it. No store screen is built yet, so none is
/// ever open and an opening is logged.
class StoreScreen final : public IStoreScreenFlow {
public:
    bool IsOpen() const override { return false; }
    void TryOpenScreen(StoreScreenInput input) override;
};

}  // namespace Game
