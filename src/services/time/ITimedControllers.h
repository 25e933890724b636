#pragma once
// What the game clock set-up needs of the game layer: its timed controllers, to re-check them.
namespace Wendax {

/// A timed feature (store offers, game events, recycling, house offers). Sync(true) cancels its
/// pending timer pass and runs a new pass now.
class ITimedController {
public:
    virtual ~ITimedController() = default;
    virtual void Sync(bool interrupt) = 0;
};

/// Implemented by the game manager; each controller is null until the game layer creates it.
class ITimedControllers {
public:
    virtual ~ITimedControllers() = default;
    virtual ITimedController* StoreOffersHandler() = 0;
    virtual ITimedController* GameEventsController() = 0;
    virtual ITimedController* RecyclingController() = 0;
    virtual ITimedController* HouseOffersController() = 0;
};

}  // namespace Wendax
