#pragma once
// Store offers with limits and lock timers. Until the store catalogue is built no offer has a
// timer, so a sync has no deadline to re-check.
#include "services/time/ITimedControllers.h"

namespace Game {

class IAPSettings;

/// Made by each build of the game layer over the store settings block "_iapSettings" (it has no
/// save sub-record of its own), which outlives it. Main thread.
class StoreOffersHandler final : public Wendax::ITimedController {
public:
    explicit StoreOffersHandler(const IAPSettings& settings) : _settings(settings) {}

    void Sync(bool interrupt) override;
    void Dispose() { _disposed = true; }
    bool IsDisposed() const { return _disposed; }

    const IAPSettings& Settings() const { return _settings; }

private:
    const IAPSettings& _settings;
    bool _disposed = false;
};

}  // namespace Game
