#pragma once
// The six narrative steps of the recycling yard: hiding the HUD's recycling button, unlocking the
// first recycling object, preparing its next order, and the three walkthroughs of the recycling
// screen (the whole first order, its loading half and its tools half).
#include <memory>
#include <string>

#include "narrative/story/NarrativeActionStep.h"

namespace Game {

class IRecycling;
class RecyclingObject;

/// One of the kinds PreRecyclingTutorial, RecyclingTutorial, UnlockRecyclingObject,
/// LoadRecyclingResources, ClaimRecyclingTools and NextRecyclingOrder, over the economy's
/// recycling link; without the link every kind completes at once. Main thread.
class RecyclingTutorialStep final : public NarrativeActionStep {
public:
    /// The walkthrough of the first order takes the first unlocked object here.
    RecyclingTutorialStep(const NarrativeActionStepSettings* stepSettings, NarrativeActionStepDataPtr data);

    void Start() override;

    /// True for the six kinds.
    static bool IsRecyclingKind(NarrativeActionStepType type);

private:
    struct Part;
    using PartPtr = std::shared_ptr<Part>;

    void RunOrderWalkthrough();
    void RunLoadingWalkthrough();
    void RunClaimingWalkthrough();
    /// Raises each target resource of the object's order that the player holds less of to the slot's count.
    void TopUpTargetResources() const;
    /// Shows the HUD button and highlights it; the routine's next stage waits for the screen.
    NarrativeRoutine& OpenScreen(NarrativeRoutine& routine, const std::string& analyticsStep);
    /// A load-slot part: highlighted when the slot is below its target; then the wait for its
    /// report and `delayIfDone` seconds after a true one.
    NarrativeRoutine& LoadSlot(NarrativeRoutine& routine, std::int32_t slot, const std::string& analyticsStep, double delayIfDone);
    /// A claim-tool part, highlighted when the slot is unclaimed and `wanted` holds for the object;
    /// the routine's next stage waits for its report in `part`.
    NarrativeRoutine& ClaimTool(NarrativeRoutine& routine, std::int32_t slot, const std::string& analyticsStep,
                                std::function<bool(const RecyclingObject&)> wanted, const PartPtr& part);
    NarrativeRoutine& CloseScreenAndComplete(NarrativeRoutine& routine);
    /// Runs `deed` on the step while it lives.
    std::function<void()> Alive(std::function<void(RecyclingTutorialStep&)> deed);
    const RecyclingObject* Object() const;
    static IRecycling* Recycling();

    std::string _objectId;
};

}  // namespace Game
