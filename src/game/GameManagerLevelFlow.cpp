// The level road of the game controller: start from the map (energy, splash, unload, stamp, load
// by id), run, complete (progress, missions, result) and back to the map; restart and leaving.
#include <exception>
#include <string>
#include <utility>

#include "app/EngineCancellationTokenSource.h"
#include "app/TaskExtensions.h"
#include "assets/AddressableHelper.h"
#include "assets/AddressableSceneHandle.h"
#include "assets/AddressableService.h"
#include "assets/BundlesLibrary.h"
#include "backend/CloudSavesHelper.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/EconomyLinks.h"
#include "game/GameManager.h"
#include "game/ILevelScene.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/SceneManager.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/forcedupdate/GameVersionService.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Vornis::Threading::EngineCancellationTokenSource;

// Holds the one scene handle factory in a function-local static, built at first use. The
// registration empties it again when the Game layer's process state is reset, so a factory set
// earlier does not carry over; while it is empty, LoadLevelAsync falls back to an
// AddressableSceneHandle.
GameManager::SceneHandleFactory& HandleFactory() {
    static GameManager::SceneHandleFactory factory;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { factory = {}; });
    return factory;
}

/// Runs a fire-and-forget operation: its error is written to the console, not to the caller.
void Detach(const Platform::Task<void>& task) {
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task, false);
}

/// Raises a flag of its owner for the life of a level start or map load, however it ends; an
/// owner already gone is left alone.
class TransitionScope {
public:
    // The flag lives inside the owner, so the owner is kept as an ObjectRef beside the plain
    // pointer: Release looks at the reference before it writes through the pointer.
    TransitionScope(const Platform::Component& owner, bool& busy) : _owner(const_cast<Platform::Component*>(&owner)), _busy(&busy) {
        *_busy = true;
    }
    // Moving hands over the duty to lower the flag. The source is left with a null pointer, so its
    // destructor does nothing; LoadMapSceneAsync relies on this when it passes its scope on to the
    // map's callback.
    TransitionScope(TransitionScope&& other) noexcept : _owner(other._owner), _busy(std::exchange(other._busy, nullptr)) {}
    TransitionScope(const TransitionScope&) = delete;
    TransitionScope& operator=(const TransitionScope&) = delete;
    TransitionScope& operator=(TransitionScope&&) = delete;
    ~TransitionScope() { Release(); }
    // Can be called early and again later: the first call lowers the flag and forgets the pointer,
    // so the destructor cannot lower a flag that a later scope has raised in the meantime.
    void Release() {
        if (_busy && _owner) *_busy = false;
        _busy = nullptr;
    }

private:
    Platform::ObjectRef<Platform::Component> _owner;
    bool* _busy;
};

GameHudManager* GameHud() { return GameHudManager::Instance(); }

void HideSplashLater() {
    if (auto* hud = GameHud()) hud->HideTransitionSplash({}, 0.1f);
}

}  // namespace

// Takes effect at the next LoadLevelAsync that has to make a handle; a handle already held stays
// as it is. An empty factory restores the default handle.
void GameManager::SetSceneHandleFactory(SceneHandleFactory factory) { HandleFactory() = std::move(factory); }

// Created on first use, so callers need no set-up order. Each later call returns the same object,
// which is why a Disable in one method and an Enable in another act on the same actions.
GameInputActions& GameManager::Input() {
    if (!_input) _input = std::make_unique<GameInputActions>();
    return *_input;
}

// Null as soon as the handle is gone, which is already so while UnloadLevelAsync is still waiting
// for the unload, because that method moves the handle out first.
Platform::Scene* GameManager::CurrentLevelScene() const {
    if (!_levelSceneHandle) return nullptr;
    return Platform::SceneManager::GetSceneByName(_levelSceneHandle->SceneName());
}

// --- covering the screen ---

namespace {

/// Runs a show or hide of the HUD's splash and completes once its callback has come.
Platform::Task<void> RunTransitShadow(void (GameHudManager::*step)(std::function<void()>, float)) {
    // With no HUD there is nobody to call back, so the task completes at once instead of waiting
    // for ever.
    auto* hud = GameHud();
    if (!hud) co_return;
    // Shared with the callback, which may outlive this coroutine's frame. The flag is polled once
    // a frame; if the callback comes during the call itself, no frame is waited.
    auto done = std::make_shared<bool>(false);
    (hud->*step)([done] { *done = true; }, 0);
    while (!*done) co_await Platform::NextFrame();
}

}  // namespace

Platform::Task<void> GameManager::ShowTransition() { return RunTransitShadow(&GameHudManager::ShowTransitShadow); }

Platform::Task<void> GameManager::HideTransition() { return RunTransitShadow(&GameHudManager::HideTransitShadow); }

// --- entering the game ---

