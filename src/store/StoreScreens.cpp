#include "store/StoreScreens.h"

#include "platform/core/Console.h"

namespace Game {

void StoreScreens::TryOpenStoreScreen(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator) {
    Platform::Console::Log("Store: no store screen yet (section " + std::to_string(static_cast<int>(focusedSection)) + ", from " +
                           actionSource + ").");
}

void StoreScreens::ShowNotEnoughEnergyPopup(Wendax::UI::TimerController*) {
    Platform::Console::Log("Store: no not-enough-energy popup yet.");
}

void StoreScreens::ShowEnergyStore(const std::string& actionSource, ActionInitiator) {
    Platform::Console::Log("Store: no energy store yet (from " + actionSource + ").");
}

void StoreScreen::TryOpenScreen(StoreScreenInput input) {
    Platform::Console::Log("Store: no store screen yet (from " + input.actionSource + ").");
}

}  // namespace Game
