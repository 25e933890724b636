#pragma once
// Recycling orders over the save's "RecyclingData" and the hub's "_recyclingSettings": objects are
// unlocked, get their orders (the predefined stages first, then orders drawn from the random
// stage), take loaded resources, process against the clock, and hand out their tools one slot at
// a time; the last tool claimed starts the next order.
//
// Clocks: while the tutorial order runs (an object holds a predefined order and fewer than three
// predefined orders were prepared) recycling counts on the device's UTC clock and runs without a
// synchronised network clock; otherwise on the network-corrected clock, and only once it has
// synchronised. One pending pass of real time waits for the nearest end of processing.
//
// Sections: life and the timer, queries, commands.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/IRecycling.h"
#include "map/PendingDelay.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/data/DateTime.h"
#include "services/time/ITimedControllers.h"
#include "state/ResourceValue.h"

namespace Game {

class RecyclingData;
class RecyclingSettings;
struct RecyclingResourceSettings;

/// Built by the game controller with each build of the game layer and disposed with it; the data
/// and settings outlive it. Main thread.
class RecyclingController final : public IRecycling, public Wendax::ITimedController {
public:
    /// Predefined orders below this number are the tutorial order.
    static constexpr std::int32_t TutorialOrdersCount = 3;
    /// The most of a resource a slot built from the player's holdings asks for.
    static constexpr std::int32_t PredefinedSlotMaxCount = 4;
    static constexpr const char* TutorialPlacement = "recycling_tutorial";

    /// Adds an object for each configured id the save lacks (Locked), finishes steps a previous run
    /// saved half-done, gives objects without an order one, runs a migration's unlock and syncs.
    RecyclingController(RecyclingData& data, const RecyclingSettings& settings);
    ~RecyclingController() override;
    RecyclingController(const RecyclingController&) = delete;
    RecyclingController& operator=(const RecyclingController&) = delete;

    // Life and the timer.
    /// No pass runs after it, and Sync does nothing.
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    /// With `interrupt` the pending pass is dropped. When recycling may run, objects whose
    /// processing has ended become ReadyToClaim and one pass waits for the nearest end; the one
    /// pending pass is replaced by each new one.
    void Sync(bool interrupt) override;
    bool HasPendingPass() const { return _delay.IsPending(); }

    Platform::Event<bool>& Synchronized() { return _synchronized; }
    Platform::Event<Currency, std::int32_t>& RecyclingResourceAdded() { return _resourceAdded; }
    Platform::Event<Currency, std::int32_t, Platform::Vector2>& RecyclingResourceAddedFromWorld() {
        return _resourceAddedFromWorld;
    }
    Platform::Event<const RecyclingObject&>& RecyclingResourcesLoaded() { return _resourcesLoaded; }

    // Queries.
    bool IsRecyclingUnlocked() const override;
    bool IsRecyclingAvailable() const override;
    /// Recycling may run now; the setter raises Synchronized when the value changes.
    bool IsSynced() const { return _isSynced; }
    void SetIsSynced(bool value);
    bool IsTutorialRecyclingOrder() const;
    /// The device's UTC clock during the tutorial order, else the network-corrected one.
    Platform::DateTime GetCurrentDateTime() const;
    bool IsAnyResourceReadyToClaim() const;
    /// Some loading slot that the player's holding (with what is loaded) can fill.
    bool IsAnyResourcesReadyToLoad() const;
    std::int32_t CompletedOrdersCount() const override;
    std::int32_t CompletedPredefinedOrdersCount() const override;
    std::int32_t ReadyToLoadPredefinedOrdersCount() const;
    std::int32_t GetPredefinedRecyclingOrdersCount() const override;
    std::int32_t GetRecyclingObjectsCount(RecyclingObjectState state,
                                          const StateComparison& comparison = {}) const override;
    const RecyclingObject* GetFirstOrDefaultRecyclingObject(RecyclingObjectState state) const override;
    const RecyclingObject* GetFirstOrDefaultUnlockedRecyclingObject() const override;
    const RecyclingObject* GetRecyclingObject(const std::string& objectId) const override;
    RecyclingObject* FindRecyclingObject(const std::string& objectId);
    std::string GetRecyclingObjectId(const RecyclingObject& object) const override;
    std::vector<const RecyclingObject*> GetRecyclingObjects() const override;
    /// 0 without levels; else, with c the completed missions, the objects of the first level
    /// before the last whose missions count is above c, else of the last.
    std::int32_t GetAvailableRecyclingObjectsCount() const override;
    static std::int32_t AvailableObjectsCount(const RecyclingSettings& settings, std::int32_t completedMissions);
    const std::vector<Currency>& GetAvailableResources() const;
    /// The small icon of the currency's first pile picture; empty when the library has none.
    static std::string GetResourceIcon(Currency currency);
    /// `count` missing units at the settings' unit price, rounded up.
    ResourceValue GetResourcePrice(Currency resourceType, std::int32_t count) const;
    /// Gems for skipping `seconds` of processing, rounded up; never below 0. None when the
    /// settings' seconds per gem are not positive: then there is no skip.
    std::optional<std::int32_t> GetSkipProcessingPrice(double seconds) const;
    /// Zero unless processing; negative once overdue.
    Platform::TimeSpan GetRemainingProcessingTime(const RecyclingObject& object) const;
    bool IsFreeGemRewardClaimed() const override;
    /// Stores true.
    void SetFreeGemRewardClaimed() override;

