#include "store/StoreScreens.h"

#include "platform/core/Console.h"
#include "screens/EnergyPopups.h"
#include "store/EnergyStoreContent.h"
#include "store/EnergyStoreScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

void StoreScreens::TryOpenStoreScreen(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator) {
    Platform::Console::Log("Store: no store screen yet (section " + std::to_string(static_cast<int>(focusedSection)) + ", from " +
                           actionSource + ").");
}

void StoreScreens::ShowNotEnoughEnergyPopup(Wendax::UI::TimerController* restoreTimer) {
    if (Wendax::UIScreenLayout::FindScreen<NotEnoughEnergyPopup>()) return;
    Platform::Console::Log("Store: not enough energy popup.");
    NotEnoughEnergyPopup::Open({restoreTimer});
}

void StoreScreens::ShowEnergyStore(const std::string& actionSource, ActionInitiator actionInitiator,
                                   std::function<void(bool)> closed) {
    if (Wendax::UIScreenLayout::FindScreen<EnergyStoreScreen>()) return;
    Platform::Console::Log("Store: energy store (from " + actionSource + ").");
    EnergyStoreScreen::Show(EnergyStoreScreen::Input{actionSource, actionInitiator, EnergyStoreContent::FromHub()},
                            [closed = std::move(closed)](const EnergyStoreScreen::Output& output) {
                                if (closed) closed(output.IsAnyBundleWasBought);
                            });
}

void StoreScreen::TryOpenScreen(StoreScreenInput input) {
    Platform::Console::Log("Store: no store screen yet (from " + input.actionSource + ").");
}

}  // namespace Game
