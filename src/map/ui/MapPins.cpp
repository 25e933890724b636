/*
 * Shows the pins over map objects and turns a tap on a pin into a call on the screen's handlers. A
 * container is tied to one map object, derives a pin type from its state and, when the state
 * changes, lets the old pin shrink away before it initializes and shows the pin of the new type.
 * Pins scale their content while the container scales its own transform, so the two animations can
 * overlap. Initialize has to come first, since the linked object and the screen it stores are what
 * ids, pin types and taps are read from.
 */
#include "map/ui/MapPins.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "economy/EconomyLinks.h"
#include "economy/EntityViews.h"
#include "economy/IngamePurchasesHelper.h"
#include "economy/MissionsViewLibrary.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "map/HouseOfferCountdown.h"
#include "map/HouseOffersController.h"
#include "map/MapObjectsController.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "services/ads/AdsImpressionResult.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "ui/kit/UITweens.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/IAlertsService.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

using Wendax::UI::UITweens::Uniform;

void SetScale(Platform::Transform* transform, float scale) {
    if (transform) transform->SetLocalScale(Uniform(scale));
}

void SetScale(Platform::RectTransform* rect, float scale) {
    if (rect) rect->GetTransform().SetLocalScale(Uniform(scale));
}

// The tween comes back without an id. The caller must set one, or put the tween in a sequence that
// has one, so that Tweens::Kill can find it.
Tween ScaleTween(Platform::Transform& transform, float scale, float duration, Ease ease) {
    auto tween = Wendax::UI::UITweens::LocalScaleTo(transform, Uniform(scale), duration);
    tween.SetEase(ease);
    return tween;
}

/// A tween of the part's scale, or one that does nothing for the same time without the part.
Tween PartScaleTween(Platform::GameObject* part, float scale, float duration, Ease ease) {
    if (!part) return Tweens::Virtual<float>(0.0f, 0.0f, duration, [](float) {});
    return ScaleTween(part->GetTransform(), scale, duration, ease);
}

Platform::GameObject* ObjectOf(Platform::Component* component) { return component ? &component->GetGameObject() : nullptr; }

// Used for optional labels: a reference that is not set is passed over, so callers need no check.
void SetText(const Platform::ObjectRef<Platform::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}

void SetShown(Platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

/// What shows a pin's value: the plate it reads on (a parent with a picture of its own, other than
/// the pin's content), else the value's own object.
Platform::GameObject* ValuePart(Platform::Text* value, const Platform::RectTransform* content) {
    // The content is ruled out as a plate because hiding or shrinking it would take the whole pin
    // along, not just the value. A label directly under the content therefore yields its own
    // object even if the content has a picture.
    if (!value) return nullptr;
    auto* parent = value->GetTransform().Parent();
    if (parent && (!content || parent != &content->GetTransform()) && parent->GetGameObject().GetComponent<Platform::Image>())
        return &parent->GetGameObject();
    return &value->GetGameObject();
}

/// The house's scene name, the key of its sale and save records.
std::string HouseScene(const std::string& houseId) {
    // Without a map model the id itself serves as the scene name, so callers still get a usable
    // key.
    auto* model = MapObjectsController::Current();
    return model ? model->GetHouseScene(houseId) : houseId;
}

// The key is the scene name from HouseScene, not the map object's id. Without a save the progress
// reads as 0.
float HouseProgress(const std::string& houseScene) {
    auto* save = GameSaveData::Instance();
    return save ? save->GetHouseDataOrEmptyData(houseScene).HouseLevelData.PlayData.LevelProgress : 0.0f;
}

}  // namespace

// Picks the two largest units and does not pad them: 5400 seconds give "1h 30m" and 65 seconds
// give "1m 5s". The hour form needs more than one hour, so exactly 3600 seconds print as "60m 0s".
// The zero-padded text appears only when no time is left.
std::string ReconstructionTimerText(Platform::TimeSpan remaining) {
    if (remaining.TotalSeconds() <= 0) return "00m 00s";
    const auto totalHours = static_cast<std::int64_t>(std::floor(remaining.TotalHours()));
    const auto totalMinutes = static_cast<std::int64_t>(std::floor(remaining.TotalMinutes()));
    // Only the hour form uses this remainder. The minute form prints the whole minute count, which
    // is how 60 can appear there.
    const auto minutes = totalMinutes % 60;
    const auto seconds = static_cast<std::int64_t>(std::floor(remaining.TotalSeconds())) % 60;
    if (remaining.TotalHours() > 1) return std::to_string(totalHours) + "h " + std::to_string(minutes) + "m";
    return std::to_string(totalMinutes) + "m " + std::to_string(seconds) + "s";
}