    // Commands.
    /// A Locked object goes to Loading with its first order (StateChanged); an unknown id or an
    /// object already unlocked changes nothing (logged).
    void UnlockRecyclingObject(const std::string& objectId) override;
    /// A new order for the object, without an event; an unknown id is logged.
    void ForcePrepareRecyclingObject(const std::string& objectId) override;
    /// The object's next order: the next predefined stage, else one drawn from the random stage
    /// (none without a random stage: the object stays None, logged). Raises no event.
    void PrepareRecyclingObject(RecyclingObject& object);
    /// Only while Loading: adds to the slot (the screen takes the resources from the player), raises
    /// RecyclingResourcesLoaded and starts processing once every slot is full.
    void LoadResources(RecyclingObject& object, std::int32_t slotIndex, std::int32_t resourceValue);
    /// Experience, the start time, StateChanged, its report and a new pass.
    void StartProcessing(RecyclingObject& object);
    /// Only while Processing: ReadyToClaim (reported first when skipped) and StateChanged; the
    /// pending pass stays.
    void RecyclingObjectProcessingCompleted(RecyclingObject& object, bool skipped);
    /// Only for a ready object's unclaimed slot: grants the tools and claims the slot; the last
    /// completes the order.
    void ClaimRecyclingObjectTool(RecyclingObject& object, std::int32_t slotIndex, Currency toolType,
                                  std::int32_t count, const std::string& placement);
    /// Counts the order, reports it, prepares the next and raises StateChanged.
    void CompleteOrder(RecyclingObject& object);
    /// Changes the player's holding, then raises RecyclingResourceAdded.
    void AddRecyclingResource(Currency currency, std::int32_t diff, const std::string& placement);
    /// The above, then RecyclingResourceAddedFromWorld, so that the HUD flies it from the point.
    void AddRecyclingResource(Currency currency, std::int32_t diff, Platform::Vector2 screenPosition,
                              const std::string& placement) override;
    /// Resource-change analytics for each recyclable currency of the map.
    void TrackCollectedRecyclingResources(const std::map<Currency, std::int32_t>& collectedResources,
                                          const std::string& placement) override;

    RecyclingData& Data() const { return _data; }
    const RecyclingSettings& Settings() const { return _settings; }

private:
    void InitializeRecyclingObjects();
    void UpdateRecyclingObjects();
    void ValidateRecyclingObjects();
    /// {currency, min(holding, 4)} of the holdings in a random order, topped up with granted slots.
    std::vector<RecyclingResourceSlotSettings> GetPredefinedRecyclingObjectSlots(std::int32_t slotsCount) const;
    /// What the player holds most of first, then the rest of the types; shuffled.
    std::vector<RecyclingResourceSlotSettings> GetRecyclingObjectSlots(
        std::int32_t slotsCount, const std::vector<RecyclingResourceSettings>& slotResources) const;
    bool PrepareGeneratedOrder(RecyclingObject& object);
    void NotifyStateChanged(const RecyclingObject& object);
    bool IsNetworkClockSynchronized() const;
    Platform::DateTime NetworkNow() const;
    /// The order report `report` with the amounts of `slots` by currency name and the object's id.
    void Report(void (*report)(const std::string&, const std::vector<std::pair<std::string, std::int32_t>>&,
                               std::int32_t),
                const RecyclingObject& object, const std::vector<RecyclingResourceSlotSettings>& slots,
                std::int32_t orderNumber) const;

    RecyclingData& _data;
    const RecyclingSettings& _settings;
    PendingDelay _delay;
    bool _isSynced = false;
    bool _disposed = false;
    Platform::Event<bool> _synchronized;
    Platform::Event<Currency, std::int32_t> _resourceAdded;
    Platform::Event<Currency, std::int32_t, Platform::Vector2> _resourceAddedFromWorld;
    Platform::Event<const RecyclingObject&> _resourcesLoaded;
};

}  // namespace Game
