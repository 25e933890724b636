#pragma once
// The recycling screen: a row of counters of the player's recyclable resources above every
// recycling object, each shown by the view of its state (locked, loading slots, processing with
// its countdown and skip, tools to claim). Views change only when the active one completes, so
// that each change slides out and in. Loading flies the resources from their counter (or the
// load popup) into the slot; claiming flies the tools out. It also carries the screen's
// tutorials the story drives.
//
// Sections: counters, slots and object views, state views, objects, the screen.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/FlyingCurrencyFx.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "recycling/RecyclingResourcePopups.h"
#include "screens/NoticePopups.h"
#include "state/Currency.h"
#include "state/RecyclingObject.h"
#include "ui/kit/UITextValue.h"
#include "ui/kit/WenButton.h"

namespace Game {

class RecyclingController;
class RecyclingScreen;
class UIRecyclingObject;

/// Components the screen's templates hold copy their settings and remap their references.
template <class T>
class RecyclingCopyable : public Platform::Component {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// ---- Counters

class RecyclingResourceCounter final : public RecyclingCopyable<RecyclingResourceCounter> {
public:
    RecyclingResourceCounter() = default;
    RecyclingResourceCounter(const RecyclingResourceCounter&) = default;

    /// Shows the holding now; the counter does not follow currency changes by itself.
    void Initialize(Currency currency, const std::string& icon, std::int32_t holding);
    void ChangeResourceValue(std::int32_t delta);
    std::int32_t Value() const;
    Currency ResourceType() const { return _currency; }
    Platform::Image* Icon() const { return _icon.Get(); }

    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Wendax::UI::UIIntTextValue> _value;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_icon);
        remap.Remap(_value);
    }

private:
    Currency _currency = Currency::None;
};

class RecyclingResourcesContainer final : public Platform::Component {
public:
    /// A counter per recyclable resource of the controller, in order, separators between them.
    void Initialize(const RecyclingController& controller);
    RecyclingResourceCounter* GetCounter(Currency currency) const;
    Platform::RectTransform* FxRoot() const { return _fxRoot.Get(); }

    Platform::ObjectRef<Platform::RectTransform> _root, _fxRoot;
    Platform::ObjectRef<RecyclingResourceCounter> _resourceCounterTemplate;
    Platform::ObjectRef<Platform::GameObject> _separator;

private:
    std::map<Currency, Platform::ObjectRef<RecyclingResourceCounter>> _counters;
};

// ---- Slots and object views

/// One slot of an order or of the tools: its resource with what it misses, or shown as full.
class UIRecyclingObjectSlot final : public RecyclingCopyable<UIRecyclingObjectSlot> {
public:
    UIRecyclingObjectSlot() = default;
    /// A copy of the template: its parts, no state, no subscription.
    UIRecyclingObjectSlot(const UIRecyclingObjectSlot& other)
        : RecyclingCopyable(other),
          _button(other._button),
          _icon(other._icon),
          _count(other._count),
          _loadingState(other._loadingState),
          _loadedState(other._loadedState) {}

    void Initialize(std::int32_t index, Currency type, std::int32_t loaded, std::int32_t target);
    void UpdateState();
    /// Adds to what the slot shows loaded and raises StateChanged.
    void LoadResources(std::int32_t count);
    /// Shows `loaded` (a flight's end puts the recorded amount) and raises StateChanged.
    void SetLoadedCount(std::int32_t loaded);
    /// The button's touch: an unfilled slot raises Selected.
    void Click();

    std::int32_t SlotIndex() const { return _slotIndex; }
    Currency ResourceType() const { return _resourceType; }
    std::int32_t LoadedCount() const { return _loadedCount; }
    std::int32_t TargetCount() const { return _targetCount; }
    bool IsFull() const { return _loadedCount >= _targetCount; }
    Platform::Image* Icon() const { return _icon.Get(); }
    Wendax::UI::WenButton* SlotButton() const { return _button.Get(); }
    Platform::Event<UIRecyclingObjectSlot&>& Selected() { return _selected; }
    Platform::Event<UIRecyclingObjectSlot&>& StateChanged() { return _stateChanged; }

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Text> _count;
    Platform::ObjectRef<Platform::GameObject> _loadingState, _loadedState;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::int32_t _slotIndex = 0;
    Currency _resourceType = Currency::None;
    std::int32_t _loadedCount = 0;
    std::int32_t _targetCount = 0;
    Platform::Event<UIRecyclingObjectSlot&> _selected, _stateChanged;
    Platform::Subscription _click;
};

