/*
 * Plays the recycling steps of the story. Some kinds do one thing and complete at once; the others
 * play a walkthrough on the recycling screen. A walkthrough is put together up front as one
 * routine that opens the screen, loads slots or claims tools, closes the screen and completes the
 * step. The object is looked up again when a stage is reached, so work already done by then is
 * passed over. A shared Part carries the screen's report from its callback to the waits that
 * follow.
 */
#include "narrative/story/RecyclingTutorialSteps.h"

#include <utility>

#include "economy/EconomyLinks.h"
#include "economy/IRecycling.h"
#include "game/GameFlowLinks.h"
#include "narrative/story/NarrativeEnvironment.h"
#include "narrative/tutorials/TutorialAnalytics.h"
#include "platform/core/Console.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

constexpr const char* Placement = "recycling_tutorial";

void SetRecyclingButtonVisible(bool visible, bool animated) {
    if (auto& set = NarrativeEnvironment::Current().SetRecyclingControlVisible) set(visible, animated);
}

}  // namespace

/// What a tutorial part of the screen reported.
struct RecyclingTutorialStep::Part {
    // Set once the screen was asked to show the part; a skipped part leaves it false, which later
    // waits use to drop their pause.
    bool ran = false;
    bool reported = false;
    bool result = false;

    // The callback holds the part by shared pointer, so a late report still has somewhere to write
    // after the routine has ended.
    std::function<void(bool)> Reporter(const PartPtr& self) {
        return [self](bool done) {
            self->reported = true;
            self->result = done;
        };
    }
    // Lets the wait for the report pass while ran and result stay false, so the pauses that depend
    // on them become 0.
    void Skip() { reported = true; }
};

RecyclingTutorialStep::RecyclingTutorialStep(const NarrativeActionStepSettings* stepSettings, NarrativeActionStepDataPtr data)
    : NarrativeActionStep(stepSettings, std::move(data)) {
    // This kind fixes its object at construction; the loading and claiming kinds choose theirs in
    // Start, when the object's state is known.
    if (Settings().StepType != NarrativeActionStepType::RecyclingTutorial) return;
    if (auto* recycling = Recycling())
        if (const auto* object = recycling->GetFirstOrDefaultUnlockedRecyclingObject())
            _objectId = recycling->GetRecyclingObjectId(*object);
}

bool RecyclingTutorialStep::IsRecyclingKind(NarrativeActionStepType type) {
    using T = NarrativeActionStepType;
    switch (type) {
        case T::PreRecyclingTutorial:
        case T::RecyclingTutorial:
        case T::UnlockRecyclingObject:
        case T::LoadRecyclingResources:
        case T::ClaimRecyclingTools:
        case T::NextRecyclingOrder: return true;
        default: return false;
    }
}

IRecycling* RecyclingTutorialStep::Recycling() { return EconomyLinks::Recycling(); }

const RecyclingObject* RecyclingTutorialStep::Object() const {
    auto* recycling = Recycling();
    return recycling && !_objectId.empty() ? recycling->GetRecyclingObject(_objectId) : nullptr;
}

// Wraps a deed so that it holds the step weakly: a stage left in a routine neither keeps the step
// alive nor touches it once it is gone.
std::function<void()> RecyclingTutorialStep::Alive(std::function<void(RecyclingTutorialStep&)> deed) {
    return [weak = weak_from_this(), deed = std::move(deed)] {
        if (auto self = weak.lock()) deed(static_cast<RecyclingTutorialStep&>(*self));
    };
}

// A case that breaks falls through to Complete at the end, also when there is no fitting object. A
// case that returns a walkthrough leaves completing to that routine's last stage, so a new
// walkthrough must return as well, or the step would complete while its screen is still opening.
void RecyclingTutorialStep::Start() {
    NarrativeActionStep::Start();
    auto* recycling = Recycling();
    if (!recycling) {
        Platform::Console::LogWarning("Narrative " + Name() + ": there is no recycling; the step completes.");
        return Complete();
    }
    using T = NarrativeActionStepType;
    const auto& id = Settings().StepObjectId;
    switch (Settings().StepType) {
        case T::PreRecyclingTutorial: SetRecyclingButtonVisible(false, false); break;
        case T::UnlockRecyclingObject:
            if (!recycling->IsRecyclingUnlocked()) recycling->UnlockRecyclingObject(id);
            break;
        case T::NextRecyclingOrder: recycling->ForcePrepareRecyclingObject(id); break;
        case T::RecyclingTutorial: {
            const auto* object = Object();
            if (!object || !object->IsPredefined) break;
            return RunOrderWalkthrough();
        }
        case T::LoadRecyclingResources: {
            const auto* object = recycling->GetFirstOrDefaultRecyclingObject(RecyclingObjectState::Loading);
            if (!object) break;
            _objectId = recycling->GetRecyclingObjectId(*object);
            return RunLoadingWalkthrough();
        }
        case T::ClaimRecyclingTools: {
            const auto* object = recycling->GetFirstOrDefaultUnlockedRecyclingObject();
            if (!object) break;
            _objectId = recycling->GetRecyclingObjectId(*object);
            return RunClaimingWalkthrough();
        }
        default: break;
    }
    Complete();
}