Platform::Task<void> GameManager::StartGameRoutine(Platform::CancellationToken cancellationToken) {
    // A game may open straight in a level instead of on the map. That takes an active default
    // mission whose scene is the level stamped in the save, and fewer completed missions than
    // LoadMapAfterLevel: with a limit of 3, a player with 2 goes to the level and one with 3 goes
    // to the map.
    auto* save = GameSaveData::Instance();
    auto* settings = GameSettings::NullableInstance();
    if (auto* missions = GameFlowLinks::Missions(); missions && save && settings) {
        const auto* mission = missions->GetDefaultMapObjectActiveMission();
        const auto* config = mission ? missions->GetMapObjectMissionConfig(*mission) : nullptr;
        if (config && save->LevelName && !config->levelSettings.PredefinedScene.empty() &&
            config->levelSettings.PredefinedScene == *save->LevelName &&
            missions->CompletedMissionsCount() < settings->LoadMapAfterLevel()) {
            // Goes past StartMissionAsync on purpose of its checks: this road charges no energy
            // and does not save progress before the start.
            co_await StartMissionLevelAsync(*mission, "game_start", nullptr);
            co_return;
        }
    }
    co_await LoadOfficeSceneOrMapScene(cancellationToken);
}

Platform::Task<void> GameManager::LoadOfficeSceneOrMapScene(Platform::CancellationToken cancellationToken) {
    // Shared rather than local because cancellation can end this wait by an exception while the
    // map still holds the callback.
    auto shown = std::make_shared<bool>(false);
    // Without a map, or with another load under way (LoadMapScene logs both), there is nothing to wait for.
    if (!GameFlowLinks::Map() || _levelTransitionBusy) *shown = true;
    // The flag goes in as the third argument, the callback for the map being shown; the second,
    // left empty here, would fire earlier, once the old level is unloaded.
    LoadMapScene(true, {}, [shown] { *shown = true; });
    while (!*shown) co_await Platform::NextFrame(cancellationToken);
}

// --- starting a level ---

void GameManager::StartMission(const Mission& mission, const std::string& source, Platform::Scene* unloadScene) {
    // Returns before the level is started. Mission, source and scene reference are taken by value
    // by the coroutine, since the caller's arguments may be gone when it resumes.
    Detach(StartMissionAsync(mission, source, unloadScene));
}

Platform::Task<void> GameManager::StartMissionAsync(Mission mission, std::string source,
                                                    Platform::ObjectRef<Platform::Scene> unloadScene) {
    // Both checks come before the energy: a start that cannot happen must not cost anything.
    if (_levelTransitionBusy) {
        Platform::Console::Log("GameManager: a level start or map load is under way; the mission start is ignored.");
        co_return;
    }
    auto* missions = GameFlowLinks::Missions();
    const auto* config = missions ? missions->GetMapObjectMissionConfig(mission) : nullptr;
    if (!config || config->levelSettings.PredefinedScene.empty()) {
        Platform::Console::Log("GameManager: the mission has no level; nothing is started.");
        co_return;
    }
    // Progress is saved before the energy is touched, and this also happens when the energy then
    // turns out to be too low.
    if (auto* progress = _progressController.get()) progress->SaveProgressBeforeMissionStart();
    if (auto* energy = _energyController.get()) {
        // TryUseEnergy both tests and spends, so it stands last among the conditions. Without an
        // energy controller the start is free.
        if (!energy->TryUseEnergy()) {
            Platform::Console::Log("GameManager: not enough energy for the mission's level.");
            co_return;
        }
        Platform::Console::Log("Energy: " + std::to_string(energy->EnergyCount()) + " of " + std::to_string(energy->MaxEnergy()));
    }
    co_await StartMissionLevelAsync(mission, std::move(source), unloadScene.Get());
}

// Shared by the paid start from StartMissionAsync and the direct one from StartGameRoutine.
// Because the second does not check the mission's level beforehand, the configuration is looked up
// and tested here again.
Platform::Task<void> GameManager::StartMissionLevelAsync(const Mission& mission, std::string source, Platform::Scene* unloadScene) {
    auto* missions = GameFlowLinks::Missions();
    const auto* config = missions ? missions->GetMapObjectMissionConfig(mission) : nullptr;
    if (!config || config->levelSettings.PredefinedScene.empty()) co_return;
    // An ignored start reports no tutorial step.
    if (_levelTransitionBusy) co_return;
    // The level gets its own copy of the renovation settings, so it does not depend on the mission
    // configuration staying in place during the waits that follow.
    LevelSettings level(config->levelSettings.PredefinedScene,
                        std::make_shared<const RenovationLevelSettings>(config->levelSettings));
    // This wait ends when the switch to the level has been set going, not when its scene has
    // loaded, since StartLevelRoutine detaches that last part. The tutorial step below is
    // therefore reported even if the load later fails.
    co_await StartLevelAsync(std::move(level), std::move(source), unloadScene);
    if (auto* save = GameSaveData::Instance()) TrackTutorialStep(save->CompletedLevelsCount);
}

Platform::Task<void> GameManager::StartHouseLevelAsync(std::string levelScene, std::string source, Platform::Scene* unloadScene,
                                                       bool /*showTransition*/, std::function<void()> /*shownCallback*/) {
    // A house level is known by its scene name alone and carries no renovation settings, hence the
    // null.
    co_await StartLevelAsync(LevelSettings(std::move(levelScene), nullptr), std::move(source), unloadScene);
}

void GameManager::StartLiveOpsEventLevelAsync(LiveOpsEventPtr liveOpsEvent, const std::string& source, Platform::Scene* unloadScene) {
    if (!liveOpsEvent) {
        Platform::Console::LogError("GameManager: a contest room cannot start without its contest.");
        return;
    }
    // The contest is moved into the LevelSettings, so the level's id and type come from it from
    // here on.
    Detach(StartLevelAsync(LevelSettings(std::move(liveOpsEvent)), source, unloadScene));
}