/// The picture of an object with its slots; a template per slot count.
class UIRecyclingObjectView final : public RecyclingCopyable<UIRecyclingObjectView> {
public:
    UIRecyclingObjectView() = default;
    UIRecyclingObjectView(const UIRecyclingObjectView&) = default;

    std::vector<UIRecyclingObjectSlot*> Slots() const;

    Platform::ObjectRef<Platform::Image> _view;
    std::vector<Platform::ObjectRef<UIRecyclingObjectSlot>> _slots;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

class UIRecyclingObjectViewFactory final : public Platform::Component {
public:
    /// The first template with that many slots; null without one.
    UIRecyclingObjectView* GetObjectViewTemplate(std::size_t slotsCount) const { return Find(_objectViews, slotsCount); }
    UIRecyclingObjectView* GetFlippedObjectViewTemplate(std::size_t slotsCount) const {
        return Find(_flippedObjectViews, slotsCount);
    }

    std::vector<Platform::ObjectRef<UIRecyclingObjectView>> _objectViews, _flippedObjectViews;

private:
    static UIRecyclingObjectView* Find(const std::vector<Platform::ObjectRef<UIRecyclingObjectView>>& views, std::size_t count);
};

// ---- State views

/// The view of one state of an object; its owner swaps them when one completes.
class UIRecyclingObjectState : public Platform::Component {
public:
    RecyclingObjectState _stateType = RecyclingObjectState::None;

    /// Does nothing when already so; otherwise kills the view's tweens and shows or hides it.
    void SetActiveImmediate(bool active);
    void SetActive(bool active, std::function<void()> callback);
    bool IsActive() const { return _isActive; }
    void SetOwner(UIRecyclingObject& owner) { _owner = &owner; }
    /// A pending tutorial of the view reports false (the screen goes).
    virtual void AbortTutorial() {}
    Platform::Event<UIRecyclingObjectState&>& Completed() { return _completed; }

protected:
    virtual void OnSetActive(std::function<void()> callback) = 0;
    virtual void OnSetInactive(std::function<void()> callback) = 0;
    virtual void OnSetActiveImmediate() = 0;
    virtual void OnSetInactiveImmediate() = 0;
    void OnDestroy() override;
    /// Once per activation.
    void RaiseCompleted();
    bool CompletedRaised() const { return _completedRaised; }
    UIRecyclingObject* Owner() const { return _owner; }
    /// The owner's record; null once it is gone.
    RecyclingObject* Object() const;
    RecyclingController* Controller() const;
    RecyclingScreen* Screen() const;

private:
    bool _isActive = true;
    bool _completedRaised = false;
    UIRecyclingObject* _owner = nullptr;
    Platform::Event<UIRecyclingObjectState&> _completed;
};

class UIRecyclingObjectLockedState final : public UIRecyclingObjectState {
public:
    static constexpr float Duration = 0.3f;
    Platform::ObjectRef<Platform::GameObject> _content;

protected:
    void OnSetActive(std::function<void()> callback) override;
    void OnSetInactive(std::function<void()> callback) override;
    void OnSetActiveImmediate() override;
    void OnSetInactiveImmediate() override;
};

/// What the loading and claim views share: an object view slid in from the start point to the
/// default point and out to the end point.
class UIRecyclingObjectSlotsState : public UIRecyclingObjectState {
public:
    static constexpr float Duration = 2.0f;

    Platform::ObjectRef<Platform::RectTransform> _objectViewRoot, _objectViewStartPoint, _objectViewDefaultPoint,
        _objectViewEndPoint;
    Platform::ObjectRef<UIRecyclingObjectViewFactory> _objectViewsFactory;

