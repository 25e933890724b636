#pragma once
// The economy's recycling: the recycling controller of the game layer's current build; its screen
// and its tutorials go to the recycling screen and the HUD's recycling button.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/IRecycling.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "recycling/RecyclingScreen.h"

namespace Game {

class RecyclingController;

/// Asks `current` at each call, so that the rewards, the story and the levels act on the build
/// that runs; its StateChanged is the attached controller's, raised again here, so that listeners
/// stay across rebuilds. Without a controller the queries answer none and the commands are
/// dropped (logged). Main thread.
class RecyclingLink final : public IRecycling {
public:
    explicit RecyclingLink(std::function<RecyclingController*()> current);

    /// The build's controller: its StateChanged, RecyclingResourceAdded, RecyclingResourcesLoaded
    /// and RecyclingResourceAddedFromWorld are raised here until the next Attach; a screen open over the previous one closes.
    void Attach(RecyclingController& controller);
    RecyclingController* Current() const { return _current ? _current() : nullptr; }
    Platform::Event<Currency, std::int32_t, Platform::Vector2>& ResourceAddedFromWorld() { return _resourceAddedFromWorld; }
    /// The attached controller's RecyclingResourceAdded and RecyclingResourcesLoaded, raised again.
    Platform::Event<Currency, std::int32_t>& ResourceAdded() { return _resourceAdded; }
    Platform::Event<const RecyclingObject&>& ResourcesLoaded() { return _resourcesLoaded; }

    void OpenRecyclingScreen(std::function<void()> closed) override;
    /// Opens the screen with the input unless one is open or opening (then `closed` is dropped);
    /// false then.
    bool OpenRecyclingScreen(const RecyclingScreenInput& input, std::function<void()> closed);

    std::int32_t CompletedOrdersCount() const override;
    std::int32_t CompletedPredefinedOrdersCount() const override;
    std::int32_t GetPredefinedRecyclingOrdersCount() const override;
    std::int32_t GetRecyclingObjectsCount(RecyclingObjectState state,
                                          const StateComparison& comparison = {}) const override;
    void UnlockRecyclingObject(const std::string& objectId) override;
    bool IsRecyclingAvailable() const override;
    const RecyclingObject* GetFirstOrDefaultUnlockedRecyclingObject() const override;
    const RecyclingObject* GetFirstOrDefaultRecyclingObject(RecyclingObjectState state) const override;
    const RecyclingObject* GetRecyclingObject(const std::string& objectId) const override;
    std::string GetRecyclingObjectId(const RecyclingObject& object) const override;
    std::vector<const RecyclingObject*> GetRecyclingObjects() const override;
    bool IsRecyclingUnlocked() const override;
    void ForcePrepareRecyclingObject(const std::string& objectId) override;

    void ShowOpenRecyclingScreenTutorial(std::function<void()> opened) override;
    void ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex,
                                  std::function<void(bool)> done) override;
    void ShowProcessingSkipTutorial(std::function<void(std::int32_t)> grant, std::function<void(bool)> done) override;
    void ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex,
                               std::function<void(bool)> done) override;
    void ForceCloseRecyclingScreen() override;

    std::int32_t GetAvailableRecyclingObjectsCount() const override;
    void AddRecyclingResource(Currency currency, std::int32_t diff, Platform::Vector2 screenPosition,
                              const std::string& placement) override;
    bool IsFreeGemRewardClaimed() const override;
    void SetFreeGemRewardClaimed() override;
    void TrackCollectedRecyclingResources(const std::map<Currency, std::int32_t>& collectedResources,
                                          const std::string& placement) override;

private:
    /// The current controller; null, logged with what was dropped, while there is none.
    RecyclingController* ForCommand(const std::string& dropped) const;

    bool Open(std::shared_ptr<const RecyclingScreenInput> input, std::function<void()> closed);

    std::function<RecyclingController*()> _current;
    /// A screen was asked for and has not loaded yet; shared with the request's callbacks.
    std::shared_ptr<bool> _opening = std::make_shared<bool>(false);
    Platform::Event<Currency, std::int32_t, Platform::Vector2> _resourceAddedFromWorld;
    Platform::Event<Currency, std::int32_t> _resourceAdded;
    Platform::Event<const RecyclingObject&> _resourcesLoaded;
    Platform::Subscription _stateChanged;
    Platform::Subscription _addedFromWorld;
    Platform::Subscription _added;
    Platform::Subscription _loaded;
};

}  // namespace Game
