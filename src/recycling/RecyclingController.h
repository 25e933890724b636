#pragma once
// Recycling orders. Until recycling is built there are no recycling objects or orders, unlocking
// changes nothing and a sync has no deadline to re-check.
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
};

}  // namespace Game
