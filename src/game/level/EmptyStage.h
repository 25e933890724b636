#pragma once
// A stage with no content that completes when asked: the stage of the empty test level. With
// nothing to do, it is done as it runs: the level HUD shows its Complete button, whose press
// completes it.
#include <string>

#include "game/level/AbstractStage.h"

namespace Game {

/// Reports itself as a renovation stage, so a level finds it like any room. Main thread.
class EmptyStage : public AbstractStage {
public:
    static constexpr const char* Name = "empty";

    std::string StageName() const override { return Name; }
    StageKind Kind() const override { return StageKind::Renovation; }
    bool CanShowHint() const override { return false; }
    bool CanSkipStage() const override { return false; }
    float CalculateStageProgress() const override { return _completed ? 1.0f : 0.0f; }

    /// Completes the running stage through its level; nothing before it runs or after it completed.
    void CompleteNow();
    /// Any key completes it (the developer console's auto-complete).
    void ForDebugConsole_TryToAutoComplete(const std::string& key, bool almostComplete) override;
    bool IsRunning() const { return _running; }
    bool IsCompleted() const { return _completed; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<EmptyStage>(*this); }
    void OnAwakeStage() override {}
    void OnInitStageBeforeLoadFromSave() override {}
    void OnWasLoadedFromSave(bool /*isCurrentStage*/) override {}
    void OnRunStage() override;
    void OnCleanUpAfterComplete() override { _running = false; }

private:
    bool _running = false;
    bool _completed = false;
};

}  // namespace Game
