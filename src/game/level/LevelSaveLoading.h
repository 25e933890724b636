#pragma once
// Which level record a level accepts, and the order in which its saveable objects restore
// themselves from it. Nothing here writes files.
#include <string>

namespace Platform {
class GameObject;
}

namespace Game {

class AbstractStage;
class LevelData;
class ShelfSearchIndex;

/// The level's loading steps, called by the level with its record, scene name, stage and root.
/// Main thread.
class LevelSaveLoading {
public:
    /// True only while saveable objects restore themselves: the states they are given come from
    /// the save, not from the player.
    static bool LoadingFromSaveIsInProgress() { return _loadingFromSaveIsInProgress; }

    /// The record names this scene exactly (case matters), and the stage accepts it.
    static bool IsValidSave(const LevelData& data, const std::string& levelSceneName, const AbstractStage& stage);

    /// Takes `data` into use: an invalid record is cleared and stamped with the scene name, a
    /// non-finite or negative play time becomes 0; then the stage generates or rebuilds its
    /// content, the index is built, and every saveable object below `levelRoot` (inactive ones
    /// too) loads in ascending priority, each group finishing (AfterEverythingIsLoadedFromSave)
    /// and the index being rebuilt before the next group loads. Ends with the stage's
    /// OnWasLoadedFromSave(true). The loading flag is cleared also when a step throws; the
    /// error propagates.
    static void LoadLevelFromSave(LevelData& data, const std::string& levelSceneName, AbstractStage& stage,
                                  const Platform::GameObject& levelRoot, ShelfSearchIndex& index);

private:
    static inline bool _loadingFromSaveIsInProgress = false;
};

}  // namespace Game
