#pragma once
// What the game controller asks of the running level scene. The level's root component implements
// it and registers itself as the current level while its scene is loaded.
namespace Game {

class ILevelScene {
public:
    virtual ~ILevelScene() = default;

    /// The player left the level from the settings screen; `levelRestart` when it is reloaded.
    virtual void OnExitLevelFromSettingScreen(bool levelRestart) = 0;
    /// Completes the level as if its stage were done (the scripted player and the developer
    /// console use it); false when this level cannot.
    virtual bool TryCompleteOnDemand() { return false; }
    /// A house level (floors of rooms around one house stage).
    virtual bool IsHouseLevel() const { return false; }
    /// The contest room of a player who has finished no contest yet (the contests' tutorial).
    virtual bool IsTutorialLiveOpsLevel() const { return false; }

    /// The running level, or null outside a level. Main thread.
    static ILevelScene* Current() { return _current; }
    /// Called by the level when its root is created; a later level replaces an earlier one.
    static void SetCurrent(ILevelScene* level) { _current = level; }
    /// Called by the level when it is disabled; only the level that is current clears it.
    static void ClearCurrent(const ILevelScene* level) {
        if (_current == level) _current = nullptr;
    }

private:
    static inline ILevelScene* _current = nullptr;
};

}  // namespace Game