// An ordinary function, not a coroutine: the flag is tested at the call, and an ignored start
// gives back a finished task, so awaiting callers simply go on. StartLevelRoutine takes the scene
// as an ObjectRef, which turns null if the scene is destroyed during the transition.
Platform::Task<void> GameManager::StartLevelAsync(LevelSettings level, std::string source, Platform::Scene* unloadScene) {
    if (_levelTransitionBusy) {
        Platform::Console::Log("GameManager: a level start or map load is under way; the start of " + level.Id() +
                               " is ignored.");
        return Platform::CompletedTask();
    }
    return StartLevelRoutine(std::move(level), std::move(source), unloadScene);
}

Platform::Task<void> GameManager::StartLevelRoutine(LevelSettings level, std::string source,
                                                    Platform::ObjectRef<Platform::Scene> unloadScene) {
    // Raised until the level runs (or the map is back after a failed load).
    const Platform::ObjectRef<GameManager> self(this);
    // Raised before the first wait, so a second tap on a start button during the transition is
    // turned away by StartLevelAsync.
    TransitionScope busy(*this, _levelTransitionBusy);
    co_await ShowTransition();
    if (!self) co_return;
    // The screen is already covered when the old scene goes. After this and each other wait the
    // manager itself may be gone, so self is tested before any member is used.
    co_await UnloadSceneOrLoadedLevel(unloadScene.Get());
    if (!self) co_return;
    // The stamp must come before the switch: LoadLevelAsync takes the scene from _currentLevel and
    // throws when the save has no level name.
    SetCurrentLevel(&level, source);
    Platform::Console::Log("Level start: " + level.Id() + " (" + source + ")");
    // Handlers run with the new level stamped, its scene not yet loaded and the busy flag still
    // up; a map load or level start they ask for is ignored.
    LevelStarted.Raise();
    // The switch raises the flag again for the load.
    busy.Release();
    SwitchToLevel();
}

void GameManager::LoadHouseScene(const std::string& levelScene, const std::string& source, bool showTransition,
                                 std::function<void()> shownCallback) {
    // Lowered so that RunLevel, which does nothing more for a level already marked as running,
    // turns the player's input on in the next scene.
    _isLevelRunning = false;
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    // Passing the current level's own scene makes UnloadSceneOrLoadedLevel take the road through
    // the handle. With no level loaded this is null, which leads there as well.
    auto* unloadScene = CurrentLevelScene();
    Detach(StartHouseLevelAsync(levelScene, source, unloadScene, showTransition, std::move(shownCallback)));
}

void GameManager::LoadOfficeScene(const std::string& source, bool showTransition, std::function<void()> shownCallback) {
    LoadHouseScene(OfficeSceneName, source, showTransition, std::move(shownCallback));
}

// --- the current level ---

void GameManager::SetCurrentLevel(const LevelSettings* level, const std::string& source) {
    // The level is kept twice: in memory for the running game and in the save for the next launch,
    // where StartGameRoutine compares the name. Both are written here so they agree. A null level
    // empties both, and without a save only the memory copy changes.
    _currentLevel = level ? *level : LevelSettings();
    auto* save = GameSaveData::Instance();
    if (!save) return;
    save->LevelName = level ? level->Id() : std::string();
    save->LevelType = level ? level->Type() : LevelType::Default;
    save->LevelRewardAmount = 0;
    save->LevelSource = source;
}

// Empties the level in memory and its name, reward and source in the save. LevelType keeps its
// last value, so code that needs the type for clearing level data has to name the right moment
// itself, as MoveToNextLevel does by clearing first.
void GameManager::ClearCurrentLevel() {
    _currentLevel = LevelSettings();
    auto* save = GameSaveData::Instance();
    if (!save) return;
    save->LevelName = std::string();
    save->LevelRewardAmount = 0;
    save->LevelSource.clear();
}

void GameManager::SwitchToLevel(std::function<void()> shownCallback) { Detach(SwitchToLevelAsync(std::move(shownCallback))); }

Platform::Task<void> GameManager::SwitchToLevelAsync(std::function<void()> shownCallback) {
    _levelTransitionBusy = true;
    // Holds the flag through the whole load, including when the load ends by cancellation: the
    // exception leaves this frame and the destructor lowers it.
    TransitionScope busy(*this, _levelTransitionBusy);
    SetDefaultLightEnabled(true);
    // What the previous level bought or changed is forgotten before the new scene loads, so that
    // objects of the new level do not meet leftovers. The order matters only against the load
    // below.
    if (auto* progress = _progressController.get()) progress->ClearLevelPurchasedObjects();
    _decorObjectsController.ClearSortedObjects();
    _decorObjectsController.ClearLevelChangedObjects();
    _decorObjectsController.ClearLevelPurchasedObjects();
    ReleaseLevelObjects();
    const Platform::ObjectRef<GameManager> self(this);
    auto loading = TryLoadLevelAsync();
    const bool loaded = co_await std::move(loading);
    if (!self) co_return;
    // Must come before LoadMapScene, which ignores every call while the flag is up; the player
    // would otherwise stay behind the splash after a failed load.
    busy.Release();
    if (!loaded) {
        LoadMapScene(false);
        co_return;
    }
    HideSplashLater();
    // Reached only when the level loaded; after a failure the map is shown and the callback is not
    // called.
    if (shownCallback) shownCallback();
}

