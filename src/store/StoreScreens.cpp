#include "store/StoreScreens.h"

#include "platform/core/Console.h"
#include "store/EnergyStoreContent.h"
#include "store/EnergyStoreScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

void StoreScreens::TryOpenStoreScreen(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator) {
    Platform::Console::Log("Store: no store screen yet (section " + std::to_string(static_cast<int>(focusedSection)) + ", from " +
                           actionSource + ").");
}

void StoreScreens::ShowNotEnoughEnergyPopup(Wendax::UI::TimerController*) {
    ShowEnergyStore(NotEnoughEnergySource, ActionInitiator::User);
}

void StoreScreens::ShowEnergyStore(const std::string& actionSource, ActionInitiator actionInitiator) {
    if (Wendax::UIScreenLayout::FindScreen<EnergyStoreScreen>()) return;
    Platform::Console::Log("Store: energy store (from " + actionSource + ").");
    EnergyStoreScreen::Show(EnergyStoreScreen::Input{actionSource, actionInitiator, EnergyStoreContent::FromHub()});
}

void StoreScreen::TryOpenScreen(StoreScreenInput input) {
    Platform::Console::Log("Store: no store screen yet (from " + input.actionSource + ").");
}

}  // namespace Game