std::string ProgressPercentText(float progress) {
    // Rounding is to the nearest whole percent, so 0.125 gives "12%" and 0.999 already reads
    // "100%". The clamp then keeps values outside 0..1 within "0%" and "100%".
    const double percent = std::nearbyint(static_cast<double>(progress) * 100.0);  // halves to even
    return std::to_string(static_cast<std::int32_t>(std::clamp(percent, 0.0, 100.0))) + "%";
}

void ShowMapHint(const std::string& localizationKey, float seconds) {
    // The service is looked up only when an app host exists. Without a host or an alerts service
    // the hint goes to the console, so the map's logic can run without the screens.
    auto* alerts = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance() : nullptr;
    if (!alerts) {
        Platform::Console::Log("Map: hint " + localizationKey);
        return;
    }
    Wendax::AlertsServiceExtensions::ShowHint(*alerts, std::string(), localizationKey, seconds);
}

// Pins.

void MapPinBase::Awake() {
    if (auto* button = _button.Get()) {
        // The handler holds an object reference rather than a bare pointer and checks it on each
        // click, so a click that comes after the pin is gone does nothing.
        Platform::ObjectRef<MapPinBase> self(this);
        _click.value = button->OnClick().Subscribe([self] {
            if (auto* pin = self.Get()) pin->Select();
        });
    }
}

void MapPinBase::OnDestroy() {
    KillTweens();
    _click.value.Reset();
}

// A pin with references of its own has to call this as well as remapping them, otherwise the
// button and the content are left out.
void MapPinBase::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_content);
}

// Can run many times on one pin: the container calls it whenever the pin becomes the active one.
// An override must therefore replace what an earlier call set up, not add to it.
void MapPinBase::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    _linkedObject = &mapObject;
    _linkedScreen = screen;
}

// Switches the content, not the pin's own object, so hiding a pin this way does not deactivate the
// component itself.
void MapPinBase::SetActive(bool active) { SetShown(ObjectOf(_content.Get()), active); }

// Empty when the linked object is gone or has no id. Code that acts on the id checks LinkedObject
// first where that matters.
std::string MapPinBase::Id() const {
    const auto* identifiable = dynamic_cast<const IIdentifiable*>(_linkedObject.Get());
    return identifiable ? identifiable->Id() : std::string();
}

// The pin's address is the tween id. Tweens started under another id are not reached and need
// their own kill.
void MapPinBase::KillTweens() { Tweens::Kill(this); }

void MapPinBase::ShowImmediate() {
    KillTweens();
    SetActive(true);
    SetScale(_content.Get(), 1.0f);
}

// Grows the content from its present scale to 1.3 in 0.18 seconds, then settles it at 1 in 0.12, a
// pop of 0.3 seconds in all. The callback runs at the end, or at once when there is no content to
// animate.
void MapPinBase::Show(std::function<void()> callback) {
    KillTweens();
    SetActive(true);
    auto* content = _content.Get();
    if (!content) {
        if (callback) callback();
        return;
    }
    auto sequence = Tweens::CreateSequence();
    sequence.Append(ScaleTween(content->GetTransform(), 1.3f, 0.18f, Ease::OutCubic));
    sequence.Append(ScaleTween(content->GetTransform(), 1.0f, 0.12f, Ease::InCubic));
    if (callback) sequence.AppendCallback(std::move(callback));
    sequence.SetUpdate(true).SetId(this);
}

// The content is switched off only once it has shrunk to 0, and the callback comes after that. The
// container relies on this order to bring in the next pin.
void MapPinBase::Hide(std::function<void()> callback) {
    KillTweens();
    auto* content = _content.Get();
    Platform::ObjectRef<MapPinBase> self(this);
    // The callback is called even if the pin has been destroyed by then; only the switching off
    // depends on the pin. Without content both steps happen before Hide returns.
    auto done = [self, callback = std::move(callback)] {
        if (auto* pin = self.Get()) pin->SetActive(false);
        if (callback) callback();
    };
    if (!content) {
        done();
        return;
    }
    ScaleTween(content->GetTransform(), 0.0f, Duration, Ease::InBack).SetUpdate(true).SetId(this).OnComplete(std::move(done));
}

void MapPinBase::HideImmediate() {
    KillTweens();
    SetActive(false);
    // The scale is left at 0 so that a later Show grows the pin from nothing instead of starting
    // at full size.
    SetScale(_content.Get(), 0.0f);
}

// The lock pin.

void MapObjectLockPin::RemapReferences(const Platform::ObjectRemap& remap) {
    MapPinBase::RemapReferences(remap);
    remap.Remap(_lockLevel);
}

