#pragma once
// Console window "Gameplay": loads a level scene by name, shows or hides the HUD's stage buttons,
// unlocks recycling, switches the demonstration hand and downloads every content pack.
#include <functional>
#include <string>

#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/ui/ConsoleWindow.h"

namespace Vornis::DevConsole::UI {
class StringDropdown;
}  // namespace Vornis::DevConsole::UI

namespace Wendax {

/// The level list is filled at the first opening that finds it empty (predefined missions' scenes,
/// renovation projects' scenes, the map's houses, then the house-sale event's scene; duplicates
/// kept) and stays; each opening during a level selects that level's scene.
class GameplayConsoleWindow final : public Vornis::DevConsole::UI::CustomConsoleWindow,
                                    public Vornis::DevConsole::IConsoleOpeningHandler {
public:
    static constexpr const char* SaleHouseEventScene = "sale_house_event_Marlow";
    static constexpr const char* LevelSource = "console";
    static constexpr const char* RecyclingObjectId = "recycling_object_0";
    static constexpr int LevelListLines = 25;

    explicit GameplayConsoleWindow(std::function<void()> closeAction);

    void OnConsoleOpening() override;

    const Vornis::DevConsole::UI::StringDropdown& LevelName() const { return *_levelName; }
    Vornis::DevConsole::UI::StringDropdown& LevelName() { return *_levelName; }
    Vornis::DevConsole::UI::StringDropdown& HandType() { return *_handType; }

private:
    void FillLevels();
    /// The chosen scene becomes the current level (source "console"), the map screen goes, the
    /// level restarts and the console closes. Without a choice only a warning is logged.
    void LoadLevel();
    void ToggleDebugControls();
    void UnlockRecycling();
    void EnableHand();
    void DisableHand();
    void DownloadAllPacks();
    void Close();

    std::function<void()> _closeAction;
    Vornis::DevConsole::UI::StringDropdown* _levelName = nullptr;
    Vornis::DevConsole::UI::StringDropdown* _handType = nullptr;
};

}  // namespace Wendax