// Turns a failed load into false so that SwitchToLevelAsync and RestartLevelAsync can both fall
// back to the map. Cancellation is not a failure of the level and passes through as an exception,
// so no map load follows it.
Platform::Task<bool> GameManager::TryLoadLevelAsync() {
    const Platform::ObjectRef<GameManager> self(this);
    std::exception_ptr failure;
    try {
        auto loading = LoadLevelAsync(EngineCancellationTokenSource::GlobalToken());
        co_await std::move(loading);
    } catch (const Platform::OperationCanceledException&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // With the manager gone no member may be touched, not even for the log; the callers test their
    // own reference before they act on the result.
    if (!self || !failure) co_return !failure;
    // The player must not be left behind the splash. The level stays stamped, as when it is left
    // for the map, so that it can be tried again.
    Platform::Console::LogError("The level " + _currentLevel.Id() + " could not be loaded: " + Platform::ErrorMessage(failure));
    // A handle whose load failed is dropped, not unloaded. The next try then builds a new one,
    // LoadMapSceneAsync has nothing to unload, and a waiting level-up is not held back by it.
    _levelSceneHandle.reset();
    co_return false;
}

// Loads the scene of _currentLevel and sets it running. It expects the level to be stamped and
// _isLevelRunning to be false; errors go to TryLoadLevelAsync.
Platform::Task<void> GameManager::LoadLevelAsync(Platform::CancellationToken cancellationToken) {
    // Input stays off for the whole load and comes back only in RunLevel, so after a failed load
    // it is still off.
    Input().Player().Disable();
    auto* save = GameSaveData::Instance();
    if (!save || !save->LevelName || save->LevelName->empty())
        throw Platform::ArgumentException("GameSaveData.Instance.LevelName is null or empty");
    const Platform::ObjectRef<GameManager> self(this);
    // A handle can still be here when the start unloaded some other scene:
    // UnloadSceneOrLoadedLevel then leaves the level's handle alone, and the old level goes at
    // this point.
    if (_levelSceneHandle) {
        co_await UnloadLevelAsync(EngineCancellationTokenSource::GlobalToken());
        if (!self) co_return;
    }
    // The handle is bound to the level's id when it is made, so one for another level cannot be
    // reused; it is made only after the old one has been given up.
    if (!_levelSceneHandle) {
        auto& factory = HandleFactory();
        _levelSceneHandle = factory ? factory(_currentLevel.Id())
                                    : std::make_unique<AddressableSceneHandle>(_currentLevel.Id(), std::string());
    }
    auto* hud = GameHud();
    // Stays null when there is no HUD or it has no loading splash; the load then runs without a
    // progress sink.
    std::shared_ptr<Wendax::Assets::IOperationProgress> progress;
    // The splash lives as long as the HUD; the sink does not own it.
    if (hud && hud->LoadingSplash()) progress = std::shared_ptr<Wendax::Assets::IOperationProgress>(std::shared_ptr<void>(), hud->LoadingSplash());
    co_await _levelSceneHandle->LoadAsync(progress, AddressableHelper::DefaultInfinityPolicy(), cancellationToken);
    if (!self) co_return;
    // Only after LoadAsync has finished, so the player cannot act in a half-loaded scene.
    RunLevel();
}

Platform::Task<void> GameManager::UnloadLevelAsync(Platform::CancellationToken cancellationToken) {
    // The handle is moved into a local before the wait. A second call during the unload finds none
    // and cannot unload the scene twice, while the local keeps the handle alive until the unload
    // is done.
    if (auto handle = std::move(_levelSceneHandle)) co_await handle->UnloadAsync(nullptr, cancellationToken);
    ReleaseLevelObjects();
}

Platform::Task<void> GameManager::UnloadSceneOrLoadedLevel(Platform::Scene* unloadScene) {
    // The running level's own scene goes through its handle, which would otherwise still hold it.
    if (!unloadScene || unloadScene == CurrentLevelScene()) {
        co_await UnloadLevelAsync(EngineCancellationTokenSource::GlobalToken());
        co_return;
    }
    // A scene that is destroyed or no longer loaded needs no work. This road skips
    // ReleaseLevelObjects; when a level start follows, SwitchToLevelAsync makes that call.
    Platform::ObjectRef<Platform::Scene> scene(unloadScene);
    if (!scene || !scene->IsLoaded()) co_return;
    co_await Platform::SceneManager::UnloadSceneAsync(*scene);
}

// The libraries let go of their objects first, because the last step can only free assets that
// nothing uses any more. UnloadLevelAsync calls this after the scene is gone, for the same reason.
void GameManager::ReleaseLevelObjects() {
    if (auto* furniture = RedecorLibrary::Instance()) furniture->ReleaseObjects();
    if (auto* items = StuffLibrary::Instance()) items->ReleaseObjects();
    (void)Platform::Assets::AssetSystem::UnloadUnusedAssets();
}

void GameManager::RunLevel() {
    // The pause button is set even when the level already runs; only the steps below are limited
    // to the first call.
    if (auto* hud = GameHud()) hud->SetIsPauseButton(true, false);
    if (_isLevelRunning) return;
    _isLevelRunning = true;
    Input().Player().Enable();
}

void GameManager::StopLevel(bool /*isWin*/, std::int32_t /*stars*/, std::int32_t /*spentBudget*/) {
    // Makes repeated stops harmless: a level not running is left as it is, and its input is not
    // touched.
    if (!_isLevelRunning) return;
    _isLevelRunning = false;
    Input().Player().Disable();
}

Platform::Task<bool> GameManager::IsLevelReachable(const LevelSettings& level) {
    auto* service = Wendax::Assets::AddressableService::Instance();
    // Without the asset service, or for a level with no id, the answer is false and no query is
    // made. Nothing is loaded or started by asking.
    if (!service || level.Id().empty()) co_return false;
    co_return co_await service->IsReachableAsync(level.Id());
}

// --- completing and leaving ---

void GameManager::CompleteLevel(std::shared_ptr<Platform::Sprite> photoBefore, std::shared_ptr<Platform::Sprite> photoAfter,
                                std::int32_t /*spentBudget*/, float progress, std::int32_t qualityStars, std::int32_t /*xp*/,
                                const LevelCurrencyReward& currencyReward, bool showResult, bool showPutUpOnAuction,
                                bool isLinearLevel, const std::map<Currency, std::int32_t>& earnedCurrency) {
    // The level is emptied at the end of a completion, so a second call for the same level stops
    // here and gives no stars, mission goal or reward twice.
    if (_currentLevel.Id().empty()) {
        Platform::Console::Log("GameManager: a level completed with no current level; nothing to do.");
        return;
    }
    const LevelSettings level = _currentLevel;
    auto* save = GameSaveData::Instance();
    auto* settings = GameSettings::NullableInstance();
    auto* progressController = _progressController.get();
    if (progressController) {
        // Stars are added and the level-up is settled before GetUIXpDiff is read further down, so
        // the result screen's XP includes this level.
        progressController->ChangeProgress(ProgressSourceType::Stars, qualityStars, false);
        progressController->LevelUpIfNeeded();
    }
    // Only the Default type counts towards CompleteLevel goals; a level of any other type is
    // reported under CompleteSortingLevel.
    if (auto* missions = GameFlowLinks::Missions())
        missions->CompleteMissionGoal(level.Type() == LevelType::Default ? MissionType::CompleteLevel : MissionType::CompleteSortingLevel,
                                      level.Id(), 1);
    if (save) {
        // Only a linear level enters the list of completed levels, but the saved state of the
        // level in play is cleared for both kinds.
        if (isLinearLevel) save->SaveCompletedLevel(level.Id(), level.Type());
        save->ClearLevelSave(level.Type());
    }
    // Stays null when settings or save are absent or the rewards cannot be read. The completion
    // goes on regardless, and the result screen then gets an empty reward.
    const RewardSettings* reward = nullptr;
    if (settings && save) {
        try {
            // LevelNumber is still that of the level just played; MoveToNextLevel raises it later,
            // so this lookup must stay above both branches.
            reward = settings->LevelRewardsSettings().GetLevelReward(save->LevelNumber);
        } catch (const Platform::InvalidOperationException& error) {
            Platform::Console::LogError(std::string("The level rewards cannot be read: ") + error.what());
        }
    }
    const std::int32_t xpDiff = progressController ? progressController->GetUIXpDiff() : 0;
    StopLevel();
    if (save)
        Platform::Console::Log("Level completed: " + level.Id() + ", " + std::to_string(save->CompletedLevelsCount) +
                               " level(s) completed");
    if (showResult) {
        // The photos are moved out here and cannot be used after this line. The reward is copied,
        // so the screen's data does not point into the settings.
        ResultSettings result{std::move(photoBefore), std::move(photoAfter), qualityStars, progress, xpDiff,
                              reward ? std::optional<RewardSettings>(*reward) : std::nullopt, currencyReward, earnedCurrency};
        ShowResultScreen(result, isLinearLevel);
        if (auto* ads = Wendax::AdsService::Instance()) ads->ShowInterstitial("ad_interstitial_level_finish", {});
    } else {
        // The plain currency reward belongs to levels that end without a result screen and are not
        // put up on auction.
        if (!showPutUpOnAuction && settings && save) {
            try {
                const auto& plain = settings->LevelRewardsSettings().GetLevelCurrencyReward(std::string());
                const auto currency = plain.reward.currency;
                // The save is changed first because the HUD reads the new total back from it: with
                // 100 in the save and a reward of 20, the counter is set to 120.
                save->ChangeCurrency(currency, plain.reward.value, "result_reward");
                if (auto* hud = GameHud())
                    hud->SetCurrency(currency, save->GetCurrency(currency), GameHudManager::CurrencyFxDuration);
            } catch (const Platform::InvalidOperationException& error) {
                Platform::Console::LogError(std::string("The level's currency reward cannot be given: ") + error.what());
            }
            if (progressController) progressController->SyncUIXp();
        }
        // The stamp is cleared before the map load, so when the map closes its callback finds no
        // current level and does not load the finished one again.
        MoveToNextLevel(isLinearLevel);
        LoadMapScene(true);
        // A level ended without its result screen (the tutorial's) counts for cloud saving too.
        if (save) CloudSavesHelper::TryEnableAfterLevelCompleted(save->LevelNumber - 1);
    }
    // Handlers of LevelCompleted see no current level; one that needs the id cannot read it from
    // the manager.
    _currentLevel = LevelSettings();
    LevelCompleted.Raise();
    if (auto* bundles = BundlesLibrary::Instance(); bundles && Wendax::Assets::AddressableService::Instance())
        bundles->StartDownloadingBundlesIfNeeded(EngineCancellationTokenSource::GlobalToken());
}

void GameManager::ShowResultScreen(const ResultSettings& resultSettings, bool incrementLevelNumber) {
    auto* save = GameSaveData::Instance();
    auto* settings = GameSettings::NullableInstance();
    ResultScreenInput input;
    input.Reward = resultSettings.reward;
    input.CurrencyReward = resultSettings.currencyReward;
    input.Progress = resultSettings.progress;
    input.LevelViewBefore = resultSettings.photoBefore;
    input.LevelViewAfter = resultSettings.photoAfter;
    input.QualityStars = resultSettings.qualityStars;
    input.EarnedCurrency = resultSettings.earnedCurrency;
    input.RewardXp = static_cast<float>(resultSettings.xp);
    // Judged on the number of the level just played: MoveToNextLevel below moves it on.
    input.AllowToShowRateApp = save && settings && save->LevelNumber >= settings->ShowRateAppAfterLevel();
    // What follows the result: back to the map, then the update check and the cloud saving check.
    // It is kept in a variable because it runs either when the screen closes or, with no screen,
    // directly below.
    auto onClosed = [this] {
        LoadMapScene(false);
        Wendax::GameVersionService::Instance().ClaimGameUpdateIfRequired();
        // LevelNumber has already moved on: the threshold is tested with the level just completed.
        if (auto* player = GameSaveData::Instance()) CloudSavesHelper::TryEnableAfterLevelCompleted(player->LevelNumber - 1);
    };
    if (auto* result = GameFlowLinks::Result())
        result->Open(std::move(input), onClosed);
    else
        GameFlowLinks::LogMissing("result screen", "the result");
    // Done right after the screen is opened and not when it closes, so the finished level is
    // already off the save if the game is shut down while the result is showing. With no screen,
    // onClosed runs after this line and finds the same state.
    MoveToNextLevel(incrementLevelNumber);
    if (!GameFlowLinks::Result()) onClosed();
}

void GameManager::MoveToNextLevel(bool incrementLevelNumber) {
    if (auto* save = GameSaveData::Instance()) {
        // Must precede ClearCurrentLevel and the new number, while the save still describes the
        // level just left. For a linear level 4 the number becomes 5; for any other it stays, so
        // the linear row is not skipped ahead.
        save->ClearLevelSave(save->LevelType);
        if (incrementLevelNumber) ++save->LevelNumber;
    }
    ClearCurrentLevel();
}

void GameManager::CompleteLiveOpsLevel(LiveOpsEventPtr liveOpsEvent, std::shared_ptr<const RoomDesign> design,
                                       std::shared_ptr<Platform::Sprite> /*photoBefore*/, std::shared_ptr<Platform::Sprite> photoAfter) {
    if (_currentLevel.Id().empty()) {
        Platform::Console::Log("GameManager: a contest room completed with no current level; nothing to do.");
        return;
    }
    // A contest room ends without stars, mission goals or a new LevelNumber; its result screen has
    // the single stage SubmitJob.
    StopLevel();
    ResultScreenInput input;
    input.CloseWithTransition = true;
    input.LiveOpsEvent = std::move(liveOpsEvent);
    input.LiveOpsRoomDesign = std::move(design);
    input.AvailableStages = {ResultScreenStageType::SubmitJob};
    input.LevelViewAfter = std::move(photoAfter);
    if (auto* result = GameFlowLinks::Result()) {
        // The map is loaded when the screen closes, or at once in the branch below when there is
        // no screen, so the player is not left in a stopped room.
        result->Open(std::move(input), [this] { LoadMapScene(false); });
    } else {
        GameFlowLinks::LogMissing("result screen", "the contest result");
        LoadMapScene(false);
    }
}

void GameManager::ShowLevelUpScreen() {
    // A level-up asked for again while one waits is shown by it: its XP is taken when it opens.
    if (_levelUpWaiting) return;
    Detach(ShowLevelUpScreenAsync());
}

Platform::Task<void> GameManager::ShowLevelUpScreenAsync() {
    const Platform::ObjectRef<GameManager> self(this);
    // Says whether a level-up may open: no level running or loaded, no transition, no scheduled
    // action and no visible tutorial. It also answers true when the manager is gone, which ends
    // the wait so that the check after it can leave.
    const auto free = [self] {
        auto* game = self.Get();
        auto* actions = GameFlowLinks::Actions();
        auto* tutorials = GameFlowLinks::Tutorials();
        // A level scene still loaded is a level's result screen on the way back to the map.
        return !game || (!game->_isLevelRunning && !game->_levelTransitionBusy && !game->_levelSceneHandle &&
                         !(actions && actions->IsActionActive()) && !(tutorials && tutorials->SomeTutorialIsVisible()));
    };
    if (!free()) {
        // Set only while waiting, so ShowLevelUpScreen starts no second wait that would open the
        // same screen twice.
        _levelUpWaiting = true;
        std::function<bool()> until = free;
        auto token = EngineCancellationTokenSource::GlobalToken();
        co_await Platform::WaitUntil(until, token);
        if (!self) co_return;
        _levelUpWaiting = false;
    }
    ResultScreenInput input;
    input.AvailableStages = {ResultScreenStageType::Progress};
    // Read after the wait, so XP earned in the meantime is included; without a progress controller
    // it is 0.
    input.RewardXp = static_cast<float>(_progressController ? _progressController->GetUIXpDiff() : 0);
    if (auto* result = GameFlowLinks::Result())
        result->Open(std::move(input), [] { HideSplashLater(); });
    else
        GameFlowLinks::LogMissing("result screen", "the level-up screen");
}

void GameManager::LoadMapScene(bool showTransition, std::function<void()> transitShownCallback,
                               std::function<void()> shownCallback, const std::string& focusMapHouseId) {
    // An ignored call runs neither callback. A caller that waits for one must look at the flag
    // first, as LoadOfficeSceneOrMapScene does.
    if (_levelTransitionBusy) {
        Platform::Console::Log("GameManager: a level start or map load is under way; the map load is ignored.");
        return;
    }
    Detach(LoadMapSceneAsync(showTransition, std::move(transitShownCallback), std::move(shownCallback), focusMapHouseId));
}

Platform::Task<void> GameManager::LoadMapSceneAsync(bool showTransition, std::function<void()> transitShownCallback,
                                                    std::function<void()> shownCallback, std::string focusMapHouseId) {
    const Platform::ObjectRef<GameManager> self(this);
    // Until the scope is handed to the map's callback, each early return below lowers the flag
    // through this local's destructor.
    TransitionScope busy(*this, _levelTransitionBusy);
    _isLevelRunning = false;
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    if (showTransition) co_await ShowTransition();
    if (!self) co_return;
    // Comes after the transition, when one is asked for, so the interface disappears behind the
    // cover.
    if (auto* hud = GameHud()) hud->HideAllUI();
    if (_levelSceneHandle) co_await UnloadLevelAsync(EngineCancellationTokenSource::GlobalToken());
    if (!self) co_return;
    // Called once the old level is unloaded and before the map opens, even when no transition was
    // shown.
    if (transitShownCallback) transitShownCallback();
    if (auto* hud = GameHud()) hud->SetIsPauseButton(false, false);
    // An empty house id means no focus at all, which is passed on as an empty optional.
    std::optional<MapFocus> focus;
    if (!focusMapHouseId.empty()) focus = MapFocus{focusMapHouseId};
    auto* map = GameFlowLinks::Map();
    if (!map) {
        GameFlowLinks::LogMissing("map screen", "the map");
        HideSplashLater();
        co_return;
    }
    // The flag stays up until the map is shown: a start from the map waits for it.
    auto scope = std::make_shared<TransitionScope>(std::move(busy));
    // The first callback runs when the map closes, the second when it is shown. The second owns
    // the busy scope, so the flag also falls if that callback is destroyed without having run.
    map->ShowCurrentMap(
        std::move(focus),
        [this] {
            if (_currentLevel.Id().empty()) {
                // Nothing to switch to: a completion or a launch onto the map left no level. The
                // splash the map closed behind goes.
                Platform::Console::Log("GameManager: the map closed with no current level; nothing to load.");
                HideSplashLater();
                return;
            }
            // A level left through ExitFromLevelToMap or one that failed to load is still stamped,
            // so closing the map loads it.
            SwitchToLevel();
        },
        [this, scope, shownCallback = std::move(shownCallback)] {
            // Lowered before anything else here, since a level start or map load asked for by the
            // callback would otherwise be ignored.
            scope->Release();
            if (shownCallback) shownCallback();
            if (auto* narrative = GameFlowLinks::Narrative()) narrative->AddNarrativeActionsIfNeeded();
            ShowVoteVariantsTutorial();
            ShowEnergyTutorialPopup();
            ShowAdsInformationPopup();
            StartLiveOpsTutorial();
            StartLiveopsCheckResultsTutorial();
            HideSplashLater();
        });
}

void GameManager::RestartLevel() {
    if (_levelTransitionBusy) {
        Platform::Console::Log("GameManager: a level start or map load is under way; the restart is ignored.");
        return;
    }
    // The flag is tested before this call because RestartLevelAsync raises it without asking.
    Detach(RestartLevelAsync());
}

Platform::Task<void> GameManager::RestartLevelAsync() {
    const Platform::ObjectRef<GameManager> self(this);
    // Raised from the level's stop to the new scene's run: a level-up waiting for a free game
    // must not take the moment between the unload and the load.
    TransitionScope busy(*this, _levelTransitionBusy);
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    co_await ShowTransition();
    if (!self) co_return;
    if (auto* hud = GameHud()) hud->HideAllUI();
    // Also lowers _isLevelRunning, without which RunLevel would return early and leave the input
    // disabled after the reload.
    StopLevel();
    // Only the level's saved state goes. Its name and _currentLevel remain, and LoadLevelAsync
    // needs both to load the same scene again.
    if (auto* save = GameSaveData::Instance()) save->ClearLevelSave(save->LevelType);
    co_await UnloadLevelAsync(EngineCancellationTokenSource::GlobalToken());
    if (!self) co_return;
    auto loading = TryLoadLevelAsync();
    const bool loaded = co_await std::move(loading);
    if (!self) co_return;
    // As in SwitchToLevelAsync, the flag has to fall before LoadMapScene can do its work.
    busy.Release();
    if (!loaded) {
        LoadMapScene(false);
        co_return;
    }
    co_await HideTransition();
}

void GameManager::ExitFromLevelToMap() {
    if (_levelSceneHandle)
        if (auto* level = ILevelScene::Current()) level->OnExitLevelFromSettingScreen(false);
    if (auto* hud = GameHud()) hud->HideAllUI();
    // Nothing clears the level on this road: no completion is recorded and the stamp stays, so the
    // level can be taken up again from the map.
    LoadMapScene(true);
}

void GameManager::ShowStoreScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                                  std::optional<std::int32_t> sortingOrder, std::optional<float> plainDistance) {
    auto* store = GameFlowLinks::Store();
    if (!store) {
        GameFlowLinks::LogMissing("store screen", "the store");
        return;
    }
    // A store already open is left as it is, and the new source, sorting order and distance are
    // dropped.
    if (store->IsOpen()) return;
    store->TryOpenScreen({actionSource, actionInitiator, sortingOrder, plainDistance});
}

