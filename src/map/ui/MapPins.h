#pragma once
// Map pins: a container over each map object, simple house and house that still has something to
// show, following its object on screen and showing one pin at a time, the pin of the object's
// current state; and the pin kinds, one per state, whose taps go to the hub screen.
//
// Sections: the hub's handlers, pins, pin kinds, containers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/camera/BindToTransform.h"
#include "map/scene/MapObjects.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/HouseOffersData.h"
#include "state/MissionsData.h"

namespace Wendax {
class IAdsImpressionResult;
}
namespace Wendax::UI {
class RewardedVideoButtonModule;
}

namespace Game {

class HouseOffersController;
class MapObjectsController;

/// A member kept by a component but never copied with it (subscriptions, running state): a copy
/// starts empty.
template <class T>
struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

// The hub's handlers.

/// What the pins ask of the hub screen. Main thread.
class IMapPinHandlers {
public:
    virtual ~IMapPinHandlers() = default;
    /// The ruin of a simple house: its reconstruction popup.
    virtual void OnRuinedObjectSelected(const std::string& objectId) = 0;
    /// An unlocked map cell: the expansion popup.
    virtual void OnUnlockedObjectSelected(const std::string& objectId) = 0;
    /// A house plot ready to buy: the purchase popup.
    virtual void OnUnlockedHouseSelected(const std::string& objectId) = 0;
    /// A house or the office by its scene name: its sale popup or its level.
    virtual void OnHouseSelected(const std::string& houseSceneId) = 0;
    virtual void OnMissionSelected(const Mission& mission) = 0;
    /// A simple house's mission pin (it has no action of its own).
    virtual void OnMissionPinSelected(const std::string& objectId) = 0;
    /// The short pointer at the play button, after `delay` seconds.
    virtual void ShowSimplePlayButtonTutorial(float delay) = 0;
};

enum class MapPinContainerType : std::int32_t {
    Default = 0,
    MapObjectCell = 1,
    MapObjectSimpleHouse = 2,
    MapObjectHouse = 3,
    SimpleHouse = 4,
    House = 5,
    Office = 6,
};

enum class SimpleMapHouseState : std::int32_t { None = 0, ActiveMission = 1 };

/// The reconstruction timer's text: "{hours}h {minutes}m" above an hour, else "{minutes}m
/// {seconds}s", hours and minutes as totals and nothing padded; "00m 00s" at or below zero.
std::string ReconstructionTimerText(Platform::TimeSpan remaining);

/// "{0}%" of a 0..1 progress, rounded to the nearest integer (halves to even) and kept in 0..100.
std::string ProgressPercentText(float progress);

/// Shows a hint of the localization key for `seconds` (logged without the alerts service).
void ShowMapHint(const std::string& localizationKey, float seconds);

// Pins.

/// One pin of one state of one map scene object. Its content scales in and out on unscaled time,
/// its tweens carrying the pin as id.
class MapPinBase : public Platform::Component {
public:
    static constexpr float Duration = 0.3f;

    /// Stores the object and the hub; kinds fill their views. Runs each time the pin becomes the
    /// active pin of its container.
    virtual void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen);
    /// Shows or hides the content's object.
    virtual void SetActive(bool active);
    /// What a tap does; nothing in the base.
    virtual void SelectPin() {}

    void Select() { SelectPin(); }
    /// The linked object's id (empty before the first Initialize).
    std::string Id() const;
    std::int32_t PinType() const { return _pinType; }
    void KillTweens();
    void ShowImmediate();
    /// 1.3 in 0.18 s (out-cubic), then 1 in 0.12 s (in-cubic); `callback` at the end.
    void Show(std::function<void()> callback = {});
    /// 0 in 0.3 s (in-back), then the content's object goes and `callback` runs.
    void Hide(std::function<void()> callback = {});
    void HideImmediate();

    Platform::Component* LinkedObject() const { return _linkedObject.Get(); }
    IMapPinHandlers* Screen() const { return _linkedScreen; }

    std::int32_t _pinType = 0;
    Platform::ObjectRef<Platform::Button> _button;
    Platform::ObjectRef<Platform::RectTransform> _content;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

    Platform::ObjectRef<Platform::Component> _linkedObject;
    IMapPinHandlers* _linkedScreen = nullptr;

private:
    NotCopied<Platform::Subscription> _click;
};

/// The copy every kind of pin and container makes of itself.
template <class T, class Base>
class MapUiCopyable : public Base {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// Pin kinds.

/// A locked map object: the player level that unlocks it (its reward level plus two).
class MapObjectLockPin final : public MapUiCopyable<MapObjectLockPin, MapPinBase> {
public:
    void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) override;
    /// "{0}" of the text is replaced by the level.
    Platform::ObjectRef<Platform::Text> _lockLevel;
    std::string _format = "{0}";

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// An unlocked object: by its type, the expansion, reconstruction or purchase popup.
class MapObjectRuinedPin final : public MapUiCopyable<MapObjectRuinedPin, MapPinBase> {
public:
    void SelectPin() override;
};

/// An object under reconstruction: its countdown and the gem skip, refreshed every second of
/// game time and whenever the map model updates.
class RenovatedMapObjectRenovatedPin final : public MapUiCopyable<RenovatedMapObjectRenovatedPin, MapPinBase> {
public:
    static constexpr const char* Placement = "skip_renovation_time";

