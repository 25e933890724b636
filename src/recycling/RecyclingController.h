#pragma once
// Recycling orders. Until recycling is built the controller stands in with one recycling object,
// "recycling_1", whose first order is the predefined tutorial order (paper 4, plastic 6; the tools
// a saw and a hammer), kept in memory only; a sync has no deadline to re-check. A stand-in
// recycling screen takes the player's acts (open, load a slot, skip, claim a tool, close) and
// answers the screen's tutorial parts. What levels ask of it (the available objects, resources
// collected in a level, the free gem, their report) is answered. With its document registered
// the screen shows its view (`RecyclingScreenView`), whose buttons do the acts and whose elements
// the tutorial parts highlight.
#include "economy/IRecycling.h"
#include "platform/scene/ObjectRef.h"
#include "recycling/RecyclingScreenView.h"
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
    /// An open view is closed.
    ~RecyclingController() override;

    std::int32_t CompletedOrdersCount() const override;
    std::int32_t CompletedPredefinedOrdersCount() const override;
    std::int32_t GetPredefinedRecyclingOrdersCount() const override;
    static constexpr const char* TutorialObjectId = "recycling_1";
    /// Gems the stand-in's processing skip costs.
    static constexpr std::int32_t SkipPrice = 10;
    /// Seconds after a tutorial part's request before its shade shows and UI input is on.
    static constexpr float HighlightDelay = 0.1f;

    std::int32_t GetRecyclingObjectsCount(RecyclingObjectState state, const StateComparison& comparison) const override;
    /// The known object, while Locked, goes to Loading with the tutorial order.
    void UnlockRecyclingObject(const std::string& objectId) override;
    const RecyclingObjectInfo* GetFirstOrDefaultUnlockedRecyclingObject() const override;
    const RecyclingObjectInfo* GetFirstOrDefaultRecyclingObject(RecyclingObjectState state) const override;
    const RecyclingObjectInfo* GetRecyclingObject(const std::string& objectId) const override;
    bool IsRecyclingUnlocked() const override;
    /// A generated (not predefined) order of the same slots and tools, Loading.
    void ForcePrepareRecyclingObject(const std::string& objectId) override;
    /// The slots and tools every later prepared order has (the tutorial order's by default).
    void SetOrder(std::vector<RecyclingSlot> targets, std::vector<Currency> tools);

    /// `opened` runs when the screen opens (at once when it is open); the HUD's recycling button,
    /// when there is one, shows the lesson's shade and hand.
    void ShowOpenRecyclingScreenTutorial(std::function<void()> opened) override;
    void ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> done) override;
    void ShowProcessingSkipTutorial(std::function<void(std::int32_t)> grant, std::function<void(bool)> done) override;
    void ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> done) override;
    void ForceCloseRecyclingScreen() override;

    // The stand-in screen's acts, as its buttons would do them. Each answers whether it acted.
    bool OpenScreen();
    bool IsScreenOpen() const { return _screenOpen; }
    /// The open screen's view, or null (none registered, or the screen closed).
    RecyclingScreenView* View() const;
    /// Loads the slot's missing amount from the player's holding (all of it must be there); the
    /// last slot filled starts processing.
    bool LoadSlot(std::int32_t objectIndex, std::int32_t slotIndex);
    /// Pays SkipPrice gems and makes the processing object ReadyToClaim.
    bool SkipProcessing(std::int32_t objectIndex);
    /// Gives the slot's tool; the last claimed completes the order (the object goes to None).
    bool ClaimTool(std::int32_t objectIndex, std::int32_t slotIndex);
    void CloseScreen();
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
    RecyclingObjectInfo* ObjectAt(std::int32_t index);
    void SetState(RecyclingObjectInfo& object, RecyclingObjectState state);
    void PrepareOrder(RecyclingObjectInfo& object, bool predefined);
    /// Runs and drops a pending tutorial callback; a highlighted part's overlay goes and UI
    /// input is off again.
    void Report(std::function<void(bool)>& pending, bool result);
    /// The shade over the view's element and the tapping hand 30 units below its centre, both
    /// after HighlightDelay, and UI input on then for its touch; nothing without a view.
    void Highlight(Platform::RectTransform* element);
    /// The view shows the tutorial object as it is now.
    void ShowState();

    std::vector<RecyclingObjectInfo> _objects = {RecyclingObjectInfo{.Id = TutorialObjectId}};
    std::vector<RecyclingSlot> _orderTargets = {{Currency::Paper, 4}, {Currency::Plastic, 6}};
    std::vector<Currency> _orderTools = {Currency::Saw, Currency::Hammer};
    bool _screenOpen = false;
    Platform::ObjectRef<RecyclingScreenView> _view;
    bool _highlighted = false;
    std::function<void()> _opened;
    std::function<void(bool)> _loadDone, _skipDone, _claimDone;
    std::int32_t _loadSlot = -1, _claimSlot = -1;
    RecyclingData* _data = nullptr;
    const RecyclingSettings* _settings = nullptr;
    bool _disposed = false;
    Platform::Event<Currency, std::int32_t> _resourceAdded;
    Platform::Event<Currency, std::int32_t, Platform::Vector2> _resourceAddedFromWorld;
};

}  // namespace Game