// --- what the map queues ---

namespace {

// Without a scheduler the request is logged by name and lost; it is not kept for later.
void Queue(IngameActionRequest action) {
    if (auto* actions = GameFlowLinks::Actions())
        actions->AddAction(std::move(action));
    else
        GameFlowLinks::LogMissing("action scheduler", action.Name.c_str());
}

std::int32_t CompletedMissions() {
    auto* missions = GameFlowLinks::Missions();
    return missions ? missions->CompletedMissionsCount() : 0;
}

}  // namespace

void GameManager::ShowVoteVariantsTutorial() {
    auto* contests = GameFlowLinks::Contests();
    auto* save = GameSaveData::Instance();
    if (!contests || !save) return;
    // The limit is inclusive: with VoteTutorialAfterLevel at 5, four completed missions are too
    // few and five are enough.
    if (CompletedMissions() >= contests->VoteTutorialAfterLevel() && save->Tutorials().ShowVoteVariantsTutorial &&
        contests->IsVoteEnabled())
        Queue({"VoteVariantsTutorialAction", 0, {}, {}});
}

void GameManager::ShowEnergyTutorialPopup() {
    // Filled in by IsEnergyTutorialEnabled and handed on as the action's number.
    std::int32_t minutes = 0;
    if (!IsEnergyTutorialEnabled(minutes)) return;
    Queue({"EnergyTutorialAction", minutes, {}, [] {
               if (auto* narrative = GameFlowLinks::Narrative()) narrative->AddNarrativeActionsIfNeeded();
           }});
}

