#pragma once
// Recycling orders. Until recycling is built there are no recycling objects or orders, unlocking
// changes nothing and a sync has no deadline to re-check; what levels ask of it (the available
// objects, resources collected in a level, the free gem, their report) is answered.
#include "economy/IRecycling.h"
#include "services/time/ITimedControllers.h"

namespace Game {

class RecyclingData;
class RecyclingSettings;

/// The economy's view is made without a record before the game layer exists; each build of the
/// layer makes one over the save's "RecyclingData" record and the "_recyclingSettings" block.
/// Main thread.
class RecyclingController final : public IRecycling, public Wendax::ITimedController {
public:
    RecyclingController() = default;
    RecyclingController(RecyclingData& data, const RecyclingSettings& settings) : _data(&data), _settings(&settings) {}

    std::int32_t CompletedOrdersCount() const override;
    std::int32_t CompletedPredefinedOrdersCount() const override;
    std::int32_t GetPredefinedRecyclingOrdersCount() const override;
    std::int32_t GetRecyclingObjectsCount(RecyclingObjectState, const StateComparison&) const override;
    void UnlockRecyclingObject(const std::string&) override;
    /// 0 without levels; else, with c the completed missions, the objects of the first level
    /// before the last whose missions count is above c, else of the last.
    std::int32_t GetAvailableRecyclingObjectsCount() const override;
    /// Changes the player's holding, then raises ResourceAdded and ResourceAddedFromWorld.
    void AddRecyclingResource(Currency currency, std::int32_t diff, Platform::Vector2 screenPosition,
                              const std::string& placement) override;
    bool IsFreeGemRewardClaimed() const override;
    void SetFreeGemRewardClaimed() override;
    /// Resource-change analytics for each recyclable currency of the map.
    void TrackCollectedRecyclingResources(const std::map<Currency, std::int32_t>& collectedResources,
                                          const std::string& placement) override;
    /// The available objects for `completedMissions` over the settings' levels.
    static std::int32_t AvailableObjectsCount(const RecyclingSettings& settings, std::int32_t completedMissions);

    Platform::Event<Currency, std::int32_t>& ResourceAdded() { return _resourceAdded; }
    Platform::Event<Currency, std::int32_t, Platform::Vector2>& ResourceAddedFromWorld() { return _resourceAddedFromWorld; }

    /// With `interrupt`, cancels the pending delay and re-evaluates the orders' deadlines (none yet).
    void Sync(bool interrupt) override;
    void Dispose() { _disposed = true; }
    bool IsDisposed() const { return _disposed; }

    RecyclingData* Data() const { return _data; }
    const RecyclingSettings* Settings() const { return _settings; }

private:
    RecyclingData* _data = nullptr;
    const RecyclingSettings* _settings = nullptr;
    bool _disposed = false;
    Platform::Event<Currency, std::int32_t> _resourceAdded;
    Platform::Event<Currency, std::int32_t, Platform::Vector2> _resourceAddedFromWorld;
};

}  // namespace Game
