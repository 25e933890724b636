#pragma once
// The game's developer console.
#include <cstdint>

#include "devconsole/host/DevConsole.h"
#include "devconsole/ui/Dropdowns.h"
#include "framework/IBackButtonHandler.h"
#include "state/Currency.h"
#include "state/InventoryPackType.h"

namespace Vornis::DevConsole::UI {
class ConsoleToggle;
}  // namespace Vornis::DevConsole::UI

namespace Vornis::DevConsole::UI {

/// The currencies, None among them, for the resources window's dropdown.
template <>
struct EnumConstants<Game::Currency> {
    static std::vector<std::pair<Game::Currency, std::string>> List();
};

}  // namespace Vornis::DevConsole::UI

namespace Wendax {

/// Adds, in this order, the frame-rate meter, the log page (errors shown), a scrollable "General"
/// page shown first (the general, resources, gameplay, events, inventory packs, voting and energy
/// windows), a scrollable "Misc" page (the saves, clock, asset service, backend
/// client, cloud save and graphics windows), and an untitled page
/// with the system information, whose "Project" section also names the SDK's version and the
/// build's commit. While it is open the game's time scale is 0, the running level takes no touches
/// and the back button closes it.
class AppDevConsole : public Vornis::DevConsole::DevConsole, public IBackButtonHandler {
public:
    static constexpr const char* GeneralPageTitle = "General";
    static constexpr const char* MiscPageTitle = "Misc";
    static constexpr const char* AnalyticsPlacement = "dev_console";
    /// How long a HUD counter counts to a balance changed here.
    static constexpr float CounterDuration = 0.5f;

    AppDevConsole();

    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    /// Adds `value` to the balance (placement "dev_console") and counts the HUD counter to it.
    static void ChangeCurrency(Game::Currency currency, std::int32_t value);
    /// Sets the balance (placement "dev_console") and counts the HUD counter to it.
    static void SetCurrency(Game::Currency currency, std::int32_t value);
    /// `amount` unopened packs of the type, one at a time; nothing for 0 or less.
    static void AddPack(Game::InventoryPackType packType, std::int32_t amount);

protected:
    void OnInitialize(Vornis::DevConsole::IDevConsoleDesigner& console) override;
    void OnConsoleOpening() override;
    void OnConsoleClosed() override;

private:
    void AddGeneralWindow(Vornis::DevConsole::IConsoleContainerWidget& page);
    void AddResourcesWindow(Vornis::DevConsole::IConsoleContainerWidget& page);
    static void AddInventoryPacksWindow(Vornis::DevConsole::IConsoleContainerWidget& page);
    static void AddVotingWindow(Vornis::DevConsole::IConsoleContainerWidget& page);
    static void AddEnergyWindow(Vornis::DevConsole::IConsoleContainerWidget& page);
    /// "Remove" and "Add" of the resources window: through recycling for a recyclable resource,
    /// else the save record; the HUD counter of a HUD currency counts to the new balance.
    void ChangeChosenResource(std::int32_t amount);
    void SetUiVisible(bool visible);

    bool _cachedUserInputEnable = true;
    float _cachedTimeScale = 1;
    Vornis::DevConsole::UI::ConsoleToggle* _enableMusic = nullptr;
    Vornis::DevConsole::UI::ConsoleToggle* _enableSfx = nullptr;
    Vornis::DevConsole::UI::ConsoleToggle* _enableVibro = nullptr;
    Vornis::DevConsole::UI::StringDropdown* _localization = nullptr;
    Vornis::DevConsole::UI::EnumDropdown<Game::Currency>* _resources = nullptr;
};

}  // namespace Wendax