    void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) override;
    void UpdateValues();
    /// Pays the shown price and completes the reconstruction; only while the object is still
    /// reconstructing.
    void TrySkip();
    /// A rewarded video's end: a watched one skips.
    void SkipButton_OnAdImpressionCompleted(Wendax::UI::RewardedVideoButtonModule& sender, const Wendax::IAdsImpressionResult& result);
    std::int32_t SkipPrice() const { return _skipPrice; }

    Platform::ObjectRef<Platform::Text> _skipAmount;
    Platform::ObjectRef<Platform::Text> _timer;
    Platform::ObjectRef<Platform::Button> _skipButton;

protected:
    void Awake() override;
    void OnEnable() override { _sinceRefresh = 0; }
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::int32_t _skipPrice = 0;
    float _sinceRefresh = 0;
    NotCopied<Platform::Subscription> _skipClick;
    NotCopied<Platform::Subscription> _objectsUpdated;
};

/// A reconstructed simple house: nothing of its own.
class SimpleHouseReconstructedPin final : public MapUiCopyable<SimpleHouseReconstructedPin, MapPinBase> {};

/// One mark of the mission pin's progress row.
class RenovationMapObjectProgressElement final : public MapUiCopyable<RenovationMapObjectProgressElement, Platform::Component> {
public:
    void SetActive(bool active);
    bool IsFilled() const;
    Platform::ObjectRef<Platform::GameObject> _fill;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_fill); }
};

/// A simple house's active mission: a mark per mission the house needs, the done ones filled,
/// once the predefined missions are all completed. Rebuilt from empty at every Initialize.
class MapMissionPin final : public MapUiCopyable<MapMissionPin, MapPinBase> {
public:
    /// The mission type the pin's icon shows.
    static constexpr MissionType IconMissionType = MissionType::CompleteLevel;

    void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) override;
    void SelectPin() override;
    const std::vector<Platform::ObjectRef<RenovationMapObjectProgressElement>>& Elements() const { return _elements.value; }

    Platform::ObjectRef<Platform::Image> _missionIcon;
    Platform::ObjectRef<Platform::RectTransform> _progress;
    Platform::ObjectRef<Platform::RectTransform> _progressRoot;
    Platform::ObjectRef<RenovationMapObjectProgressElement> _progressElementTemplate;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    NotCopied<std::vector<Platform::ObjectRef<RenovationMapObjectProgressElement>>> _elements;
};

/// A house being renovated: its level progress; a tap starts or resumes its level.
class HouseRenovatingPin final : public MapUiCopyable<HouseRenovatingPin, MapPinBase> {
public:
    void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) override;
    void SelectPin() override;

    Platform::ObjectRef<Platform::Text> _value;
    Platform::ObjectRef<Platform::Image> _fill;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::string _houseOfferId;
};

struct HousePinIcon {
    HouseOfferState offerState = HouseOfferState::None;
    std::string iconSprite;
    static void Describe(Platform::Members<HousePinIcon>& m);
};

/// A renovated house: its auction state's icon, the countdown to the next buyer and the new-offer
/// badge; a tap opens the state's sale popup or the house level.
class HouseRenovatedPin final : public MapUiCopyable<HouseRenovatedPin, MapPinBase> {
public:
    static constexpr float AnimationDuration = 0.2f;

    void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) override;
    void SelectPin() override;
    /// The sale record's state; a renovated house without one counts as sold (OfferAccepted).
    HouseOfferState GetHouseOfferState(const std::string& houseSceneId) const;
    void UpdateViewImmediate(const std::string& houseSceneId, HouseOfferState state);
    void UpdateView(const std::string& houseSceneId, HouseOfferState state);
    void SetIsNew(bool isNew);
    HouseOfferState State() const { return _houseOfferState; }
    bool CountdownRunning() const { return _countdownRunning; }
    /// Refreshes the countdown text; the seconds until the next refresh.
    double RefreshCountdown();

    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::GameObject> _iconShadow;
    Platform::ObjectRef<Platform::Text> _value;
    Platform::ObjectRef<Platform::GameObject> _offerIsNewNotification;
    std::vector<HousePinIcon> _housePinIcons;

protected:
    void OnEnable() override;
    void OnDisable() override { _countdownRunning = false; }
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void StartCountdown();
    void Unsubscribe();

    std::string _houseOfferId;
    HouseOfferState _houseOfferState = HouseOfferState::None;
    bool _countdownRunning = false;
    double _untilRefresh = 0;
    NotCopied<std::vector<Platform::Subscription>> _subscriptions;
};