void MapObjectLockPin::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    MapPinBase::Initialize(mapObject, screen);
    auto* progress = EconomyLinks::Progress();
    // -1 stands for an object that no level reward unlocks, and also for a missing progress
    // service. The label is hidden in both cases.
    const std::int32_t lockedLevel = progress ? progress->GetRewardLockedLevel(EntityType::MapObject, Id()) : -1;
    auto* text = _lockLevel.Get();
    if (!text) return;
    text->GetGameObject().SetActive(lockedLevel != -1);
    if (lockedLevel == -1) return;
    // The shown level is the reward level plus two.
    auto value = _format;
    // The number takes the place of the three characters "{0}". With a locked level of 3 the
    // format "Lv {0}" becomes "Lv 5", and a format without the placeholder is replaced by the bare
    // number. The work is done on a copy, so the format can be used again on the next Initialize.
    const auto at = value.find("{0}");
    const auto number = std::to_string(lockedLevel + 2);
    if (at == std::string::npos) value = number;
    else value.replace(at, 3, number);
    text->SetText(value);
}

// The ruin pin.

void MapObjectRuinedPin::SelectPin() {
    // Only a linked MapObject has the type that chooses the handler. Other linked objects, a
    // missing screen and types outside the three cases leave the tap without effect.
    auto* object = dynamic_cast<MapObject*>(LinkedObject());
    auto* screen = Screen();
    if (!object || !screen) return;
    switch (object->ObjectType()) {
        case MapObjectType::Cell: screen->OnUnlockedObjectSelected(Id()); return;
        case MapObjectType::SimpleHouse: screen->OnRuinedObjectSelected(Id()); return;
        case MapObjectType::House: screen->OnUnlockedHouseSelected(Id()); return;
        default: return;
    }
}

// The reconstruction timer pin.

void RenovatedMapObjectRenovatedPin::RemapReferences(const Platform::ObjectRemap& remap) {
    MapPinBase::RemapReferences(remap);
    remap.Remap(_skipAmount);
    remap.Remap(_timer);
    remap.Remap(_skipButton);
}

void RenovatedMapObjectRenovatedPin::Awake() {
    MapPinBase::Awake();
    Platform::ObjectRef<RenovatedMapObjectRenovatedPin> self(this);
    if (auto* button = _skipButton.Get())
        _skipClick.value = button->OnClick().Subscribe([self] {
            if (auto* pin = self.Get()) pin->TrySkip();
        });
    // The model's updates refresh the texts at once, without waiting for the next tick in Update.
    // This subscription is made only if the model already exists when the pin awakes; without it
    // the tick alone keeps the pin current.
    if (auto* model = MapObjectsController::Current())
        _objectsUpdated.value = model->ObjectsUpdated().Subscribe([self](MapObjectsController&) {
            if (auto* pin = self.Get()) pin->UpdateValues();
        });
}

void RenovatedMapObjectRenovatedPin::OnDestroy() {
    _skipClick.value.Reset();
    _objectsUpdated.value.Reset();
    MapPinBase::OnDestroy();
}

void RenovatedMapObjectRenovatedPin::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    MapPinBase::Initialize(mapObject, screen);
    UpdateValues();
}

void RenovatedMapObjectRenovatedPin::Update() {
    // Refreshed once a second of game time.
    _sinceRefresh -= Platform::FrameLoop::Instance().DeltaTime();
    if (_sinceRefresh > 0) return;
    _sinceRefresh = 1.0f;
    UpdateValues();
}

void RenovatedMapObjectRenovatedPin::UpdateValues() {
    auto* model = MapObjectsController::Current();
    if (!model || !LinkedObject()) return;
    // The added second makes the rounded-down text reach zero only when the time is really up:
    // with 59.4 seconds left the label reads "1m 0s", and with 0.4 left it reads "0m 1s". The
    // price below is worked out from the same padded time, so label and price agree.
    const auto remaining = model->GetRemainingReconstructionTime(Id()) + Platform::TimeSpan::FromSeconds(1);
    if (remaining.TotalSeconds() <= 0) {
        SetText(_timer, "00m 00s");
        return;
    }
    // The price is kept because TrySkip charges this stored value, which is the one on the label,
    // instead of working out a new one at the tap.
    _skipPrice = model->GetSkipRenovatePrice(static_cast<float>(remaining.TotalSeconds()));
    SetText(_skipAmount, std::to_string(_skipPrice));
    SetText(_timer, ReconstructionTimerText(remaining));
}

