#pragma once
// The store's screens as the economy opens them. Until the store is built there is no screen to
// open: each request is logged and nothing opens.
#include "economy/IStoreScreens.h"

namespace Game {

class StoreScreens final : public IStoreScreens {
public:
    void TryOpenStoreScreen(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator) override;
    void ShowNotEnoughEnergyPopup(Wendax::UI::TimerController*) override;
    void ShowEnergyStore(const std::string& actionSource, ActionInitiator) override;
};

}  // namespace Game
