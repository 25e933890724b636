/*
 * Gives testers a console page for loading a chosen level, toggling the debug controls, unlocking
 * recycling, showing a hand and downloading packs. The constructor builds the widgets and binds
 * the buttons, while the level list is filled when the console opens. Button handlers look up the
 * game's managers at the click, so the page can exist before they do. Loading a level, toggling
 * the controls and switching the hand end by calling the close action given to the constructor.
 */
#include "devconsole/pages/GameplayConsoleWindow.h"

#include <utility>
#include <vector>

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "assets/BundlesLibrary.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleSpaces.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/Dropdowns.h"
#include "economy/RewardsHelper.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/LevelSettings.h"
#include "game/level/HandForCreatives.h"
#include "game/level/Level.h"
#include "map/RenovationMapScreen.h"
#include "platform/core/Console.h"
#include "platform/scene/SceneManager.h"
#include "state/GameSettings.h"
#include "state/RenovationProjects.h"
#include "ui/screens/UIScreenLayout.h"

namespace Wendax {

namespace ConsoleUI = Vornis::DevConsole::UI;

namespace {

constexpr float LoadButtonWidth = 258;
constexpr float DebugControlsButtonWidth = 500;
constexpr float RecyclingButtonWidth = 800;
constexpr float HandButtonWidth = 258;
constexpr std::int32_t ConsoleLevelSize = 2;

// EnableHand casts the selected index straight to Game::HandType, so the order here must match the
// enumerator values: choosing RedNail2 passes 3.
const char* const HandTypeNames[] = {"White1", "White2", "RedNail1", "RedNail2", "RedNail3", "Hand"};

}  // namespace

GameplayConsoleWindow::GameplayConsoleWindow(std::function<void()> closeAction) : _closeAction(std::move(closeAction)) {
    SetCaption("Gameplay");

    ConsoleUI::AddSplitter(*this);
    ConsoleUI::AddText(*this, "Level");
    auto& levelRow = ConsoleUI::AddHorizontalLayout(*this);
    // Left empty here; OnConsoleOpening fills it, so building the page does not need the game
    // settings.
    _levelName = &ConsoleUI::AddStringDropdown(&levelRow);
    _levelName->SetMaxLines(LevelListLines);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(levelRow, "Load").AddClickHandler([this](ConsoleUI::ConsoleButton&) { LoadLevel(); }), LoadButtonWidth);

    ConsoleUI::AddSplitter(*this);
    auto& debugRow = ConsoleUI::AddHorizontalLayout(*this);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(debugRow, "Show/Hide Debug Controls").AddClickHandler([this](ConsoleUI::ConsoleButton&) {
        ToggleDebugControls();
    }),
                      DebugControlsButtonWidth);

    ConsoleUI::AddSplitter(*this);
    auto& recyclingRow = ConsoleUI::AddHorizontalLayout(*this);
    ConsoleUI::SetFixedWidth(
        ConsoleUI::AddButton(recyclingRow, "Unlock Recycling").AddClickHandler([this](ConsoleUI::ConsoleButton&) { UnlockRecycling(); }),
        RecyclingButtonWidth);

    ConsoleUI::AddSplitter(*this);
    ConsoleUI::AddText(*this, "Hand Type");
    auto& handRow = ConsoleUI::AddHorizontalLayout(*this);
    _handType = &ConsoleUI::AddStringDropdown(&handRow);
    for (const char* name : HandTypeNames) _handType->AddItem(name);
    // Selecting an entry at once means EnableHand has an index to cast even if the tester never
    // touches the dropdown.
    _handType->SetSelectedItemIndex(0);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(handRow, "Enable Hand").AddClickHandler([this](ConsoleUI::ConsoleButton&) { EnableHand(); }),
                      HandButtonWidth);
    ConsoleUI::SetFixedWidth(ConsoleUI::AddButton(handRow, "Disable Hand").AddClickHandler([this](ConsoleUI::ConsoleButton&) { DisableHand(); }),
                      HandButtonWidth);

    ConsoleUI::AddSplitter(*this);
    auto& actionsRow = ConsoleUI::AddHorizontalLayout(*this);
    ConsoleUI::AddButton(actionsRow, "Unlock All");  // nothing to unlock yet: the button has no handler
    // Runs the same LoadLevel as the "Load" button, so it also needs a chosen level.
    ConsoleUI::AddButton(actionsRow, "Apply All and Restart").AddClickHandler([this](ConsoleUI::ConsoleButton&) { LoadLevel(); });
    ConsoleUI::AddButton(actionsRow, "Download All Packs").AddClickHandler([this](ConsoleUI::ConsoleButton&) { DownloadAllPacks(); });
}