void RenovatedMapObjectRenovatedPin::TrySkip() {
    // The skip button lies on the pin, so a tap on it also counts as selecting the pin, even when
    // no purchase follows.
    Select();
    auto* model = MapObjectsController::Current();
    if (!model || !LinkedObject()) return;
    const auto id = Id();
    // A completed object has no time left but must not be paid for again.
    if (model->GetObjectState(id) != MapObjectStateType::Reconstructing) return;
    const auto remaining = model->GetRemainingReconstructionTime(id);
    if (remaining.TotalSeconds() < 0) return;
    const auto price = _skipPrice;
    // The callback takes the id and the price by value and does not touch the pin, which may be
    // gone by the time the purchase completes. It looks the model up again and goes on only if the
    // object is still under reconstruction.
    IngamePurchasesHelper::TryPurchase(Currency::Gems, price, Placement, Placement, [id, price] {
        auto* map = MapObjectsController::Current();
        if (!map || map->GetObjectState(id) != MapObjectStateType::Reconstructing) return;
        // Read before the reconstruction is completed, since afterwards there would be no
        // remaining time to report.
        const auto seconds = map->GetRemainingReconstructionTime(id).TotalSeconds();
        Wendax::Analytics::AnalyticsHelper::TrackMapObjectRenovationSkip(id, static_cast<std::int32_t>(std::nearbyint(seconds)), price);
        map->CompleteObjectReconstruction(id, true, true);
    });
}

void RenovatedMapObjectRenovatedPin::SkipButton_OnAdImpressionCompleted(Wendax::UI::RewardedVideoButtonModule&,
                                                                        const Wendax::IAdsImpressionResult& result) {
    if (result.IsWatched()) TrySkip();
}

// The mission pin.

void RenovationMapObjectProgressElement::SetActive(bool active) { SetShown(_fill.Get(), active); }

// Reads the state that SetActive writes to the fill. An element without a fill object counts as
// not filled.
bool RenovationMapObjectProgressElement::IsFilled() const {
    const auto* fill = _fill.Get();
    return fill && fill->ActiveSelf();
}

void MapMissionPin::RemapReferences(const Platform::ObjectRemap& remap) {
    MapPinBase::RemapReferences(remap);
    remap.Remap(_missionIcon);
    remap.Remap(_progress);
    remap.Remap(_progressRoot);
    remap.Remap(_progressElementTemplate);
}

void MapMissionPin::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    MapPinBase::Initialize(mapObject, screen);
    // The icon is looked up under one fixed mission type, so it does not vary with the linked
    // object. No library, no entry or an empty icon name clears the sprite.
    if (auto* icon = _missionIcon.Get()) {
        const auto* views = MissionsViewLibrary::Instance();
        const auto& byType = views ? views->MissionViewDescriptorByTypes() : std::map<MissionType, const MissionViewDescriptor*>{};
        const auto found = byType.find(IconMissionType);
        icon->SetSprite(found == byType.end() || found->second->icon.empty() ? nullptr : NamedSprite(found->second->icon));
    }
    // Elements from the previous Initialize are removed first; otherwise each return of this pin
    // would add another row to the progress.
    for (auto& element : _elements.value)
        if (auto* e = element.Get()) Platform::Object::Destroy(&e->GetGameObject());
    _elements.value.clear();
    auto* missions = GameFlowLinks::Missions();
    const auto id = Id();
    const std::int32_t count = missions ? missions->GetMapObjectMissionsCount(id) : -1;
    // The row appears only after the predefined missions are completed and if the object has
    // missions at all. A missing missions service gives a count of -1 and hides it too.
    const bool shown = missions && missions->IsPredefinedMissionsCompleted() && count > 0;
    SetShown(ObjectOf(_progress.Get()), shown);
    auto* element = _progressElementTemplate.Get();
    auto* root = _progressRoot.Get();
    if (!shown || !element || !root) return;
    const std::int32_t done = missions->GetMapObjectCompletedMissionsCount(id);
    for (std::int32_t i = 0; i < count; ++i) {
        auto& copy = Platform::Object::Instantiate(*element, &root->GetTransform());
        // Two different switches: this one makes the copy itself visible, whatever state the
        // template is in, while the SetActive below affects only its fill. With 3 missions and 1
        // completed, three elements appear and the first is filled.
        copy.GetGameObject().SetActive(true);
        copy.SetActive(i < done);
        _elements.value.emplace_back(&copy);
    }
}

void MapMissionPin::SelectPin() {
    if (auto* screen = Screen()) screen->OnMissionPinSelected(Id());
}

// The house progress pin.

void HouseRenovatingPin::RemapReferences(const Platform::ObjectRemap& remap) {
    MapPinBase::RemapReferences(remap);
    remap.Remap(_value);
    remap.Remap(_fill);
}

void HouseRenovatingPin::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    MapPinBase::Initialize(mapObject, screen);
    // The scene name, not the map id, is the key of the saved progress and also what SelectPin
    // hands to the screen.
    _houseOfferId = HouseScene(Id());
    const float progress = HouseProgress(_houseOfferId);
    if (auto* fill = _fill.Get()) fill->SetFillAmount(progress);
    SetText(_value, ProgressPercentText(progress));
}

void HouseRenovatingPin::SelectPin() {
    if (auto* screen = Screen()) screen->OnHouseSelected(_houseOfferId);
}

// The house sale pin.

