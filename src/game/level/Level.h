#pragma once
// The root of a level scene: finds the HUD and the scene's one stage, picks the background and
// music, restores the level save, runs the stage, counts play time, reports the level's life to
// analytics and hands the result of a completed stage to the game controller. Also the scene's
// access point (Current) for items, boxes, shelves and renovation objects.
//
// Sections: access, the level description, the stage, completion and exit, photos and emoji,
// virtual hooks, process-wide wiring.
#include <cstdint>
#include <memory>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "game/ILevelScene.h"
#include "game/camera/RoomBounds.h"
#include "game/camera/RoomCamera.h"
#include "game/input/InputLinks.h"
#include "game/input/UserInputController.h"
#include "game/level/AbstractStage.h"
#include "game/level/ILevelRenovationStage.h"
#include "game/level/IShelf.h"
#include "game/level/LevelHudPanels.h"
#include "game/level/LevelNeighbours.h"
#include "game/level/ShelfSearchIndex.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "state/LevelType.h"

namespace Platform {
class Texture2D;
}

namespace Game {

class LevelData;
class LevelUI;
class ISaveable;

/// Scene component on the level scene's root; main thread. The life: created (Current set) →
/// deferred creation (stage awoken) → deferred start (save loaded, stage running) → completion
/// or exit → disabled (Current cleared) when the scene unloads. User input stays disabled from
/// the completion routine's first step on. While the room-screenshot mode is on, none of it runs.
class Level : public Wendax::DeferredBehaviour,
              public IFindParrent,
              public ILevelScene,
              public ILevelUIHost,
              public IInputLevel {
public:
    static constexpr const char* UserOfficeSceneName = "office_gg_plan";
    static constexpr const char* LevelStartInterstitialPlacement = "ad_interstitial_level_start";
    static constexpr const char* RestartPlacement = "level_restart";

    ~Level() override;

    // --- access ---
    /// The running level, or null.
    static Level* Current() { return _current; }
    /// True while the saveable objects restore themselves.
    static bool LoadingFromSaveIsInProgress();

    // Scene settings.
    float CellSize = 0.25f;
    std::vector<std::string> _bgMusicPlaylist;
    std::int32_t _bgMusicLoopCount = 1;
    bool AllowHouseEdit = true;
    bool _copySaveToUserOffice = false;

    /// Seconds since the level object was created.
    float TimeSinceLevelStarted = 0.0f;

    // --- the level description ---
    const LevelSettings* GetLevelSettings() const { return _hasLevelSettings ? &_levelSettings : nullptr; }
    Game::LevelType LevelType() const { return _hasLevelSettings ? _levelSettings.Type() : Game::LevelType::Default; }
    /// The name of the level's scene.
    std::string LevelSceneName() const;
    bool IsLiveOpsLevel() const { return _hasLevelSettings && _levelSettings.IsLiveOps(); }
    /// A contest level while the player has completed no contest event yet.
    bool IsTutorialLiveOpsLevel() const override;
    /// The contest-room view of the level's contest event (empty without one).
    Wendax::Analytics::AnalyticsLiveopsEvent ContestEvent() const;
    bool IsLineLevel() const { return LevelType() == Game::LevelType::Default; }
    bool AllowRemoveStuffWithTapAndHold() const override { return IsHouseLevel() || IsLiveOpsLevel(); }
    /// The input controller on the level's object, or null.
    UserInputController* UserInput() const { return _userInput.Get(); }
    /// The level HUD; null when the scene has none and the template could not be made.
    ILevelUI* LevelUI() const;
    /// The level HUD when it is a LevelUI (its buttons, panels, badge and tutorial hands), else null.
    Game::LevelUI* Hud() const;
    /// Found below the level (inactive objects included) on first use, then kept.
    Game::RoomCamera* GetRoomCamera();
    RoomBounds* GetRoomBounds();
    Platform::Vector3 CameraDirection();
    Platform::Vector3 DirectionToCamera() { return -CameraDirection(); }
    /// The level save record in use; null before the load.
    LevelData* SaveData() const { return _saveData; }
    bool CanShowHint() const { return _currentStage && _currentStage->CanShowHint(); }
    bool CanSkipStage() const { return _currentStage && _currentStage->CanSkipStage(); }
    bool IsUserInputEnable() const { return _userInputEnabled; }

    // --- the stage ---
    AbstractStage* CurrentStage() const { return _currentStage; }
    /// The current stage when its run-time type is exactly T.
    template <class T>
    T* GetStage() const {
        return _currentStage && typeid(*_currentStage) == typeid(T) ? static_cast<T*>(_currentStage) : nullptr;
    }
    void UpdateLevelProgress(float progress, bool noAnimation);
    void ShowHint();
    void SkipStage();
    void ForDebugConsole_TryToAutoComplete(const std::string& key, bool almostComplete);
    /// The input's development shortcut: the key's number ("0" for Space) goes to the stage.
    void ForDebugConsole_TryToAutoComplete(Platform::KeyCode key, bool almostComplete) override;
    // What the level's input reads of it (IInputLevel).
    Game::RoomCamera* RoomCamera() const override { return const_cast<Level*>(this)->GetRoomCamera(); }
    ITapAndHoldIndicator* TapAndHoldIndicator() const override;
    /// The shelf index (see ShelfSearchIndex).
    IShelf* FindShelfByHash(int idHash) const override;
    ShelfSearchIndex& ShelfIndex() { return _shelfsSearchByHashIndex; }
    void RebuildObjectsSearchIndex();
    void AddShelfToSearchIndex(const std::string& id, IShelf& shelf);

    // --- completion and exit ---
    /// The stage reports completion: clean-up, then the completion routine with the result screen.
    void CompleteStage(AbstractStage& stage);
    void CompleteLevelAndShowHouseOnSale();
    LevelCurrencyReward CalculateLevelReward() const;
    std::int32_t CalculateLevelXp() const { return _currentStage ? _currentStage->CalculateStageXP() : 0; }
    std::int32_t GetLevelSpentBudget() const { return _currentStage ? _currentStage->GetStageSpentBudget() : 0; }
    /// Stars of a completed stage: the sorting stage's own count, else the whole part of
    /// progress × 3.
    static std::int32_t StarsFor(const AbstractStage* stage, float progress);
    /// Stage XP plus stars × the redecoration settings' XP per star (25 without settings).
    static std::int32_t ExperienceFor(std::int32_t stageXp, std::int32_t stars);
    /// The settings screen's exit or restart, and the game controller's exit to the map. A restart
    /// of a level that is not a house level takes back what the player earned in the stage.
    void OnExitLevelFromSettingScreen(bool levelRestart) override;
    /// Asks the stage to complete itself (its developer auto-complete); true when the level's
    /// completion started, or the stage's ending that leads to it (a renovation replay).
    bool TryCompleteOnDemand() override;

    // --- photos and emoji ---
    /// A happy emoji at a world point, floating towards the camera.
    void ShowEmoji(Platform::Vector3 position);
    /// Takes and keeps the room's before photo (zoomed to fit, then back to the default zoom) and
    /// stores it in the gallery under Screenshot_LevelBeforeRedecor.
    void SaveBeforeRedecorScreenshot(Platform::Vector3 cameraOffset);
    /// The gallery's before photo back into the room camera (none when there is no file).
    void LoadBeforeRedecorScreenshot();
    void MakeStuffVisibleOnCamera(const Platform::Transform& item);
    /// Switches the room camera's ambient occlusion; no camera or no effect: nothing changes.
    void SetSSAOEnabled(bool enabled);

    // --- virtual hooks ---
    virtual void PlayLevelBgMusic();
    virtual void CreateLevelBackground();
    virtual void InitStages();
    bool IsHouseLevel() const override { return false; }
    virtual bool UseSelectorFrom3() const { return IsLineLevel(); }
    virtual bool IsUserOfficeLevel() const { return false; }
    virtual void OnLoaded();
    virtual LevelData* GetSaveData(const ISaveable& saveable) const;
    virtual void LoadLevelFromSave();
    virtual LevelData* GetLevelSaveData();
    virtual void RunCurrentStage();
    virtual void CompleteLevelWithoutUI();
    virtual void EnableUserInput();
    virtual void DisableUserInput();
    virtual std::string Screenshot_LevelBeforeRedecor() const { return "last_level_before_redecor"; }
    virtual std::string Screenshot_LevelAfterRedecor() const { return "last_level_after_redecor"; }

    // --- what the level HUD reads of the level ---
    AbstractStage* HudStage() const override { return _currentStage; }
    std::int32_t HudMissionIndex() const override;
    Platform::Camera* HudRoomCamera() const override;

    // --- process-wide wiring ---
    static void SetHandlers(LevelHandlers handlers);
    static const LevelHandlers& Handlers();
    /// The game flow the composition root installs; null removes it. Without one no level is
    /// current and a completed level's result is logged as lost.
    static void SetGameFlow(std::shared_ptr<ILevelGameFlow> flow);
    static bool HasGameFlow();
    static ILevelGameFlow& GameFlow();

protected:
    /// For levels that choose their stage themselves (InitStages): the stage the level drives.
    void SetCurrentStage(AbstractStage* stage) { _currentStage = stage; }
    /// The level description's kind, once the description is known (DeferredAwake).
    void SetLevelType(Game::LevelType type) { _levelSettings.SetType(type); }
    /// At the level's start: a fresh room is photographed before any work, a resumed one gets
    /// that photo back; nothing for a level that keeps no before photo (houses).
    void KeepBeforeRedecorScreenshot(bool freshStart);
    void AwakeImmediate() override;
    void UpdateImmediate() override;
    void DeferredAwake() override;
    void DeferredStart() override;
    void DeferredOnDisable() override;

    /// A random background instantiated under the room camera; null when it cannot be made.
    Platform::GameObject* CreateRandomLevelBackground();
    /// The completion routine (see CompleteStage); `saveAfterPhoto` keeps the after photo in the
    /// gallery.
    void StartCompletion(bool showResult, bool showPutUpOnAuction, bool saveAfterPhoto);

private:
    bool IsScreenshotMode() const;
    Platform::Camera* RoomRealCamera();
    void ActivateRoomNodes();
    void FindLevelUI();
    /// A LevelUI (bridged) or another ILevelUI on `holder` (or below it).
    void TakeLevelUI(Platform::GameObject& holder, bool inChildren);
    void PrepareProgressDisplay();
    /// A contest room's renovation stage: task menu hidden, the finish-room callbacks (the HUD
    /// hides, then the stage completes) and its progress kept in the play record.
    void PrepareContestRoomStage();
    /// The room panel of a contest level, set up once the stage runs; null without one.
    IHouseRoomProgress* ContestRoomProgress() const;
    void FitCamera();
    void SetActionsLocation();
    void CompleteLevelRoutine(bool showResult, bool showPutUpOnAuction, bool saveAfterPhoto);
    void CompleteLiveOps(std::shared_ptr<Platform::Sprite> before, std::shared_ptr<Platform::Sprite> after);
    void TakeBackEarnedCurrency();
    std::map<Currency, std::int32_t> EarnedCurrencyInStage() const;

    // Analytics (none for house levels).
    void TrackLevelStarted();
    void TrackLevelCompleted(std::int32_t stars, std::int32_t spentBudget);
    void TrackLevelFailed();
    /// The contest-room-opened event of a contest level with a renovation stage, at the end of the load.
    void TrackLevelWasLoadedFromSave();
    void TrackLevelUserActivity();
    std::int32_t AnalyticsLevelNumber() const;
    Wendax::Analytics::AnalyticsHelper::NumberMap AnalyticsParameters(std::int32_t stars, std::int32_t spentBudget) const;

    static inline Level* _current = nullptr;

    AbstractStage* _currentStage = nullptr;
    LevelSettings _levelSettings;
    bool _hasLevelSettings = false;
    Platform::ObjectRef<Platform::Component> _levelUI;
    /// Drives a LevelUI HUD through ILevelUI.
    std::unique_ptr<ILevelUI> _levelUIBridge;
    Platform::ObjectRef<Game::RoomCamera> _roomCameraInternal;
    Platform::ObjectRef<RoomBounds> _roomBoundsInternal;
    LevelData* _saveData = nullptr;
    ShelfSearchIndex _shelfsSearchByHashIndex;
    bool _userInputEnabled = true;
    Platform::ObjectRef<UserInputController> _userInput;
    /// Withdraws the level from the input's current level and the room camera's input blocker.
    void ReleaseInput();
    bool _completing = false;
    Platform::Subscription _stageProgressSubscription;
};

}  // namespace Game
