#pragma once
// What the economy asks of the store: opening its screens.
#include <cstdint>
#include <functional>
#include <optional>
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
    /// The same, with the canvas placement to open at (above an open catalogue); a store that
    /// places itself keeps this default.
    virtual void TryOpenStoreScreenAt(StoreSectionType focusedSection, const std::string& actionSource,
                                      ActionInitiator actionInitiator, std::optional<int> /*sortingOrder*/,
                                      std::optional<float> /*planeDistance*/) {
        TryOpenStoreScreen(focusedSection, actionSource, actionInitiator);
    }
    /// Whether the store may open now.
    virtual bool CanBeShown() const { return true; }
    /// Where a store opened from the HUD goes: above the map catalogue while it is open and no
    /// packs store is; none otherwise (the default of a game without those screens).
    struct CanvasLocation {
        std::optional<int> sortingOrder;
        std::optional<float> planeDistance;
    };
    virtual CanvasLocation GetCanvasLocation() const { return {}; }
    /// The not-enough-energy popup with the store's energy offers and the restore countdown (may be null).
    virtual void ShowNotEnoughEnergyPopup(Wendax::UI::TimerController* restoreTimer) = 0;
    /// The energy store screen; `closed` hears, when it has closed, whether a bundle was bought
    /// (a store already open calls nothing).
    virtual void ShowEnergyStore(const std::string& actionSource, ActionInitiator actionInitiator,
                                 std::function<void(bool anyBundleBought)> closed = {}) = 0;
};

}  // namespace Game