void HousePinIcon::Describe(Platform::Members<HousePinIcon>& m) {
    m.Field("offerState", &HousePinIcon::offerState).Field("iconSprite", &HousePinIcon::iconSprite);
}

void HouseRenovatedPin::RemapReferences(const Platform::ObjectRemap& remap) {
    MapPinBase::RemapReferences(remap);
    remap.Remap(_icon);
    remap.Remap(_iconShadow);
    remap.Remap(_value);
    remap.Remap(_offerIsNewNotification);
}

void HouseRenovatedPin::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    MapPinBase::Initialize(mapObject, screen);
    // Must come before the new subscriptions, which are appended to a list. Without it every
    // return to this pin would add four more handlers to those already there.
    Unsubscribe();
    _houseOfferId = HouseScene(Id());
    UpdateViewImmediate(_houseOfferId, GetHouseOfferState(_houseOfferId));
    auto* offers = HouseOffersController::Current();
    if (!offers) return;
    Platform::ObjectRef<HouseRenovatedPin> self(this);
    // The three sale events share this handler and may concern any house; UpdateView drops records
    // of other houses by their id.
    auto update = [self](HouseOfferData& record) {
        if (auto* pin = self.Get()) pin->UpdateView(record.HouseId, record.State);
    };
    auto& subscriptions = _subscriptions.value;
    subscriptions.push_back(offers->HousePutUpOnAuction().Subscribe(update));
    subscriptions.push_back(offers->HouseOfferReady().Subscribe(update));
    subscriptions.push_back(offers->HouseOfferAccepted().Subscribe(update));
    // The mark of a new offer has its own event and its own check of the house, since SetIsNew
    // takes no id. It moves only the badge and leaves the icon and the countdown alone.
    subscriptions.push_back(offers->HouseOfferNewStateChanged().Subscribe([self](HouseOfferData& record) {
        if (auto* pin = self.Get(); pin && record.HouseId == pin->_houseOfferId) pin->SetIsNew(record.IsNew);
    }));
}

void HouseRenovatedPin::SelectPin() {
    if (auto* screen = Screen()) screen->OnHouseSelected(_houseOfferId);
}

void HouseRenovatedPin::Unsubscribe() { _subscriptions.value.clear(); }

// The sale record decides when there is one. Without it a renovated building counts as an accepted
// offer, and any other building has no offer state.
HouseOfferState HouseRenovatedPin::GetHouseOfferState(const std::string& houseSceneId) const {
    auto* offers = HouseOffersController::Current();
    if (const auto* record = offers ? offers->GetHouseOfferData(houseSceneId) : nullptr) return record->State;
    auto* model = MapObjectsController::Current();
    if (model && model->GetBuildingState(Id()) == MapBuildingStateType::Renovated) return HouseOfferState::OfferAccepted;
    return HouseOfferState::None;
}

// Puts the whole look of a state in place without animation: icon, shadow, badge, value and
// countdown. Initialize uses it directly, and UpdateView calls it in the middle of its animation.
void HouseRenovatedPin::UpdateViewImmediate(const std::string& houseSceneId, HouseOfferState state) {
    if (houseSceneId != _houseOfferId) return;
    _houseOfferState = state;
    auto* offers = HouseOffersController::Current();
    const auto* record = offers ? offers->GetHouseOfferData(houseSceneId) : nullptr;
    if (auto* icon = _icon.Get()) {
        const auto found = std::find_if(_housePinIcons.begin(), _housePinIcons.end(),
                                        [state](const HousePinIcon& entry) { return entry.offerState == state; });
        icon->SetSprite(found == _housePinIcons.end() ? nullptr : NamedSprite(found->iconSprite));
    }
    SetShown(_iconShadow.Get(), state != HouseOfferState::OfferAccepted);
    SetShown(_offerIsNewNotification.Get(), state == HouseOfferState::OfferIsReady && record && record->IsNew);
    const bool counting = state == HouseOfferState::WaitingOffer || state == HouseOfferState::OfferIsReady;
    SetShown(ValuePart(_value.Get(), _content.Get()), counting);
    if (counting) {
        // An inactive object does not start counting here; OnEnable starts it later from the state
        // stored above.
        if (GetGameObject().ActiveInHierarchy()) StartCountdown();
    } else {
        _countdownRunning = false;
    }
}

