/*
 * Turns requests from the economy and the game flow into screens: a call fills an input structure
 * and hands it to the screen class that does the opening. Both classes hold no state of their own;
 * whether something is open is asked of the screens each time. The two energy windows are skipped
 * when one is already found, while the main store leaves that decision to
 * StoreScreen::TryOpenScreen.
 */
#include "store/StoreScreens.h"

#include "platform/core/Console.h"
#include "screens/EnergyPopups.h"
#include "store/EnergyStoreContent.h"
#include "store/EnergyStoreScreen.h"
#include "store/StoreScreen.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

void StoreScreens::TryOpenStoreScreen(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator actionInitiator) {
    TryOpenStoreScreenAt(focusedSection, actionSource, actionInitiator, std::nullopt, std::nullopt);
}

void StoreScreens::TryOpenStoreScreenAt(StoreSectionType focusedSection, const std::string& actionSource, ActionInitiator actionInitiator,
                                        std::optional<int> sortingOrder, std::optional<float> planeDistance) {
    Platform::Console::Log("Store: store screen (section " + std::to_string(static_cast<int>(focusedSection)) + ", from " + actionSource +
                           ").");
    StoreScreen::Input input;
    input.focusedSection = focusedSection;
    input.actionSource = actionSource;
    input.actionInitiator = actionInitiator;
    input.SortingOrder = sortingOrder;
    input.PlaneDistance = planeDistance;
    StoreScreen::TryOpenScreen(std::move(input));
}

bool StoreScreens::CanBeShown() const { return StoreScreen::CanBeShown(); }

void StoreScreens::ShowNotEnoughEnergyPopup(Wendax::UI::TimerController* restoreTimer) {
    if (Wendax::UIScreenLayout::FindScreen<NotEnoughEnergyPopup>()) return;
    Platform::Console::Log("Store: not enough energy popup.");
    NotEnoughEnergyPopup::Open({restoreTimer});
}

void StoreScreens::ShowEnergyStore(const std::string& actionSource, ActionInitiator actionInitiator,
                                   std::function<void(bool)> closed) {
    // With the store already open the call ends here, and `closed` is neither kept nor called.
    if (Wendax::UIScreenLayout::FindScreen<EnergyStoreScreen>()) return;
    Platform::Console::Log("Store: energy store (from " + actionSource + ").");
    EnergyStoreScreen::Show(EnergyStoreScreen::Input{actionSource, actionInitiator, EnergyStoreContent::FromHub()},
                            [closed = std::move(closed)](const EnergyStoreScreen::Output& output) {
                                // `closed` is optional and defaults to an empty function; calling
                                // an empty std::function would throw.
                                if (closed) closed(output.IsAnyBundleWasBought);
                            });
}

bool StoreScreenFlow::IsOpen() const { return StoreScreen::Current() != nullptr; }

void StoreScreenFlow::TryOpenScreen(StoreScreenInput input) {
    Platform::Console::Log("Store: store screen (from " + input.actionSource + ").");
    // focusedSection keeps the input's default, unlike in TryOpenStoreScreenAt; sorting order and
    // plane distance are passed on as they came.
    StoreScreen::Input parameters;
    parameters.actionSource = std::move(input.actionSource);
    parameters.actionInitiator = input.actionInitiator;
    parameters.SortingOrder = input.SortingOrder;
    parameters.PlaneDistance = input.PlaneDistance;
    StoreScreen::TryOpenScreen(std::move(parameters));
}

}  // namespace Game
