/*
 * Keeps one recycling order and moves it through its states. LoadResources and ClaimTool change
 * the amounts and claims, then let UpdateState decide whether the current step is done.
 * UpdateState does not end Processing; ProcessingCompleted does.
 */
#include "state/RecyclingObject.h"

#include "framework/NumericExtensions.h"
#include "platform/data/Members.h"

namespace Game {

void RecyclingResourceSlotSettings::Describe(Platform::Members<RecyclingResourceSlotSettings>& m) {
    m.Field("resource", &RecyclingResourceSlotSettings::resource).Field("count", &RecyclingResourceSlotSettings::count);
}

void RecyclingObject::Reset(Platform::DateTime now) {
    State = RecyclingObjectState::None;
    IsPredefined = false;
    TargetResources.clear();
    LoadedResources.clear();
    Tools.clear();
    // Claims are indices into Tools, so both lists are emptied together; leftover indices would
    // count as claims on the next order's tools.
    ClaimedTools.clear();
    RecyclingDuration = 0;
    RecyclingStartTime = now;
}

// The amount is added whatever the state, so the caller must load only while the order is Loading.
void RecyclingObject::LoadResources(std::int32_t slotIndex, std::int32_t resourceValue) {
    if (slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < LoadedResources.size()) {
        auto& loaded = LoadedResources[static_cast<std::size_t>(slotIndex)];
        loaded.count = Tovik::NumericExtensions::SafePlus(loaded.count, resourceValue);
    }
    (void)UpdateState();
}

bool RecyclingObject::UpdateState() {
    switch (State) {
        // With tool amounts 2, 0 and 1, claims of slots 0 and 2 are enough.
        case RecyclingObjectState::ReadyToClaim:
            // A tool slot of amount 0 needs no claim.
            for (std::size_t i = 0; i < Tools.size(); ++i)
                if (Tools[i].count != 0 && !IsToolClaimed(static_cast<std::int32_t>(i))) return false;
            // The finished order's slots are still in place and normally full, so the next order
            // must be set up before another call, which would otherwise go straight to Processing.
            State = RecyclingObjectState::Loading;
            return true;
        case RecyclingObjectState::Loading:
            for (std::size_t i = 0; i < TargetResources.size(); ++i)
                if (IsSlotBelowTarget(i)) return false;
            State = RecyclingObjectState::Processing;
            return true;
        default:
            return false;
    }
}

void RecyclingObject::ClaimTool(std::int32_t slotIndex) {
    // The index is not compared with Tools, so the caller must pass an existing slot.
    if (ClaimedTools.Add(slotIndex)) (void)UpdateState();
}

bool RecyclingObject::IsSlotBelowTarget(std::size_t slot) const {
    if (slot >= TargetResources.size()) return false;
    // A save that lost loaded entries counts them as empty.
    const auto loaded = slot < LoadedResources.size() ? LoadedResources[slot].count : 0;
    // Loading past the target also counts as full: 12 of 10 gives false.
    return loaded < TargetResources[slot].count;
}

void RecyclingObject::Describe(Platform::Members<RecyclingObject>& m) {
    using R = RecyclingObject;
    m.Field("State", &R::State)
        .Field("IsPredefined", &R::IsPredefined)
        .Field("TargetResources", &R::TargetResources)
        .Field("LoadedResources", &R::LoadedResources)
        .Field("Tools", &R::Tools)
        .Field("ClaimedTools", &R::ClaimedTools)
        .Field("RecyclingDuration", &R::RecyclingDuration)
        .Field("RecyclingStartTime", &R::RecyclingStartTime);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RecyclingResourceSlotSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingObject);