void HouseRenovatedPin::UpdateView(const std::string& houseSceneId, HouseOfferState state) {
    if (houseSceneId != _houseOfferId || state == _houseOfferState) return;
    // A buyer arriving keeps the waiting view: the countdown goes on with the new offer time.
    if (_houseOfferState == HouseOfferState::WaitingOffer && state == HouseOfferState::OfferIsReady) return;
    // The address of the state field serves as the id of this animation, so it can be stopped
    // without touching the pin's own show and hide tweens or the badge tween of SetIsNew.
    Tweens::Kill(&_houseOfferState);
    auto* icon = ObjectOf(_icon.Get());
    auto* value = ValuePart(_value.Get(), _content.Get());
    auto* badge = _offerIsNewNotification.Get();
    auto sequence = Tweens::CreateSequence();
    sequence.Append(PartScaleTween(icon, 0, AnimationDuration, Ease::InBack));
    sequence.Join(PartScaleTween(value, 0, AnimationDuration, Ease::InBack));
    sequence.Join(PartScaleTween(badge, 0, AnimationDuration, Ease::InBack));
    Platform::ObjectRef<HouseRenovatedPin> self(this);
    // The swap happens while the parts are at scale 0, so the change of icon is not seen. The
    // stored state also changes only here, not when the animation starts.
    sequence.AppendCallback([self, houseSceneId, state] {
        if (auto* pin = self.Get()) pin->UpdateViewImmediate(houseSceneId, state);
    });
    sequence.Append(PartScaleTween(icon, 1, AnimationDuration, Ease::OutBack));
    // The parts return one after another: the icon first, the value 0.1 seconds later and the
    // badge, for a new offer, 0.2 seconds later.
    sequence.Join(PartScaleTween(value, 1, AnimationDuration, Ease::OutBack).SetDelay(0.1f));
    auto* offers = HouseOffersController::Current();
    const auto* record = offers ? offers->GetHouseOfferData(houseSceneId) : nullptr;
    if (record && record->IsNew) sequence.Join(PartScaleTween(badge, 1, AnimationDuration, Ease::OutBack).SetDelay(0.2f));
    sequence.SetUpdate(true).SetId(&_houseOfferState);
}

// Uses the address of the id field as its tween id, apart from the view's animation. The badge has
// to be active before it grows, and it is switched off only after it has shrunk.
void HouseRenovatedPin::SetIsNew(bool isNew) {
    Tweens::Kill(&_houseOfferId);
    auto* badge = _offerIsNewNotification.Get();
    if (!badge) return;
    if (isNew) {
        badge->SetActive(true);
        PartScaleTween(badge, 1, AnimationDuration, Ease::OutBack).SetUpdate(true).SetId(&_houseOfferId);
        return;
    }
    Platform::ObjectRef<Platform::GameObject> handle(badge);
    PartScaleTween(badge, 0, AnimationDuration, Ease::InBack).SetUpdate(true).SetId(&_houseOfferId).OnComplete([handle] {
        if (auto* b = handle.Get()) b->SetActive(false);
    });
}

// Setting the wait to 0 makes the next Update write the text at once. A countdown already running
// keeps its rhythm, so repeated calls are harmless.
void HouseRenovatedPin::StartCountdown() {
    if (_countdownRunning) return;
    _countdownRunning = true;
    _untilRefresh = 0;
}

// Writes the text and returns the wait until the next one, which depends on how much time remains.
// The record is read anew each time, so a changed offer time is picked up without a restart. No
// record counts as zero time left.
double HouseRenovatedPin::RefreshCountdown() {
    auto* offers = HouseOffersController::Current();
    const auto* record = offers ? offers->GetHouseOfferData(_houseOfferId) : nullptr;
    const auto remaining = record ? HouseOfferCountdown::RemainingTime(record->OfferTime) : Platform::TimeSpan::Zero();
    SetText(_value, HouseOfferCountdown::Text(remaining));
    return HouseOfferCountdown::UpdateInterval(remaining);
}

void HouseRenovatedPin::OnEnable() {
    if (_houseOfferState == HouseOfferState::WaitingOffer || _houseOfferState == HouseOfferState::OfferIsReady) StartCountdown();
}

void HouseRenovatedPin::Update() {
    if (!_countdownRunning) return;
    _untilRefresh -= Platform::FrameLoop::Instance().DeltaTime();
    if (_untilRefresh > 0) return;
    _untilRefresh = RefreshCountdown();
}

void HouseRenovatedPin::OnDestroy() {
    Unsubscribe();
    // The base stops only tweens whose id is the pin itself, so the two animations with ids of
    // their own are stopped here.
    Tweens::Kill(&_houseOfferState);
    Tweens::Kill(&_houseOfferId);
    MapPinBase::OnDestroy();
}

// The office pin.

void OfficeRenovatedPin::RemapReferences(const Platform::ObjectRemap& remap) {
    MapPinBase::RemapReferences(remap);
    remap.Remap(_lockIcon);
}

// Locked while fewer missions are completed than the unlock level: with a level of 5 the office is
// locked at 4 and open at 5. If the missions or the map model are missing, it counts as open.
bool OfficeRenovatedPin::IsOfficeLocked() {
    auto* missions = GameFlowLinks::Missions();
    auto* model = MapObjectsController::Current();
    return missions && model && missions->CompletedMissionsCount() < model->OfficeUnlockLevel();
}