/// The office: locked until enough missions are completed (a tap then hints and points at the
/// play button), else a tap opens the office level.
class OfficeRenovatedPin final : public MapUiCopyable<OfficeRenovatedPin, MapPinBase> {
public:
    void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) override;
    void SetActive(bool active) override;
    void SelectPin() override;
    static bool IsOfficeLocked();

    Platform::ObjectRef<Platform::GameObject> _lockIcon;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::string _houseOfferId;
};

// Containers.

/// Keeps a container over its object; copied with its container's template.
class MapPinBinding final : public MapUiCopyable<MapPinBinding, BindToTransform> {};

/// The pins of one object: chooses the active pin from the object's state, follows the object on
/// screen and stays hidden while the object is inactive. Tweens carry the container as id.
class MapPinContainer : public Platform::Component {
public:
    MapPinContainerType ContainerType() const { return _containerType; }
    Platform::RectTransform* Root() const { return _root.Get(); }

    /// Stores both, hides every pin, shows the pin of the current state and follows the object's
    /// activity observer.
    virtual void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen);
    /// The state whose pin should show.
    virtual std::int32_t GetPinType() const = 0;
    void BindTo(Platform::GameObject* target);
    void KillTweens();
    void SetActivePinImmediate(std::int32_t pinType);
    /// Hides the old pin, then shows the new one; the active type changes once the hide ended.
    void SetActivePin(std::int32_t pinType);
    std::int32_t ActivePin() const { return _activePin; }
    MapPinBase* FindPin(std::int32_t pinType);
    Platform::Component* LinkedObject() const { return _linkedObject.Get(); }
    bool IsWanted() const { return _isActive; }

    /// Pops in (scale 1 in 0.3 s, out-back) after `delay`, unless the object is inactive.
    void Show(float delay);
    void ShowImmediate();
    void Hide();
    void HideImmediate();

    MapPinContainerType _containerType = MapPinContainerType::Default;
    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<BindToTransform> _bindTo;
    std::vector<Platform::ObjectRef<MapPinBase>> _pins;

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// The kinds follow their object's change event here.
    NotCopied<Platform::Subscription> _objectChanged;

private:
    const std::map<std::int32_t, Platform::ObjectRef<MapPinBase>>& PinsByType();
    bool ObjectInactive() const;

    Platform::ObjectRef<Platform::Component> _linkedObject;
    IMapPinHandlers* _screen = nullptr;
    Platform::ObjectRef<ActivityObserver> _objectActivityObserver;
    bool _isActive = false;
    std::int32_t _activePin = 0;
    NotCopied<std::map<std::int32_t, Platform::ObjectRef<MapPinBase>>> _pinsByType;
    NotCopied<bool> _pinsByTypeBuilt;
    NotCopied<Platform::Subscription> _activity;
};

/// A map object's pins by its state (None while locked and its locked state is not available).
class MapObjectPinContainer final : public MapUiCopyable<MapObjectPinContainer, MapPinContainer> {
public:
    void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) override;
    std::int32_t GetPinType() const override;
};

/// A simple house's pin while it has a linked mission.
class SimpleHousePinContainer final : public MapUiCopyable<SimpleHousePinContainer, MapPinContainer> {
public:
    void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) override;
    std::int32_t GetPinType() const override;
};

/// A house's pins by its building state.
class HousePinContainer final : public MapUiCopyable<HousePinContainer, MapPinContainer> {
public:
    void Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) override;
    std::int32_t GetPinType() const override;
};


}  // namespace Game

PLATFORM_TYPE_NAME(Game::MapPinBase, "Game.MapPinBase")
PLATFORM_TYPE_NAME(Game::MapObjectLockPin, "Game.MapObjectLockPin")
PLATFORM_TYPE_NAME(Game::MapObjectRuinedPin, "Game.MapObjectRuinedPin")
PLATFORM_TYPE_NAME(Game::RenovatedMapObjectRenovatedPin, "Game.RenovatedMapObjectRenovatedPin")
PLATFORM_TYPE_NAME(Game::SimpleHouseReconstructedPin, "Game.SimpleHouseReconstructedPin")
PLATFORM_TYPE_NAME(Game::RenovationMapObjectProgressElement, "Game.RenovationMapObjectProgressElement")
PLATFORM_TYPE_NAME(Game::MapMissionPin, "Game.MapMissionPin")
PLATFORM_TYPE_NAME(Game::HouseRenovatingPin, "Game.HouseRenovatingPin")
PLATFORM_TYPE_NAME(Game::HouseRenovatedPin, "Game.HouseRenovatedPin")
PLATFORM_TYPE_NAME(Game::OfficeRenovatedPin, "Game.OfficeRenovatedPin")
PLATFORM_TYPE_NAME(Game::MapPinBinding, "Game.MapPinBinding")
PLATFORM_TYPE_NAME(Game::MapPinContainer, "Game.MapPinContainer")
PLATFORM_TYPE_NAME(Game::MapObjectPinContainer, "Game.MapObjectPinContainer")
PLATFORM_TYPE_NAME(Game::SimpleHousePinContainer, "Game.SimpleHousePinContainer")
PLATFORM_TYPE_NAME(Game::HousePinContainer, "Game.HousePinContainer")
