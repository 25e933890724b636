#pragma once
// Step objects and step records by kind.
#include "narrative/story/NarrativeActionStep.h"

namespace Game {

class NarrativeActionStepsFactory {
public:
    /// The step of the settings' kind over the record; null for a kind without a step (None or a
    /// value outside the kinds).
    static NarrativeActionStepPtr CreateStep(const NarrativeActionStepSettings& stepSettings, NarrativeActionStepDataPtr stepData);
    /// A new record of the kind's record class (kinds 6, 9, 10, 12), else a new base record.
    static NarrativeActionStepDataPtr CreateStepData(NarrativeActionStepType stepType);
};

}  // namespace Game