void OfficeRenovatedPin::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    MapPinBase::Initialize(mapObject, screen);
    _houseOfferId = HouseScene(Id());
    SetShown(_lockIcon.Get(), IsOfficeLocked());
}

void OfficeRenovatedPin::SetActive(bool active) {
    auto* model = MapObjectsController::Current();
    // A request to show a locked office turns into hiding it if the map model asks for that.
    // Hiding is passed on unchanged.
    if (active && IsOfficeLocked() && model && model->HidePinIfLocked()) active = false;
    MapPinBase::SetActive(active);
}

void OfficeRenovatedPin::SelectPin() {
    auto* screen = Screen();
    if (!screen) return;
    if (!IsOfficeLocked()) {
        screen->OnHouseSelected(_houseOfferId);
        return;
    }
    // A tap on a locked office does not open it; the player gets a hint and is pointed to the play
    // button instead.
    ShowMapHint("not_available_office_key", 1.0f);
    screen->ShowSimplePlayButtonTutorial(1.5f);
}

// Containers.

void MapPinContainer::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_bindTo);
    for (auto& pin : _pins) remap.Remap(pin);
}

void MapPinContainer::OnDestroy() {
    _activity.value.Reset();
    _objectChanged.value.Reset();
    KillTweens();
}

// Builds the index on the first call and keeps it, so pins added to the list later are not found.
// Empty references are skipped, and two pins of one type raise an error because a type must lead
// to exactly one pin.
const std::map<std::int32_t, Platform::ObjectRef<MapPinBase>>& MapPinContainer::PinsByType() {
    if (!_pinsByTypeBuilt.value) {
        _pinsByTypeBuilt.value = true;
        for (const auto& pin : _pins) {
            auto* p = pin.Get();
            if (!p) continue;
            if (!_pinsByType.value.emplace(p->PinType(), pin).second)
                throw Platform::ArgumentException("The pin container '" + Name() + "' has two pins of type " +
                                                  std::to_string(p->PinType()) + ".");
        }
    }
    return _pinsByType.value;
}

// Null is a normal answer: a type without a pin means the object shows none in that state.
MapPinBase* MapPinContainer::FindPin(std::int32_t pinType) {
    const auto& pins = PinsByType();
    const auto found = pins.find(pinType);
    return found == pins.end() ? nullptr : found->second.Get();
}

void MapPinContainer::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    // Stored before GetPinType is called below, because the containers work out the type from the
    // linked object.
    _linkedObject = &mapObject;
    _screen = screen;
    for (auto& pin : _pins)
        if (auto* p = pin.Get()) p->HideImmediate();
    SetActivePinImmediate(GetPinType());
    if (auto* observer = mapObject.GetGameObject().GetComponent<ActivityObserver>()) {
        _objectActivityObserver = observer;
        Platform::ObjectRef<MapPinContainer> self(this);
        // Showing a container whose object is inactive only records the wish in _isActive. When
        // the object becomes active again this handler carries it out, but not if the container
        // has been hidden in the meantime.
        _activity.value = observer->ActivityChanged().Subscribe([self] {
            auto* container = self.Get();
            if (container && !container->ObjectInactive() && container->_isActive) container->Show(0);
        });
    }
}

// An object without an observer counts as active.
bool MapPinContainer::ObjectInactive() const {
    const auto* observer = _objectActivityObserver.Get();
    return observer && !observer->IsActive();
}

void MapPinContainer::BindTo(Platform::GameObject* target) {
    if (auto* bind = _bindTo.Get()) bind->SetBindTo(target);
}

void MapPinContainer::KillTweens() { Tweens::Kill(this); }

void MapPinContainer::SetActivePinImmediate(std::int32_t pinType) {
    if (pinType == _activePin) return;
    if (auto* old = FindPin(_activePin)) old->HideImmediate();
    _activePin = pinType;
    auto* pin = FindPin(pinType);
    auto* object = _linkedObject.Get();
    if (!pin || !object) return;
    // The pin is initialized each time it becomes active, before it is shown, so its content
    // matches the object's present state from the first frame.
    pin->Initialize(*object, _screen);
    pin->ShowImmediate();
}

void MapPinContainer::SetActivePin(std::int32_t pinType) {
    if (pinType == _activePin) return;
    Platform::ObjectRef<MapPinContainer> self(this);
    // Runs once the old pin has gone, or at once if there was none, so two pins are not seen
    // together. The active type is updated here, not at the call, and the container is checked
    // again because it may have been destroyed during the hide.
    auto showNew = [self, pinType] {
        auto* container = self.Get();
        if (!container) return;
        container->_activePin = pinType;
        auto* pin = container->FindPin(pinType);
        auto* object = container->_linkedObject.Get();
        if (!pin || !object) return;
        pin->Initialize(*object, container->_screen);
        pin->Show();
    };
    if (auto* old = FindPin(_activePin)) old->Hide(std::move(showNew));
    else showNew();
}