void RecyclingTutorialStep::TopUpTargetResources() const {
    const auto* object = Object();
    auto* save = NarrativeEnvironment::Current().GetSave();
    if (!object || !save) return;
    // Balances are raised, never lowered: for a slot that wants 5, a balance of 3 becomes 5 and a
    // balance of 8 stays.
    for (const auto& slot : object->TargetResources)
        if (save->GetCurrency(slot.resource) < slot.count) save->SetCurrency(slot.resource, slot.count, Placement);
}

NarrativeRoutine& RecyclingTutorialStep::OpenScreen(NarrativeRoutine& routine, const std::string& analyticsStep) {
    // The flag lives on the heap because the screen's callback and the wait condition both use it
    // after this method has returned.
    auto opened = std::make_shared<bool>(false);
    return routine
        .Do([opened, analyticsStep] {
            SetRecyclingButtonVisible(true, true);
            if (auto* recycling = Recycling()) recycling->ShowOpenRecyclingScreenTutorial([opened] { *opened = true; });
            if (!analyticsStep.empty()) TrackTutorialStep(analyticsStep);
        })
        .WaitUntil([opened] { return *opened; })
        .Wait(0.7);
}

// Adds three stages: show the slot's loading hint, wait for its report, then pause. The pause is
// given as a function because the result is unknown while the routine is being built; a slot
// already at its target, or a report of false, gives no pause.
NarrativeRoutine& RecyclingTutorialStep::LoadSlot(NarrativeRoutine& routine, std::int32_t slot, const std::string& analyticsStep,
                                                  double delayIfDone) {
    auto part = std::make_shared<Part>();
    return routine
        .Do(Alive([part, slot, analyticsStep](RecyclingTutorialStep& self) {
            const auto* object = self.Object();
            auto* recycling = Recycling();
            if (!object || !recycling || !object->IsSlotBelowTarget(static_cast<std::size_t>(slot))) return part->Skip();
            part->ran = true;
            recycling->ShowLoadResourceTutorial(0, slot, part->Reporter(part));
            TrackTutorialStep(analyticsStep);
        }))
        .WaitUntil([part] { return part->reported; })
        .Wait([part, delayIfDone] { return part->result ? delayIfDone : 0.0; });
}

// The caller supplies the part, since its own later pauses read what happened here. An already
// claimed tool, or an object that `wanted` turns down, counts as skipped.
NarrativeRoutine& RecyclingTutorialStep::ClaimTool(NarrativeRoutine& routine, std::int32_t slot, const std::string& analyticsStep,
                                                   std::function<bool(const RecyclingObject&)> wanted, const PartPtr& part) {
    return routine
        .Do(Alive([part, slot, analyticsStep, wanted = std::move(wanted)](RecyclingTutorialStep& self) {
            const auto* object = self.Object();
            auto* recycling = Recycling();
            if (!object || !recycling || object->IsToolClaimed(slot) || !wanted(*object)) return part->Skip();
            part->ran = true;
            recycling->ShowClaimToolTutorial(0, slot, part->Reporter(part));
            if (!analyticsStep.empty()) TrackTutorialStep(analyticsStep);
        }))
        .WaitUntil([part] { return part->reported; });
}

// Completing comes last, half a second after the screen is told to close, so what follows the step
// does not start on top of it.
NarrativeRoutine& RecyclingTutorialStep::CloseScreenAndComplete(NarrativeRoutine& routine) {
    return routine
        .Do([] {
            if (auto* recycling = Recycling()) recycling->ForceCloseRecyclingScreen();
        })
        .Wait(0.5)
        .Do(Alive([](RecyclingTutorialStep& self) { self.Complete(); }));
}

