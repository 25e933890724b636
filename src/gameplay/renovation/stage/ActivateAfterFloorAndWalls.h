#pragma once
// Scene content that appears only once walls and floor are done: the stage puts it in the
// furniture phase.
#include "gameplay/renovation/stage/AbstractRenovationObject.h"

namespace Game {

/// Scene component; main thread. Visible while the generators run, hidden from the start of the
/// run until its phase opens; complete from the start.
class ActivateAfterFloorAndWalls : public AbstractRenovationObject {
public:
    void InitBeforeGeneration() override;
    void InitAfterGeneration() override;
    void OnRunRenovationStage() override;
    void Activate() override;
    bool IsCompleted() const override { return true; }
    bool NeedsUserConfirmation() const override { return false; }
    bool CanShowHint() const override { return false; }
    void ShowHint(bool /*autohint*/) override {}
    void AutoComplete(Platform::KeyCode /*key*/) override {}
    void MemorizeForReplay() override {}
    void PrepareForReplay() override {}
    std::function<bool()> Replay() override { return {}; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ActivateAfterFloorAndWalls>(*this); }
};

}  // namespace Game