    UIRecyclingObjectView* ObjectView() const { return _objectView.Get(); }
    std::vector<UIRecyclingObjectSlot*> Slots() const;
    UIRecyclingObjectSlot* Slot(std::int32_t index) const;

protected:
    void OnSetActive(std::function<void()> callback) override;
    void OnSetInactive(std::function<void()> callback) override;
    void OnSetActiveImmediate() override;
    void OnSetInactiveImmediate() override;
    void OnDestroy() override;

    /// The template for the object's slots now.
    virtual UIRecyclingObjectView* Template(const RecyclingObject& object) const = 0;
    /// (resource, loaded, target) of slot i.
    virtual void FillSlot(const RecyclingObject& object, UIRecyclingObjectSlot& slot, std::int32_t index) const = 0;
    virtual void OnSlotStateChanged(UIRecyclingObjectSlot& slot) = 0;
    virtual void OnSlotSelected(UIRecyclingObjectSlot& slot) = 0;
    /// Called when the view goes; a pending tutorial is ended there.
    virtual void OnViewDestroyed() {}

private:
    bool CreateView();
    void DestroyView();
    void MoveTo(const Platform::ObjectRef<Platform::RectTransform>& point, std::function<void()> done);

    Platform::ObjectRef<UIRecyclingObjectView> _objectView;
    std::vector<Platform::Subscription> _slotEvents;
};

class UIRecyclingObjectLoadingState final : public UIRecyclingObjectSlotsState {
public:
    /// The slot takes the tutorial's callback into the load popup; false when it cannot.
    bool ShowLoadResourceTutorial(std::int32_t slotIndex, std::function<void(bool)> callback);
    void AbortTutorial() override { OnViewDestroyed(); }

protected:
    UIRecyclingObjectView* Template(const RecyclingObject& object) const override;
    void FillSlot(const RecyclingObject& object, UIRecyclingObjectSlot& slot, std::int32_t index) const override;
    void OnSlotStateChanged(UIRecyclingObjectSlot& slot) override;
    void OnSlotSelected(UIRecyclingObjectSlot& slot) override;
    void OnViewDestroyed() override;

private:
    std::function<void(bool)> _loadResourceTutorialCallback;
};

class UIRecyclingObjectProcessingState final : public UIRecyclingObjectState {
public:
    static constexpr float Duration = 0.3f;
    static constexpr const char* Placement = "recycling_skip_processing";

    Platform::ObjectRef<Wendax::UI::WenButton> _skipButton;
    Platform::ObjectRef<Platform::Text> _skipAmount;
    Platform::ObjectRef<Platform::RectTransform> _timerContainer;
    Platform::ObjectRef<Platform::Text> _hourNumber0, _hourNumber1, _minNumber0, _minNumber1, _secNumber0, _secNumber1;

    void UpdateValues();
    /// The skip button: pays the shown price, and the object is ready to claim.
    void SkipProcessing();
    bool ShowProcessingSkipTutorial(const std::function<void(std::int32_t)>& getSkipResources,
                                    std::function<void(bool)> callback);
    std::int32_t SkipPrice() const { return _skipPrice; }
    /// The six digits shown, hours first.
    std::string Digits() const;
    void AbortTutorial() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnSetActive(std::function<void()> callback) override;
    void OnSetInactive(std::function<void()> callback) override;
    void OnSetActiveImmediate() override;
    void OnSetInactiveImmediate() override;

private:
    void StartRefresh();
    void StopRefresh();
    void Finish();
    void ReportSkipTutorial();

    std::int32_t _skipPrice = 0;
    bool _refreshing = false;
    std::shared_ptr<std::function<void()>> _refreshLoop;
    std::function<void(bool)> _skipTutorialCallback;
    Platform::Subscription _skipClick;
};

class UIRecyclingObjectClaimState final : public UIRecyclingObjectSlotsState {
public:
    static constexpr const char* Placement = "recycling_screen";

