#pragma once
// The base of the one stage a level scene holds, and the order of the stage's life.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Game {

class Level;
class LevelData;

/// What a stage is, so the level can look for a renovation stage first, then a sorting stage.
enum class StageKind { Renovation, Sorting, HomeRenovation };

/// A level's stage. The level drives it once through awake, before-load, generate-or-load,
/// was-loaded, run and clean-up (the non-virtual calls, each forwarding to its On hook); a
/// composite stage drives its inner stages the same way. Main thread.
class AbstractStage : public Platform::Component {
public:
    Level* GetLevel() const { return _level; }

    void AwakeStage(Level* level);
    void InitStageBeforeLoadFromSave() { OnInitStageBeforeLoadFromSave(); }
    void GenerateOrLoadFromSaveStageContent() { OnGenerateOrLoadFromSaveStageContent(); }
    void WasLoadedFromSave(bool isCurrentStage) { OnWasLoadedFromSave(isCurrentStage); }
    void RunStage() { OnRunStage(); }
    void CleanUpAfterComplete() { OnCleanUpAfterComplete(); }
    void TutorialsShouldBeShown() {}

    /// True when no box of the sequence (pointers to objects with IsOpened) is opened.
    template <class Boxes>
    static bool AllBoxesAreClosed(const Boxes& boxes) {
        for (const auto* box : boxes)
            if (box->IsOpened()) return false;
        return true;
    }

    /// Every component of type T below the stage's object, inactive ones too when asked.
    template <class T>
    std::vector<T*> FindStageContent(bool includeInactive) const {
        return GetGameObject().template GetComponentsInChildren<T>(includeInactive);
    }

    /// "renovation", "sorting" or "home_renovation".
    virtual std::string StageName() const = 0;
    virtual StageKind Kind() const = 0;

    virtual float QualityPercent() const { return 100.0f; }
    /// 3 from the three-star quality up, 2 from the two-star quality up, else 1.
    virtual std::int32_t QualityStars() const;
    /// Deactivates the stage's object; the flag is not consulted.
    virtual void HideStageContent(bool stageWasCompleted);
    virtual void ShowStageContent();
    virtual void ForDebugConsole_TryToAutoComplete(const std::string& /*key*/, bool /*almostComplete*/) {}
    virtual bool CanShowHint() const = 0;
    virtual bool CanSkipStage() const = 0;
    /// Camera offset of the level's after photo.
    virtual Platform::Vector3 ScreenShotCameraOffset() const { return {}; }
    virtual void ShowHint() {}
    virtual void SkipStage() {}
    virtual float CalculateStageProgress() const { return 0.0f; }
    /// Experience of the stage itself; stars add more.
    virtual std::int32_t CalculateStageXP() const { return 0; }
    virtual std::int32_t GetStageSpentBudget() const { return 0; }
    virtual std::string GetAnalyticsTargets() const { return {}; }
    /// Whether a stored level save can be resumed by this stage.
    virtual bool IsValidSave(const LevelData& /*data*/) const { return true; }
    virtual std::int32_t CalculateReward() const { return 0; }
    /// The stage has asked for its completion, which follows once its own ending (a replay) ran.
    virtual bool CompletionPending() const { return false; }

protected:
    virtual void OnAwakeStage() = 0;
    virtual void OnInitStageBeforeLoadFromSave() = 0;
    /// Fresh record: decide and create the content, storing the draws; else rebuild it from the record.
    virtual void OnGenerateOrLoadFromSaveStageContent() {}
    /// After every saveable object loaded; the level passes true, a composite stage whether the
    /// inner stage is the one being played.
    virtual void OnWasLoadedFromSave(bool isCurrentStage) = 0;
    virtual void OnRunStage() = 0;
    /// Undoes what the run set up (subscriptions, input modes).
    virtual void OnCleanUpAfterComplete() = 0;

    Level* _level = nullptr;
};

}  // namespace Game
