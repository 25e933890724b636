#pragma once
// The root of a house level scene: its one stage is the house stage, its level save lives in the
// house's record of the player save, and it keeps the house panel's buttons with the input.
#include <memory>
#include <string>

#include "game/level/Level.h"
#include "map/houses/HomeRenovationStage.h"

namespace Game {

/// Scene component on the house scene's root; main thread.
class HomeLevel : public Level {
public:
    static constexpr float FarClipPlane = 170.0f;
    static constexpr float NearClipPlane = -100.0f;
    static constexpr float BackgroundZ = 169.0f;

    /// Scene setting: the house has no exterior variants to choose.
    bool _noOutfits = false;

    HomeRenovationStage* HomeStage() const { return _homeStage.Get(); }
    /// The first fault of the house's content below `root`, naming the house `scene` and the
    /// room: a room without a wall or floor surface, a lock in no room; empty when none.
    static std::string FindContentError(const Platform::GameObject& root, const std::string& scene);
    bool NoOutfits() const { return _noOutfits; }

    void CreateLevelBackground() override;
    /// Type House; the first house stage below the level, given the scene's house record, runs.
    /// A content fault is logged and the player goes back to the map, the house's save untouched.
    void InitStages() override;
    bool IsHouseLevel() const override { return true; }
    bool UseSelectorFrom3() const override { return false; }
    void OnLoaded() override;
    /// The house record's own level save (made when missing).
    LevelData* GetLevelSaveData() override;
    void CompleteLevelWithoutUI() override;
    void EnableUserInput() override;
    void DisableUserInput() override;
    std::string Screenshot_LevelBeforeRedecor() const override { return {}; }
    std::string Screenshot_LevelAfterRedecor() const override { return LevelSceneName(); }

private:
    void EnableHouseButtons(bool value) const;

    Platform::ObjectRef<HomeRenovationStage> _homeStage;
};

}  // namespace Game