    bool ShowClaimToolTutorial(std::int32_t slotIndex, std::function<void(bool)> callback);
    void AbortTutorial() override { OnViewDestroyed(); }

protected:
    UIRecyclingObjectView* Template(const RecyclingObject& object) const override;
    void FillSlot(const RecyclingObject& object, UIRecyclingObjectSlot& slot, std::int32_t index) const override;
    void OnSlotStateChanged(UIRecyclingObjectSlot& slot) override;
    void OnSlotSelected(UIRecyclingObjectSlot& slot) override;
    void OnViewDestroyed() override;

private:
    std::function<void(bool)> _claimToolTutorialCallback;
    std::int32_t _claimToolTutorialSlot = -1;
};

// ---- Objects

/// One recycling object with its state views, children of its object.
class UIRecyclingObject final : public Platform::Component {
public:
    void Initialize(const std::string& objectId, std::int32_t index, RecyclingController& controller, RecyclingScreen& screen);
    RecyclingObject* Object() const;
    const std::string& ObjectId() const { return _objectId; }
    std::int32_t Index() const { return _index; }
    RecyclingController* Controller() const { return _controller; }
    RecyclingScreen* Screen() const { return _screen; }
    UIRecyclingObjectState* StateView(RecyclingObjectState state) const;
    template <class T>
    T* View() const {
        for (const auto& [state, view] : _states)
            if (auto* typed = dynamic_cast<T*>(view.Get())) return typed;
        return nullptr;
    }

protected:
    void OnDestroy() override { _completions.clear(); }

private:
    void OnCompleted(UIRecyclingObjectState& view);

    std::string _objectId;
    std::int32_t _index = 0;
    RecyclingController* _controller = nullptr;
    /// The screen holds the object's view: it outlives it.
    RecyclingScreen* _screen = nullptr;
    std::map<RecyclingObjectState, Platform::ObjectRef<UIRecyclingObjectState>> _states;
    std::vector<Platform::Subscription> _completions;
};

class UIRecyclingObjectsContainer final : public Platform::Component {
public:
    /// Object i of the array shows the controller's object i; extra views stay hidden.
    void Initialize(RecyclingController& controller, RecyclingScreen& screen);
    UIRecyclingObject* At(std::int32_t index) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(_initialized); }

    std::vector<Platform::ObjectRef<UIRecyclingObject>> _recyclingObjects;

private:
    std::size_t _initialized = 0;
};

// ---- The screen

struct RecyclingScreenInput {
    bool Interactable = false;
};

/// Loaded as the scene "RecyclingScreen" from its document; closes without a result. Opened with
/// no input (null) it is interactable.
class RecyclingScreen final : public NoticePopup<RecyclingScreen, std::shared_ptr<const RecyclingScreenInput>, std::any> {
public:
    using Input = RecyclingScreenInput;
    static constexpr const char* SceneName = "RecyclingScreen";
    static constexpr float TutorialDelay = 0.1f;
    /// Units below a highlighted target's centre where the tapping hand points.
    static constexpr float TutorialHandOffset = 30.0f;

    /// The open recycling screen, or null (also while it closes).
    static RecyclingScreen* Current();