void GameplayConsoleWindow::OnConsoleOpening() {
    // FillLevels adds at least one scene, so the list is filled on the first opening and then
    // reused.
    if (_levelName->Items().Count() == 0) FillLevels();
    // Preselects the running level; without one the earlier choice is left alone.
    if (auto* level = Game::Level::Current()) _levelName->Value(level->LevelSceneName());
}

// Gathers scenes from the missions, the renovation projects and the map's houses, in that order,
// then one fixed event scene. Names are not compared, so a scene used by two sources is passed on
// twice.
void GameplayConsoleWindow::FillLevels() {
    std::vector<std::string> scenes;
    if (auto* settings = Game::GameSettings::Instance()) {
        // Missions and houses are read in separate try blocks, so a failure in one does not keep
        // the other off the list. Scenes gathered before the exception stay.
        try {
            for (const auto& mission : settings->MissionsSettings().PredefinedMissions()) {
                const auto& scene = mission.config.levelSettings.PredefinedScene;
                // A mission without a predefined scene has nothing to load by name.
                if (scene.empty()) continue;
                Platform::Console::Log("Adding level " + scene);
                scenes.push_back(scene);
            }
        } catch (const std::exception& error) {
            Platform::Console::LogWarning(std::string("The missions' levels are not listed: ") + error.what());
        }
        if (auto* projects = Game::RenovationProjects::Instance())
            for (const auto& project : projects->Projects) scenes.insert(scenes.end(), project.Scenes.begin(), project.Scenes.end());
        try {
            for (const auto& house : settings->MapSettings().Houses()) scenes.push_back(house.houseScene);
        } catch (const std::exception& error) {
            Platform::Console::LogWarning(std::string("The houses' levels are not listed: ") + error.what());
        }
    }
    // Added outside the settings check, so the list has an entry even when there are no settings.
    scenes.emplace_back(SaleHouseEventScene);
    _levelName->AddItems(scenes);
}

// Both early returns leave the console open, so the tester can choose again; only a started load
// closes it.
void GameplayConsoleWindow::LoadLevel() {
    if (!_levelName->HasValue()) {
        Platform::Console::LogWarning("No level is chosen to load.");
        return;
    }
    auto* manager = Game::GameManager::Instance();
    if (!manager) {
        Platform::Console::LogWarning("No game to load the level into.");
        return;
    }
    const Game::LevelSettings level(_levelName->Value(), ConsoleLevelSize, Game::LevelType::Default);
    // RestartLevel takes no level argument, so the choice has to be set before it is called.
    manager->SetCurrentLevel(&level, LevelSource);

    // When the map screen is up, it is taken out of the layout before its scene is unloaded. The
    // scene name comes from the screen's type, so the screen object is not needed after its
    // removal.
    if (auto* map = UIScreenLayout::FindScreen<Game::RenovationMapScreen>()) {
        UIScreenLayout::RemoveScreen(*map);
        auto* scene = Platform::SceneManager::GetSceneByName(UIScreenLayout::GetSceneName<Game::RenovationMapScreen>());
        // The unload is started but not awaited, so RestartLevel may run before it has finished.
        if (scene && scene->IsLoaded()) Vornis::Threading::TaskExtensions::Forget(Platform::SceneManager::UnloadSceneAsync(*scene));
    }
    manager->RestartLevel();
    Close();
}

void GameplayConsoleWindow::ToggleDebugControls() {
    // Without a HUD there is nothing to toggle, but the console still closes.
    if (auto* hud = Game::GameHudManager::Instance()) hud->ToggleDebugControls();
    Close();
}

// The object is granted through the rewards helper as a single reward, and the console stays open
// afterwards.
void GameplayConsoleWindow::UnlockRecycling() {
    Game::RewardsHelper::GiveRewards({Game::RewardSettings::Create(Game::EntityType::RecyclingObject, RecyclingObjectId, 0)}, true,
                                     std::string());
}

void GameplayConsoleWindow::EnableHand() {
    Game::HandForCreatives::EnableHand(static_cast<Game::HandType>(_handType->SelectedItemIndex()));
    Close();
}

void GameplayConsoleWindow::DisableHand() {
    Game::HandForCreatives::DisableHand();
    Close();
}

// The download runs under the engine's global cancellation token, so it is not tied to this page.
// Nothing awaits the task, which is why it is wrapped with the engine's exception logger.
void GameplayConsoleWindow::DownloadAllPacks() {
    auto* library = Game::BundlesLibrary::Instance();
    if (!library) {
        Platform::Console::LogError("The packs cannot be downloaded: there is no bundles library.");
        return;
    }
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
        library->DownloadAllPacksAsync(Vornis::Threading::EngineCancellationTokenSource::GlobalToken()));
}

void GameplayConsoleWindow::Close() {
    // The close action is optional; without one the handlers finish and the console stays as it
    // is.
    if (_closeAction) _closeAction();
}

}  // namespace Wendax
