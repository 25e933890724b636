#pragma once
// A narrative action on the in-game action queue: runs its steps one after another on the map,
// resuming from the first unfinished step when it keeps progress.
#include <cstdint>
#include <memory>
#include <string>

#include "narrative/actions/IngameAction.h"
#include "narrative/story/NarrativeActionStep.h"
#include "state/NarrativeData.h"
#include "state/NarrativeSettings.h"

namespace Game {

/// Runs only on the map. Equal to any narrative action of the same id. Main thread.
class NarrativeAction final : public IngameAction {
public:
    /// `actionData` is null when the action keeps no progress; with `validateCondition` the
    /// conditions are tested again when its turn comes.
    NarrativeAction(NarrativeActionSettings actionSettings, std::shared_ptr<NarrativeActionData> actionData, bool validateCondition);

    const std::string& Id() const { return _actionSettings.Id; }
    std::int32_t Priority() const override { return _actionSettings.Priority; }
    bool IsForceCompleteAvailable() const override { return _actionSettings.ForceCompleteAvailable; }
    void Execute() override;
    bool Equals(const IngameAction& other) const override;
    bool IsNarrativeAction() const override { return true; }
    std::string Name() const override { return "NarrativeAction " + _actionSettings.Id; }

    std::int32_t ActiveStepIndex() const { return _activeStepIndex; }
    /// The running step, or null.
    NarrativeActionStep* ActiveStep() const { return _activeStep.get(); }

private:
    std::int32_t StartIndex() const;
    void StartStep(std::int32_t index);
    void OnStepCompleted(NarrativeActionStep& step);

    NarrativeActionSettings _actionSettings;
    std::shared_ptr<NarrativeActionData> _actionData;
    bool _validateCondition;
    std::int32_t _activeStepIndex = 0;
    NarrativeActionStepPtr _activeStep;
    NarrativeActionStepPtr _finishedStep;
    Platform::Subscription _stepCompleted;
};

}  // namespace Game