void MapPinContainer::Show(float delay) {
    // Set before the check of the object, so that a request made while the object is inactive is
    // remembered for the activity handler.
    _isActive = true;
    if (ObjectInactive()) return;
    KillTweens();
    GetGameObject().SetActive(true);
    // This scales the container's own transform under the container's id, so a pin can change
    // inside it during the same time without either stopping the other.
    ScaleTween(GetTransform(), 1.0f, 0.3f, Ease::OutBack).SetDelay(delay).SetUpdate(true).SetId(this);
}

void MapPinContainer::ShowImmediate() {
    _isActive = true;
    if (ObjectInactive()) return;
    KillTweens();
    SetScale(&GetTransform(), 1.0f);
    GetGameObject().SetActive(true);
}

void MapPinContainer::Hide() {
    _isActive = false;
    KillTweens();
    // The completion needs only the game object, so it holds a reference to that and does nothing
    // if the object is gone. Until the tween ends the container stays active and visible.
    Platform::ObjectRef<Platform::GameObject> object(&GetGameObject());
    ScaleTween(GetTransform(), 0.0f, 0.3f, Ease::InBack).SetUpdate(true).SetId(this).OnComplete([object] {
        if (auto* o = object.Get()) o->SetActive(false);
    });
}

void MapPinContainer::HideImmediate() {
    _isActive = false;
    KillTweens();
    SetScale(&GetTransform(), 0.0f);
    GetGameObject().SetActive(false);
}

void MapObjectPinContainer::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    // The base call shows the first pin without animation; the subscription made afterwards then
    // animates the later changes. An object of another type keeps that first setup but gets no
    // updates and no binding to a pivot.
    MapPinContainer::Initialize(mapObject, screen);
    auto* object = dynamic_cast<MapObject*>(&mapObject);
    if (!object) return;
    Platform::ObjectRef<MapObjectPinContainer> self(this);
    _objectChanged.value = object->StateChanged().Subscribe([self](MapObject&) {
        if (auto* container = self.Get()) container->SetActivePin(container->GetPinType());
    });
    BindTo(object->Pivot());
}

std::int32_t MapObjectPinContainer::GetPinType() const {
    const auto* object = dynamic_cast<const MapObject*>(LinkedObject());
    if (!object) return 0;
    const auto state = object->StateType();
    // A locked object shows its lock pin only if the locked state is available for it. Otherwise
    // the type is 0, which shows nothing unless a pin of type 0 is in the list.
    if (state == MapObjectStateType::Locked && !object->IsLockedStateAvailable()) return 0;
    return static_cast<std::int32_t>(state);
}

void SimpleHousePinContainer::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    MapPinContainer::Initialize(mapObject, screen);
    auto* house = dynamic_cast<MapSimpleHouse*>(&mapObject);
    if (!house) return;
    Platform::ObjectRef<SimpleHousePinContainer> self(this);
    _objectChanged.value = house->LinkedMissionStateChanged().Subscribe([self](MapSimpleHouse&, const std::optional<Mission>&) {
        // The event's mission is not used; the type is read again from the house, so the pin
        // follows the state at the time the handler runs.
        if (auto* container = self.Get()) container->SetActivePin(container->GetPinType());
    });
    BindTo(house->Pivot());
}

// Such a house has just one type to show: ActiveMission while a mission is linked, and 0
// otherwise.
std::int32_t SimpleHousePinContainer::GetPinType() const {
    const auto* house = dynamic_cast<const MapSimpleHouse*>(LinkedObject());
    return house && house->LinkedMission() ? static_cast<std::int32_t>(SimpleMapHouseState::ActiveMission) : 0;
}

void HousePinContainer::Initialize(Platform::Component& mapObject, IMapPinHandlers* screen) {
    MapPinContainer::Initialize(mapObject, screen);
    auto* house = dynamic_cast<MapHouse*>(&mapObject);
    if (!house) return;
    Platform::ObjectRef<HousePinContainer> self(this);
    _objectChanged.value = house->StateChanged().Subscribe([self](MapHouse&, MapBuildingStateType) {
        if (auto* container = self.Get()) container->SetActivePin(container->GetPinType());
    });
    BindTo(house->Pivot());
}

std::int32_t HousePinContainer::GetPinType() const {
    const auto* house = dynamic_cast<const MapHouse*>(LinkedObject());
    // The building state is used as the pin type as it is, so the pins in this container's list
    // must report the numeric values of MapBuildingStateType. A change of those values has to be
    // matched in the pins.
    return house ? static_cast<std::int32_t>(house->StateType()) : 0;
}

}  // namespace Game
