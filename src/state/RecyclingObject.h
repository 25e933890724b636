#pragma once
// The save of one recycling object (the values of the recycling sub-record's "RecyclingObjects")
// and the state machine of its order: Locked, then Loading (resources go into the order's slots),
// Processing (until start time + duration), ReadyToClaim (the tools wait), and Loading again with
// the next order once every tool is claimed. None only while an order is prepared. Elements the
// record does not declare pass through (see OpenRecord).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/RecordCodec.h"
#include "state/Currency.h"
#include "state/OpenRecord.h"
#include "state/OrderedSet.h"

namespace Game {

enum class RecyclingObjectState : std::int32_t {
    /// An order is being prepared.
    None = 0,
    Loading = 1,
    Processing = 2,
    ReadyToClaim = 3,
    Locked = 4,
};

/// One slot: a resource slot of an order (its target or what is loaded of it), a tool slot, or a
/// fixed slot of the settings. Elements "resource" and "count".
struct RecyclingResourceSlotSettings {
    Currency resource = Currency::None;
    std::int32_t count = 0;

    static void Describe(Platform::Members<RecyclingResourceSlotSettings>& m);
    friend bool operator==(const RecyclingResourceSlotSettings&, const RecyclingResourceSlotSettings&) = default;
};

/// Main thread; the controller drives it.
class RecyclingObject : public OpenRecord<RecyclingObject> {
public:
    RecyclingObjectState State = RecyclingObjectState::None;
    /// The current order comes from the predefined stages.
    bool IsPredefined = false;
    /// The order's slots with their target amounts, in slot order.
    std::vector<RecyclingResourceSlotSettings> TargetResources;
    /// One entry per target slot, same order and resource, with the amount loaded so far.
    std::vector<RecyclingResourceSlotSettings> LoadedResources;
    /// The tools the order gives, one per tool slot.
    std::vector<RecyclingResourceSlotSettings> Tools;
    /// Indices into Tools already claimed.
    OrderedSet<std::int32_t> ClaimedTools;
    /// Seconds of processing.
    std::int32_t RecyclingDuration = 0;
    /// UTC: when processing started.
    Platform::DateTime RecyclingStartTime;

    /// Empties the order (state None, no slots, no tools, duration 0); the start time becomes
    /// `now`, the network clock's time.
    void Reset(Platform::DateTime now);
    /// Adds to loaded slot `slotIndex` (not bounded by the target: the screen never loads more than
    /// is missing), then UpdateState. An index without a slot loads nothing.
    void LoadResources(std::int32_t slotIndex, std::int32_t resourceValue);
    /// Advances the state once the current step is done: ReadyToClaim to Loading when every tool
    /// slot of a non-zero amount is claimed, Loading to Processing when every slot is full (an
    /// order without slots at once). True when the state changed.
    bool UpdateState();
    /// Processing has ended (on time or skipped).
    void ProcessingCompleted() { State = RecyclingObjectState::ReadyToClaim; }
    /// Records the claimed tool slot; a slot claimed already changes nothing.
    void ClaimTool(std::int32_t slotIndex);

    bool IsToolClaimed(std::int32_t slotIndex) const { return ClaimedTools.Contains(slotIndex); }
    /// The loaded amount of target slot `slot` is below its target (false for a slot the order lacks).
    bool IsSlotBelowTarget(std::size_t slot) const;

    static void Describe(Platform::Members<RecyclingObject>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingResourceSlotSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::RecyclingObject);