    /// Hides the load popup, then closes.
    void ForceClose();
    void ShowResourceLoadPopup(RecyclingResourceLoadPopup::Options options);
    /// From the resource's counter, which shows the amount less.
    void LoadResourceWithFx(Currency type, std::int32_t amount, const std::string& objectId, UIRecyclingObjectSlot& slot);
    /// Records the load at once, then flies the amount from `source` into the slot.
    void LoadResourceWithFx(Currency type, Platform::Vector3 source, std::int32_t amount, const std::string& objectId,
                            UIRecyclingObjectSlot& slot);
    void ClaimToolsWithFx(Currency toolType, std::int32_t amount, UIRecyclingObjectSlot& slot);
    /// The screen's tutorials; each reports false at once when it cannot be shown.
    void ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> callback);
    void ShowProcessingSkipTutorial(std::function<void(std::int32_t)> getSkipResources, std::function<void(bool)> callback);
    void ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> callback);
    /// The shade over the target and the hand `handOffset` below its centre, both after
    /// TutorialDelay, UI input on 0.1 s of game time later (the delayed call carries `tweenId`);
    /// the screen becomes interactable.
    static void Highlight(Platform::Transform& target, float handOffset, const void* tweenId);
    /// What a highlighted action's callback runs first: UI input off, the overlays hidden, the
    /// screen made non-interactable when asked.
    static void EndHighlight(RecyclingScreen* screen, bool makeNonInteractable);

    RecyclingController* Controller() const { return _controller; }
    RecyclingResourcesContainer* Resources() const { return _resourcesContainer.Get(); }
    UIRecyclingObjectsContainer* Objects() const { return _recyclingObjectsContainer.Get(); }
    RecyclingResourceLoadPopup* LoadPopup() const { return _resourceLoadPopup.Get(); }
    RecyclingResourceHintPopup* HintPopup() const { return _resourceHintPopup.Get(); }
    /// Particles still flying.
    std::size_t FlyingParticles() const;
    /// A flight of recycling's particles (native size, feedback, starting scale 1.6 to 2).
    static FlyingCurrencyFx::ShowOptions FlightOptions(Currency type, std::int32_t amount, Platform::Transform* parent,
                                                       Platform::Vector3 source, Platform::Vector3 target);

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton;
    Platform::ObjectRef<RecyclingResourcesContainer> _resourcesContainer;
    Platform::ObjectRef<UIRecyclingObjectsContainer> _recyclingObjectsContainer;
    Platform::ObjectRef<Platform::RectTransform> _recyclingObjectViewsRoot, _recyclingToolsTargetAnchor;
    Platform::ObjectRef<RecyclingResourceLoadPopup> _resourceLoadPopup;
    Platform::ObjectRef<RecyclingResourceHintPopup> _resourceHintPopup;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;

    /// Once: the out-animation (when there is one), then the framework closes the screen.
    void Close(const std::any& result) override;

protected:
    void OnLoaded(const std::shared_ptr<const RecyclingScreenInput>& input) override;
    void OnDestroy() override;

private:
    void Fly(Currency type, std::int32_t amount, Platform::Vector3 source, Platform::Vector3 target,
             std::function<void()> landed, std::function<void()> done);

    RecyclingController* _controller = nullptr;
    bool _closingStarted = false;
    std::vector<std::shared_ptr<FlyingCurrencyFx::ParticleList>> _resourceParticles;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RecyclingResourceCounter, "Game.RecyclingResourceCounter")
PLATFORM_TYPE_NAME(Game::RecyclingResourcesContainer, "Game.RecyclingResourcesContainer")
PLATFORM_TYPE_NAME(Game::UIRecyclingObjectSlot, "Game.UIRecyclingObjectSlot")
PLATFORM_TYPE_NAME(Game::UIRecyclingObjectView, "Game.UIRecyclingObjectView")
PLATFORM_TYPE_NAME(Game::UIRecyclingObjectViewFactory, "Game.UIRecyclingObjectViewFactory")
PLATFORM_TYPE_NAME(Game::UIRecyclingObjectLockedState, "Game.UIRecyclingObjectLockedState")
PLATFORM_TYPE_NAME(Game::UIRecyclingObjectLoadingState, "Game.UIRecyclingObjectLoadingState")
PLATFORM_TYPE_NAME(Game::UIRecyclingObjectProcessingState, "Game.UIRecyclingObjectProcessingState")
PLATFORM_TYPE_NAME(Game::UIRecyclingObjectClaimState, "Game.UIRecyclingObjectClaimState")
PLATFORM_TYPE_NAME(Game::UIRecyclingObject, "Game.UIRecyclingObject")
PLATFORM_TYPE_NAME(Game::UIRecyclingObjectsContainer, "Game.UIRecyclingObjectsContainer")
PLATFORM_TYPE_NAME(Game::RecyclingScreen, "Game.RecyclingScreen")