void GameManager::ShowAdsInformationPopup() {
    auto* result = GameFlowLinks::Result();
    // The number of completed missions both decides whether the popup is due and travels with the
    // action.
    const auto level = CompletedMissions();
    if (result && result->IsAdsInformationPopupDue(level)) Queue({"AdsInformationTutorialAction", level, {}, {}});
}

void GameManager::StartLiveOpsTutorial() {
    auto* contests = GameFlowLinks::Contests();
    if (!contests || !contests->IsTutorialStage() || !contests->IsEnabledAndTimeToShow()) return;
    Wendax::Analytics::AnalyticsHelper::TrackTutorialStep("510_liveops_show");
    // The callback fetches the contests link anew instead of keeping the pointer from above,
    // because a queued action may run after that link has gone.
    Queue({"LiveOpsTutorialAction", 0, [] {
               if (auto* links = GameFlowLinks::Contests()) links->StartLiveOpsTutorial();
           }, {}});
}

void GameManager::StartLiveopsCheckResultsTutorial() {
    auto* contests = GameFlowLinks::Contests();
    auto* save = GameSaveData::Instance();
    if (!contests || !save || !save->Tutorials().ShowLiveOpsCheckResultsTutorial) return;
    // The slot itself is tested, not its number, so slot 0 counts as a result that is ready.
    if (auto slot = contests->GetFreeResultIsReadySlot()) Queue({"LiveOpsCheckResultsAction", *slot, {}, {}});
}

