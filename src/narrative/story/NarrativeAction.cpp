/*
 * Runs a narrative action as a chain: Execute picks the first step, StartStep creates it with its
 * progress record and subscribes to its completion, and OnStepCompleted starts the next or
 * completes the action. Step records sit in the shared action data at the same index as their
 * steps, which is how a later run knows where to resume. A step may complete inside its own Start,
 * so the chain can nest several steps deep in one call. The order of assignments in StartStep and
 * OnStepCompleted allows for that.
 */
#include "narrative/story/NarrativeAction.h"

#include <utility>

#include "economy/ConditionsHelper.h"
#include "narrative/story/NarrativeActionStepsFactory.h"
#include "platform/core/Console.h"

namespace Game {

NarrativeAction::NarrativeAction(NarrativeActionSettings actionSettings, std::shared_ptr<NarrativeActionData> actionData,
                                 bool validateCondition)
    : IngameAction(IngameLocationType::Map),
      _actionSettings(std::move(actionSettings)),
      _actionData(std::move(actionData)),
      _validateCondition(validateCondition) {}

// Another kind of action is never equal, and two narrative actions with one id are equal even when
// their settings or progress differ.
bool NarrativeAction::Equals(const IngameAction& other) const {
    const auto* narrative = dynamic_cast<const NarrativeAction*>(&other);
    return narrative && narrative->Id() == Id();
}

void NarrativeAction::Execute() {
    // Must come before StartStep, which indexes the step list without a check.
    if (_actionSettings.Steps.empty()) {
        Platform::Console::Log("Narrative action " + Id() + ": no steps; completed.");
        return SetCompleted();
    }
    // Conditions are tested once, before the first step, and not again between steps. Completing
    // here marks no step record as completed.
    if (_validateCondition && !ConditionsHelper::Instance().IsMatchConditions(_actionSettings.UnlockConditions)) {
        Platform::Console::Log("Narrative action " + Id() + ": its conditions no longer hold; completed without a step.");
        return SetCompleted();
    }
    const auto index = StartIndex();
    Platform::Console::Log("Narrative action " + Id() + " starts at step " + std::to_string(index));
    StartStep(index);
}

// Gives the first step whose record is absent, null or unfinished. With three steps and two
// completed records the result is 2; if the second of those is unfinished, it is 1. When all three
// are completed the result is 0, and the action plays again from the start.
std::int32_t NarrativeAction::StartIndex() const {
    if (!_actionData) return 0;
    const auto& records = _actionData->StepsData;
    const auto steps = _actionSettings.Steps.size();
    for (std::size_t i = 0; i < steps; ++i)
        if (i >= records.size() || !records[i] || !records[i]->IsCompleted) return static_cast<std::int32_t>(i);
    return 0;
}

void NarrativeAction::StartStep(std::int32_t index) {
    _activeStepIndex = index;
    const auto& settings = _actionSettings.Steps[static_cast<std::size_t>(index)];
    NarrativeActionStepDataPtr record;
    if (_actionData) {
        auto& records = _actionData->StepsData;
        const auto at = static_cast<std::size_t>(index);
        if (at < records.size() && records[at]) {
            record = records[at];
            // A stored record of another kind's class cannot keep this kind's progress.
            const auto fresh = NarrativeActionStepsFactory::CreateStepData(settings.StepType);
            // typeid on these references compares the classes of the actual objects, not the
            // common base class of the pointers.
            const auto& stored = *record;
            const auto& made = *fresh;
            if (typeid(stored) != typeid(made)) {
                Platform::Console::LogWarning("Narrative action " + Id() + ": the record of step " + std::to_string(index) +
                                              " is of another kind; it is replaced.");
                // Only the completed flag carries over; the rest of the old record's progress is
                // given up. The new record goes into the list as well as to the step, so that what
                // the step writes is what the data keeps.
                fresh->IsCompleted = record->IsCompleted;
                records[at] = record = fresh;
            }
        } else {
            // Appending lands exactly at `at`: StartIndex never returns more than the number of
            // records, and each later step follows one whose record was just ensured. With two
            // records, step 2 is appended as the third.
            record = NarrativeActionStepsFactory::CreateStepData(settings.StepType);
            if (at < records.size()) records[at] = record;
            else records.push_back(record);
        }
    }
    auto step = NarrativeActionStepsFactory::CreateStep(settings, record);
    // Ends the whole action, so the steps after the unknown one do not run either.
    if (!step) {
        Platform::Console::LogWarning("Narrative action " + Id() + ": step " + std::to_string(index) + " is of the unknown kind " +
                                      std::to_string(static_cast<std::int32_t>(settings.StepType)) + "; the action completes.");
        _activeStep.reset();
        return SetCompleted();
    }
    // The step is made active and subscribed before Start, because a step with nothing to do
    // completes inside Start and OnStepCompleted ignores any step that is not the active one. The
    // local pointer keeps the step alive until its Start returns.
    _activeStep = step;
    _stepCompleted = step->Completed().Subscribe([this](NarrativeActionStep& completed) { OnStepCompleted(completed); });
    Platform::Console::Log("Narrative action " + Id() + ": step " + std::to_string(index) + ", " + step->Name() + " starts");
    step->Start();
}

void NarrativeAction::OnStepCompleted(NarrativeActionStep& step) {
    if (&step != _activeStep.get()) return;
    Platform::Console::Log("Narrative action " + Id() + ": " + step.Name() + " completed");
    // Kept until the next step ends: the step may still be inside its own Complete.
    _finishedStep = std::move(_activeStep);
    // Released before StartStep, which stores the next step's subscription in the same field;
    // clearing it afterwards would cut the new step off.
    _stepCompleted = {};
    // After step 2 of three, `next` is 3, which is past the end, so the action completes.
    const auto next = _activeStepIndex + 1;
    if (static_cast<std::size_t>(next) < _actionSettings.Steps.size()) return StartStep(next);
    Platform::Console::Log("Narrative action " + Id() + " completed");
    SetCompleted();
}

}  // namespace Game
