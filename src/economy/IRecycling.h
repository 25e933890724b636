#pragma once
// What the economy asks of recycling.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "state/Currency.h"
#include "state/RecyclingObject.h"

namespace Game {

/// The recycling controller of the game layer. Main thread.
class IRecycling {
public:
    /// comparison(asked state, object state).
    using StateComparison = std::function<bool(RecyclingObjectState, RecyclingObjectState)>;

    virtual ~IRecycling() = default;
    virtual std::int32_t CompletedOrdersCount() const = 0;
    /// max(0, the saved predefined order number - the objects holding a predefined order).
    virtual std::int32_t CompletedPredefinedOrdersCount() const = 0;
    virtual std::int32_t GetPredefinedRecyclingOrdersCount() const = 0;
    /// Objects whose state satisfies comparison(state, object state), or equals `state` without one.
    virtual std::int32_t GetRecyclingObjectsCount(RecyclingObjectState state, const StateComparison& comparison = {}) const = 0;
    /// A locked object goes to Loading with its first order; an unknown id or an object unlocked
    /// already changes nothing.
    virtual void UnlockRecyclingObject(const std::string& objectId) = 0;
    /// Recycling can be used now (unlocked, and the server clock synchronised or the tutorial
    /// order running); none by default.
    virtual bool IsRecyclingAvailable() const { return false; }
    /// Opens the recycling screen without input; `closed` when it has closed. Without a screen
    /// `closed` runs at once.
    virtual void OpenRecyclingScreen(std::function<void()> closed) {
        if (closed) closed();
    }

    // The recycling objects: the records of the save, in their order. A pointer stays valid while
    // the game layer that answered it stands (a rebuild replaces the records).
    /// The first object neither None nor Locked, or null.
    virtual const RecyclingObject* GetFirstOrDefaultUnlockedRecyclingObject() const { return nullptr; }
    /// The first object in `state`, or null.
    virtual const RecyclingObject* GetFirstOrDefaultRecyclingObject(RecyclingObjectState) const { return nullptr; }
    /// The object of the id, or null.
    virtual const RecyclingObject* GetRecyclingObject(const std::string&) const { return nullptr; }
    /// The id of one of the objects; empty for a record that is none of them.
    virtual std::string GetRecyclingObjectId(const RecyclingObject&) const { return {}; }
    /// Every object.
    virtual std::vector<const RecyclingObject*> GetRecyclingObjects() const { return {}; }
    /// Some object is not Locked.
    virtual bool IsRecyclingUnlocked() const { return false; }
    /// Gives the object a new order; an unknown id does nothing.
    virtual void ForcePrepareRecyclingObject(const std::string&) {}

    // The recycling screen's tutorial parts. Each `done` reports true once the player did the
    // highlighted action, false at once when the screen is not open or the target is not in the
    // needed state. The callbacks run on the main thread, at most once each.
    /// Highlights the HUD's recycling button; `opened` when the player opens the screen.
    virtual void ShowOpenRecyclingScreenTutorial(std::function<void()> /*opened*/) {}
    virtual void ShowLoadResourceTutorial(std::int32_t /*objectIndex*/, std::int32_t /*slotIndex*/, std::function<void(bool)> done) {
        if (done) done(false);
    }
    /// `grant(skipPrice)` runs before the skip is highlighted, so that the player can pay it.
    virtual void ShowProcessingSkipTutorial(std::function<void(std::int32_t)> /*grant*/, std::function<void(bool)> done) {
        if (done) done(false);
    }
    virtual void ShowClaimToolTutorial(std::int32_t /*objectIndex*/, std::int32_t /*slotIndex*/, std::function<void(bool)> done) {
        if (done) done(false);
    }
    virtual void ForceCloseRecyclingScreen() {}

    /// The recycling objects the player's progress makes available (what a level's old
    /// furniture drops is sized by it); 0 without recycling levels.
    virtual std::int32_t GetAvailableRecyclingObjectsCount() const = 0;
    /// Adds `diff` of a resource with the analytics placement; the HUD flies it from the screen point.
    virtual void AddRecyclingResource(Currency currency, std::int32_t diff, Platform::Vector2 screenPosition,
                                      const std::string& placement) = 0;
    /// The one-time free gem of recycling was given; setting it always stores true.
    virtual bool IsFreeGemRewardClaimed() const = 0;
    virtual void SetFreeGemRewardClaimed() = 0;
    /// Reports each recyclable resource of the map with the player's holding and the amount collected.
    virtual void TrackCollectedRecyclingResources(const std::map<Currency, std::int32_t>& collectedResources,
                                                  const std::string& placement) = 0;

    /// Raised with a recycling object's id and its new state whenever its state changes.
    Platform::Event<const std::string&, RecyclingObjectState>& StateChanged() { return _stateChanged; }

protected:
    void RaiseStateChanged(const std::string& objectId, RecyclingObjectState state) { _stateChanged.Raise(objectId, state); }

private:
    Platform::Event<const std::string&, RecyclingObjectState> _stateChanged;
};

}  // namespace Game
