#pragma once
// Houses put up for sale by auction. Until houses are built no house is on sale and a sync has no
// deadline to re-check.
#include "services/time/ITimedControllers.h"

namespace Game {

class HouseOffersData;
class HouseOffersSettings;

/// Made by each build of the game layer over the save's "HouseOffersData" record and the
/// "_houseOffersSettings" block, which outlive it. Main thread.
class HouseOffersController final : public Wendax::ITimedController {
public:
    HouseOffersController(HouseOffersData& data, const HouseOffersSettings& settings) : _data(data), _settings(settings) {}

    void Sync(bool interrupt) override;
    void Dispose() { _disposed = true; }
    bool IsDisposed() const { return _disposed; }

    HouseOffersData& Data() const { return _data; }
    const HouseOffersSettings& Settings() const { return _settings; }

private:
    HouseOffersData& _data;
    const HouseOffersSettings& _settings;
    bool _disposed = false;
};

}  // namespace Game