void RecyclingTutorialStep::RunOrderWalkthrough() {
    // Resources are topped up before the routine starts, so both slots can be filled when their
    // hints appear; an object past Loading needs none.
    if (const auto* object = Object(); object && object->State == RecyclingObjectState::Loading) TopUpTargetResources();
    NarrativeRoutine routine;
    OpenScreen(routine, "400_recycling_track_tap_2");
    LoadSlot(routine, 0, "410_recycling_first_slot_load_2", 0.7);
    // The longer pause applies if this load is reported done; the next stage then looks whether
    // the object has reached Processing.
    LoadSlot(routine, 1, "420_recycling_second_slot_load_2", 3.0);

    auto skip = std::make_shared<Part>();
    routine
        .Do(Alive([skip](RecyclingTutorialStep& self) {
            const auto* object = self.Object();
            auto* recycling = Recycling();
            if (!object || !recycling || object->State != RecyclingObjectState::Processing) return skip->Skip();
            skip->ran = true;
            recycling->ShowProcessingSkipTutorial(
                [weak = self.weak_from_this()](std::int32_t price) {
                    auto step = std::static_pointer_cast<RecyclingTutorialStep>(weak.lock());
                    if (!step) return;
                    auto& record = step->RecordOf<NarrativeActionRecyclingTutorialStepData>();
                    auto& environment = NarrativeEnvironment::Current();
                    auto* save = environment.GetSave();
                    // The gems for the skip are granted once per step record: the flag set below
                    // makes a repeated price report change nothing.
                    if (record.IsAchievedGemsForSkip || !save) return;
                    const auto balance = save->ChangeCurrency(Currency::Gems, price, Placement);
                    if (environment.ShowCounter) environment.ShowCounter(Currency::Gems, balance);
                    record.IsAchievedGemsForSkip = true;
                },
                [](bool) {});
            TrackTutorialStep("430_recycling_skip_timer_2");
        }))
        .WaitUntil([weak = weak_from_this(), skip] {
            auto step = std::static_pointer_cast<RecyclingTutorialStep>(weak.lock());
            if (!skip->ran || !step) return true;
            const auto* object = step->Object();
            return !object || object->State != RecyclingObjectState::Processing;
        })
        .Do([skip] {
            if (!skip->ran) return;
            if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
        })
        .Wait([skip] { return skip->ran ? 2.0 : 0.0; });

    auto second = std::make_shared<Part>();
    // Tool 1 is claimed before tool 0, and its 0.7 s pause applies only if the claim was reported
    // as done.
    ClaimTool(routine, 1, "440_recycling_get_tool_2", [](const RecyclingObject&) { return true; }, second)
        .Wait([second] { return second->result ? 0.7 : 0.0; });
    auto first = std::make_shared<Part>();
    // The closing pause needs just one of the two parts to have been shown: with tool 1 already
    // claimed and tool 0 shown, it is still 1.0 s; with both skipped it is 0.
    ClaimTool(routine, 0, "440_recycling_get_tool_2", [](const RecyclingObject&) { return true; }, first)
        .Wait([first, second] { return first->ran || second->ran ? 1.0 : 0.0; });
    CloseScreenAndComplete(routine);
    Run(std::move(routine));
}

void RecyclingTutorialStep::RunLoadingWalkthrough() {
    // No state check is needed here, as Start chose this object for being in Loading.
    TopUpTargetResources();
    NarrativeRoutine routine;
    OpenScreen(routine, "230_recycling_track_tap");
    LoadSlot(routine, 0, "240_recycling_first_slot_load", 0.7);
    LoadSlot(routine, 1, "250_recycling_second_slot_load", 0.0);
    CloseScreenAndComplete(routine);
    Run(std::move(routine));
}

void RecyclingTutorialStep::RunClaimingWalkthrough() {
    NarrativeRoutine routine;
    OpenScreen(routine, "");
    auto second = std::make_shared<Part>();
    // The second tool's part is for objects with at least two tools; with one tool it is skipped
    // without a pause and the routine goes on to tool 0. The empty name means no analytics step is
    // sent.
    ClaimTool(routine, 1, "", [](const RecyclingObject& object) { return object.Tools.size() >= 2; }, second)
        .Wait([second] { return second->result ? 0.7 : 0.0; });
    auto first = std::make_shared<Part>();
    ClaimTool(routine, 0, "290_recycling_get_tool", [](const RecyclingObject&) { return true; }, first)
        .Wait([first, second] { return first->ran || second->ran ? 1.0 : 0.0; });
    CloseScreenAndComplete(routine);
    Run(std::move(routine));
}

}  // namespace Game