// --- small operations ---

void GameManager::TrackTutorialStep(std::int32_t levelIndex) {
    // The index is the count of completed levels, so a new player at 0 reports the first name.
    // With three names, indexes 0 to 2 are reported, and 3 or a negative one is silently skipped.
    constexpr auto count = static_cast<std::int32_t>(std::size(StartLevelAnalyticsEventNames));
    if (levelIndex < 0 || levelIndex >= count) return;
    Platform::Console::Log(std::string("Tutorial step ") + StartLevelAnalyticsEventNames[levelIndex]);
    Wendax::Analytics::AnalyticsHelper::TrackTutorialStep(StartLevelAnalyticsEventNames[levelIndex]);
}

// Keeps levels with the same id but different types apart in tracking: "room" becomes "room_vip",
// "room_sorting" or "room_event", and a type without its own case keeps the plain id.
std::string GameManager::GetLevelTrackingName(const LevelSettings& levelSettings) {
    switch (levelSettings.Type()) {
        case LevelType::Vip: return levelSettings.Id() + "_vip";
        case LevelType::Sorting: return levelSettings.Id() + "_sorting";
        case LevelType::SpecialEvent: return levelSettings.Id() + "_event";
        default: return levelSettings.Id();
    }
}

void GameManager::TeardownLevelFlow() {
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAllImmediate();
    // The list is fetched once before the loop, so the loop makes no new call to Screens() while
    // RemoveScreen is changing the layout.
    const auto screens = Wendax::UIScreenLayout::Screens();
    for (auto* screen : screens) Wendax::UIScreenLayout::RemoveScreen(*screen);
}

}  // namespace Game
