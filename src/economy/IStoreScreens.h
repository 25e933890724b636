#pragma once
// What the economy asks of the store: opening its screens.
#include <cstdint>
#include <string>

namespace Wendax::UI {
class TimerController;
}

namespace Game {

enum class StoreSectionType : std::int32_t {
    None = 0,
    Tickets = 1,
    Gems = 2,
    Bucks = 3,
    Keys = 4,
    Bundles = 5,
};

enum class ActionInitiator : std::int32_t {
    Undefined = 0,
    User = 1,
    Game = 2,
};

/// The store's screens and the energy popups that sell from it. Main thread.
class IStoreScreens {
public:
    virtual ~IStoreScreens() = default;
    /// Opens the store at the section, or scrolls an open store there.
    virtual void TryOpenStoreScreen(StoreSectionType focusedSection, const std::string& actionSource,
                                    ActionInitiator actionInitiator) = 0;
    /// The not-enough-energy popup with the store's energy offers and the restore countdown (may be null).
    virtual void ShowNotEnoughEnergyPopup(Wendax::UI::TimerController* restoreTimer) = 0;
    /// The energy store screen.
    virtual void ShowEnergyStore(const std::string& actionSource, ActionInitiator actionInitiator) = 0;
};

}  // namespace Game
