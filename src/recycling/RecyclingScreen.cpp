/*
 * Drives the recycling screen: it shows the controller's recycling objects through one view per
 * recorded state and turns taps into loads, skips and claims. A UIRecyclingObject listens to its
 * state views; when the visible one raises Completed, it is hidden and the view for the record's
 * current state follows. The controller's records decide what happens, while the counts in slots
 * and counters are display and may lag behind a flight. Loads and claims therefore reach the
 * record before the slot raises StateChanged, because the listeners read the record. Tutorial
 * callbacks wait in a state view or travel with the load popup's options.
 */
#include "recycling/RecyclingScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/EconomyLinks.h"
#include "economy/EntityViews.h"
#include "economy/IngamePurchasesHelper.h"
#include "economy/Utils.h"
#include "game/GameFlowLinks.h"
#include "map/InputsHelper.h"
#include "map/RenovationMapScreen.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"
#include "state/GameSaveData.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

void SetText(const Platform::ObjectRef<Platform::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetShown(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// A null component gives the zero vector, so a flight whose end is not set up still gets a
// position.
Platform::Vector3 PositionOf(const Platform::Component* component) {
    return component ? component->GetGameObject().GetTransform().Position() : Platform::Vector3{};
}

/// The pending callback, run once with `result`.
void Report(std::function<void(bool)>& pending, bool result) {
    // The pending slot is emptied before the call, so a callback that ends up here again finds
    // nothing to run, and one that stores a new callback does not have it wiped afterwards. An
    // empty pending callback is simply skipped.
    if (auto callback = std::exchange(pending, nullptr)) callback(result);
}

}  // namespace

// ---- Counters

void RecyclingResourceCounter::Initialize(Currency currency, const std::string& icon, std::int32_t holding) {
    _currency = currency;
    if (auto* image = _icon.Get()) {
        image->SetSprite(NamedSprite(icon));
        image->SetPreserveAspect(true);
    }
    if (auto* value = _value.Get()) value->SetValue(holding, 0);
}

// Works on the number on display, not on the save: a counter showing 12 shows 7 after a delta of
// -5. There is no lower limit here.
void RecyclingResourceCounter::ChangeResourceValue(std::int32_t delta) {
    if (auto* value = _value.Get()) value->SetValue(value->Value() + delta, 0);
}

std::int32_t RecyclingResourceCounter::Value() const {
    const auto* value = _value.Get();
    return value ? value->Value() : 0;
}

// Builds one counter per available resource from a template that stays hidden itself. If the
// template or the root is not set, no counters exist and GetCounter returns null, which the
// loading flight handles by starting at the slot instead.
void RecyclingResourcesContainer::Initialize(const RecyclingController& controller) {
    auto* templ = _resourceCounterTemplate.Get();
    auto* root = _root.Get();
    if (!templ || !root) return;
    templ->GetGameObject().SetActive(false);
    if (auto* separator = _separator.Get()) separator->SetActive(false);
    const auto* save = GameSaveData::Instance();
    bool first = true;
    for (const auto currency : controller.GetAvailableResources()) {
        // The exchange gives true only on the first pass, so a separator precedes each counter but
        // the first: three resources get two separators.
        if (auto* separator = _separator.Get(); separator && !std::exchange(first, false))
            Platform::Object::Instantiate(*separator, &root->GetTransform()).SetActive(true);
        first = false;
        auto& counter = Platform::Object::Instantiate(*templ, &root->GetTransform());
        counter.Initialize(currency, RecyclingController::GetResourceIcon(currency), save ? save->GetCurrency(currency) : 0);
        counter.GetGameObject().SetActive(true);
        _counters[currency] = &counter;
    }
}

RecyclingResourceCounter* RecyclingResourcesContainer::GetCounter(Currency currency) const {
    const auto it = _counters.find(currency);
    return it == _counters.end() ? nullptr : it->second.Get();
}

// ---- Slots and object views

void UIRecyclingObjectSlot::Awake() {
    // The click handler holds a reference to the slot instead of a bare pointer and tests it
    // before use. The same pattern returns below wherever a callback can outlive the object that
    // made it.
    Platform::ObjectRef<UIRecyclingObjectSlot> self(this);
    if (auto* button = _button.Get())
        _click = button->OnClick().Subscribe([self] {
            if (self) self->Click();
        });
}

void UIRecyclingObjectSlot::OnDestroy() {
    _click.Reset();
    _selected.RemoveAllListeners();
    _stateChanged.RemoveAllListeners();
}

// A slot is copied as part of its object view. References passed through the remap follow the
// copy; a new reference to one of the slot's own parts has to be added here, or it stays on the
// part it pointed to before.
void UIRecyclingObjectSlot::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_icon);
    remap.Remap(_count);
    remap.Remap(_loadingState);
    remap.Remap(_loadedState);
}

// Sets the four values before a single refresh and raises no StateChanged, so filling a slot can
// never complete a state. Equal counts, such as 3 of 3, make the slot full from the start.
void UIRecyclingObjectSlot::Initialize(std::int32_t index, Currency type, std::int32_t loaded, std::int32_t target) {
    _slotIndex = index;
    _resourceType = type;
    _loadedCount = loaded;
    _targetCount = target;
    UpdateState();
}

// Derives the whole look from the two counts. With 2 of 5 loaded the slot shows the resource icon
// and the number 3; at 5 of 5 the loaded state replaces them and the button stops reacting. A
// target of 0 counts as loaded.
void UIRecyclingObjectSlot::UpdateState() {
    const bool loading = _loadedCount < _targetCount;
    SetShown(_loadingState, loading);
    SetShown(_loadedState, !loading);
    if (auto* icon = _icon.Get()) {
        icon->GetGameObject().SetActive(loading);
        if (loading) {
            icon->SetSprite(NamedSprite(RecyclingController::GetResourceIcon(_resourceType)));
            icon->SetPreserveAspect(true);
        }
    }
    if (auto* count = _count.Get()) {
        count->GetGameObject().SetActive(loading);
        count->SetText(std::to_string(_targetCount - _loadedCount));
    }
    if (auto* button = _button.Get()) button->SetInteractable(loading);
}

// A count of 0 is meaningful: it changes no number but still raises StateChanged, which makes the
// owning state look at the record again. The sum is not limited to the target, so callers must not
// overfill.
void UIRecyclingObjectSlot::LoadResources(std::int32_t count) { SetLoadedCount(_loadedCount + count); }

// The look is refreshed before the event, so listeners find the slot already up to date. The event
// is raised even when the count stays the same.
void UIRecyclingObjectSlot::SetLoadedCount(std::int32_t loaded) {
    _loadedCount = loaded;
    UpdateState();
    _stateChanged.Raise(*this);
}

void UIRecyclingObjectSlot::Click() {
    if (_loadedCount < _targetCount) _selected.Raise(*this);
}

std::vector<UIRecyclingObjectSlot*> UIRecyclingObjectView::Slots() const {
    std::vector<UIRecyclingObjectSlot*> slots;
    for (const auto& slot : _slots)
        if (auto* s = slot.Get()) slots.push_back(s);
    return slots;
}

void UIRecyclingObjectView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_view);
    for (auto& slot : _slots) remap.Remap(slot);
}

// Takes the first view with exactly the wanted number of slots: three resources need a view of
// three, and one of four does not stand in for it. Without a match the result is null, and
// CreateView then logs an error.
UIRecyclingObjectView* UIRecyclingObjectViewFactory::Find(const std::vector<Platform::ObjectRef<UIRecyclingObjectView>>& views,
                                                          std::size_t count) {
    for (const auto& view : views)
        if (auto* v = view.Get(); v && v->_slots.size() == count) return v;
    return nullptr;
}

// ---- State views

void UIRecyclingObjectState::SetActiveImmediate(bool active) {
    if (_isActive == active) return;
    _isActive = active;
    Tweens::Kill(this);
    if (active) {
        _completedRaised = false;
        OnSetActiveImmediate();
    } else {
        OnSetInactiveImmediate();
    }
}

void UIRecyclingObjectState::SetActive(bool active, std::function<void()> callback) {
    // Asking for the state the view already has does nothing at all, and the callback is not run
    // either.
    if (_isActive == active) return;
    _isActive = active;
    // Stops an unfinished slide of the previous direction before the new one starts, since both
    // would move the same view. The delayed calls of a tutorial highlight carry the same id and
    // are stopped with it.
    Tweens::Kill(this);
    if (active) {
        // Each activation may complete once, so the flag left by the previous one has to be
        // cleared before the hook runs: the processing view can complete from inside OnSetActive.
        _completedRaised = false;
        OnSetActive(std::move(callback));
    } else {
        OnSetInactive(std::move(callback));
    }
}

// The inactive test comes first in the condition, so a call on an inactive view returns without
// using up the single completion of the next activation.
void UIRecyclingObjectState::RaiseCompleted() {
    // Once per activation: later slot changes or a second tap while sliding out change nothing.
    if (!_isActive || std::exchange(_completedRaised, true)) return;
    _completed.Raise(*this);
}

void UIRecyclingObjectState::OnDestroy() {
    Tweens::Kill(this);
    _completed.RemoveAllListeners();
}

// These three go through the owner and give null until SetOwner was called. The record is looked
// up again on each call, so callers test the result instead of keeping it.
RecyclingObject* UIRecyclingObjectState::Object() const { return _owner ? _owner->Object() : nullptr; }
RecyclingController* UIRecyclingObjectState::Controller() const { return _owner ? _owner->Controller() : nullptr; }
RecyclingScreen* UIRecyclingObjectState::Screen() const { return _owner ? _owner->Screen() : nullptr; }

// Nothing is animated here, so the callback runs at once and a following state can start in the
// same call.
void UIRecyclingObjectLockedState::OnSetActive(std::function<void()> callback) {
    SetShown(_content, true);
    if (callback) callback();
}
void UIRecyclingObjectLockedState::OnSetInactive(std::function<void()> callback) {
    SetShown(_content, false);
    if (callback) callback();
}
void UIRecyclingObjectLockedState::OnSetActiveImmediate() { SetShown(_content, true); }
void UIRecyclingObjectLockedState::OnSetInactiveImmediate() { SetShown(_content, false); }

std::vector<UIRecyclingObjectSlot*> UIRecyclingObjectSlotsState::Slots() const {
    const auto* view = _objectView.Get();
    return view ? view->Slots() : std::vector<UIRecyclingObjectSlot*>{};
}

UIRecyclingObjectSlot* UIRecyclingObjectSlotsState::Slot(std::int32_t index) const {
    const auto slots = Slots();
    return index >= 0 && static_cast<std::size_t>(index) < slots.size() ? slots[static_cast<std::size_t>(index)] : nullptr;
}

bool UIRecyclingObjectSlotsState::CreateView() {
    // An existing view is kept, so a repeated call neither adds a second view nor subscribes to
    // the slots twice.
    if (_objectView) return true;
    const auto* object = Object();
    auto* root = _objectViewRoot.Get();
    // The template is only looked up when there is a record, so a template that is not null also
    // proves the record used for filling the slots further down.
    auto* templ = object ? Template(*object) : nullptr;
    if (!templ || !root) {
        Platform::Console::LogError("RecyclingScreen: the scene has no object view for the slots of '" +
                                    (Owner() ? Owner()->ObjectId() : std::string()) + "'.");
        return false;
    }
    auto& view = Platform::Object::Instantiate(*templ, &root->GetTransform());
    // The objects' pictures carry their ids.
    if (auto* picture = view._view.Get(); picture && Owner()) picture->SetSprite(NamedSprite(Owner()->ObjectId()));
    view.GetGameObject().SetActive(true);
    _objectView = &view;
    Platform::ObjectRef<UIRecyclingObjectSlotsState> self(this);
    const auto slots = view.Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        FillSlot(*object, *slots[i], static_cast<std::int32_t>(i));
        _slotEvents.push_back(slots[i]->StateChanged().Subscribe([self](UIRecyclingObjectSlot& slot) {
            if (self) self->OnSlotStateChanged(slot);
        }));
        _slotEvents.push_back(slots[i]->Selected().Subscribe([self](UIRecyclingObjectSlot& slot) {
            if (self) self->OnSlotSelected(slot);
        }));
    }
    return true;
}

// The slot subscriptions go first, so nothing arrives from a view that is being destroyed.
// OnViewDestroyed runs last, even if there was no view, and is where the derived states answer a
// tutorial that still waits with false.
void UIRecyclingObjectSlotsState::DestroyView() {
    _slotEvents.clear();
    if (auto* view = _objectView.Get()) Platform::Object::Destroy(&view->GetGameObject());
    _objectView = nullptr;
    OnViewDestroyed();
}

// Slides the view along x only; y is read back on each step and stays as it is. If the view or the
// point is missing, the callback runs immediately, so that the change to the next state does not
// get stuck on an absent slide.
void UIRecyclingObjectSlotsState::MoveTo(const Platform::ObjectRef<Platform::RectTransform>& point, std::function<void()> done) {
    auto* view = _objectView.Get();
    auto* rect = view ? view->GetComponent<Platform::RectTransform>() : nullptr;
    auto* to = point.Get();
    if (!rect || !to) {
        if (done) done();
        return;
    }
    Platform::ObjectRef<Platform::RectTransform> held(rect);
    Tweens::To<float>([held] { return held ? held->AnchoredPosition().x : 0.0f; },
                      [held](float x) {
                          if (held) held->SetAnchoredPosition({x, held->AnchoredPosition().y});
                      },
                      to->AnchoredPosition().x, Duration)
        .SetEase(Ease::InOutCubic)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

namespace {

// Takes x from one point and y from the other, which keeps the slide level. With a start point at
// (900, 40) and a default point at (0, -120) the view begins at (900, -120) and then slides to (0,
// -120). Without a row point y is 0.
void PlaceAt(UIRecyclingObjectView* view, const Platform::ObjectRef<Platform::RectTransform>& point,
             const Platform::ObjectRef<Platform::RectTransform>& rowPoint) {
    auto* rect = view ? view->GetComponent<Platform::RectTransform>() : nullptr;
    const auto* at = point.Get();
    const auto* row = rowPoint.Get();
    if (rect && at) rect->SetAnchoredPosition({at->AnchoredPosition().x, row ? row->AnchoredPosition().y : 0.0f});
}

}  // namespace

void UIRecyclingObjectSlotsState::OnSetActiveImmediate() {
    if (CreateView()) PlaceAt(_objectView.Get(), _objectViewDefaultPoint, _objectViewDefaultPoint);
}

void UIRecyclingObjectSlotsState::OnSetActive(std::function<void()> callback) {
    if (!CreateView()) {
        if (callback) callback();
        return;
    }
    PlaceAt(_objectView.Get(), _objectViewStartPoint, _objectViewDefaultPoint);
    MoveTo(_objectViewDefaultPoint, std::move(callback));
}

void UIRecyclingObjectSlotsState::OnSetInactive(std::function<void()> callback) {
    Platform::ObjectRef<UIRecyclingObjectSlotsState> self(this);
    // The old view is destroyed at the end of the slide and before the callback, which brings in
    // the next state. The callback runs even if this state is gone by then.
    MoveTo(_objectViewEndPoint, [self, callback = std::move(callback)] {
        if (self) self->DestroyView();
        if (callback) callback();
    });
}

void UIRecyclingObjectSlotsState::OnSetInactiveImmediate() { DestroyView(); }

// Answers a waiting tutorial before the base class stops the tweens and drops the listeners. The
// base call has to stay, because the slides are tagged with this object.
void UIRecyclingObjectSlotsState::OnDestroy() {
    _slotEvents.clear();
    OnViewDestroyed();
    UIRecyclingObjectState::OnDestroy();
}

UIRecyclingObjectView* UIRecyclingObjectLoadingState::Template(const RecyclingObject& object) const {
    auto* factory = _objectViewsFactory.Get();
    return factory ? factory->GetObjectViewTemplate(object.TargetResources.size()) : nullptr;
}

// Loaded entries may be fewer than targets, and a missing one counts as 0. The target itself is
// read without a range check, so the view must not have more slots than the object has targets;
// Template selects by that number for this reason.
void UIRecyclingObjectLoadingState::FillSlot(const RecyclingObject& object, UIRecyclingObjectSlot& slot, std::int32_t index) const {
    const auto i = static_cast<std::size_t>(index);
    const auto& target = object.TargetResources[i];
    const auto loaded = i < object.LoadedResources.size() ? object.LoadedResources[i].count : 0;
    slot.Initialize(index, target.resource, loaded, target.count);
}

// Asks the record, not the slot, whether loading is over. While units still fly, the slot shows
// less than the record holds, so waiting for the slot to fill would delay the change of state.
void UIRecyclingObjectLoadingState::OnSlotStateChanged(UIRecyclingObjectSlot&) {
    const auto* object = Object();
    if (!object || object->State != RecyclingObjectState::Loading) RaiseCompleted();
}

void UIRecyclingObjectLoadingState::OnSlotSelected(UIRecyclingObjectSlot& slot) {
    auto* screen = Screen();
    const auto* object = Object();
    if (!screen || !object || object->State != RecyclingObjectState::Loading) return;
    const auto slots = Slots();
    const auto index = slot.SlotIndex();
    using Popup = RecyclingResourceLoadPopup;
    Popup::Options options;
    // The first slot aligns left and the last one right, but the latter only from three slots on.
    // Three slots give left, center, right; two give left, center; a single slot gives left.
    options.horizontalAlignment = index == 0 ? Popup::HorizontalAlignment::Left
                                  : slots.size() >= 3 && static_cast<std::size_t>(index) == slots.size() - 1
                                      ? Popup::HorizontalAlignment::Right
                                      : Popup::HorizontalAlignment::Center;
    options.verticalAlignment = Owner()->Index() == 0 ? Popup::VerticalAlignment::Top : Popup::VerticalAlignment::Bottom;
    // A tap during the load tutorial ends its hand and shade here and locks the screen while the
    // popup takes over. The tutorial itself is not answered yet: its callback moves into the
    // options below.
    if (_loadResourceTutorialCallback) {
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
        screen->SetInteractable(false);
    }
    const auto i = static_cast<std::size_t>(index);
    // Read from the record for the amount below: with a target of 10 and 6 recorded the popup asks
    // for 4, even if only 3 of the 6 have landed and the slot still shows 7.
    const auto loaded = i < object->LoadedResources.size() ? object->LoadedResources[i].count : 0;
    options.recyclingObject = Owner()->ObjectId();
    options.resourceType = slot.ResourceType();
    options.resourceIcon = RecyclingController::GetResourceIcon(slot.ResourceType());
    // What the record misses: flights still landing do not count as missing.
    options.resourceCount = i < object->TargetResources.size() ? std::max(0, object->TargetResources[i].count - loaded) : 0;
    if (auto* rect = slot.GetComponent<Platform::RectTransform>()) {
        if (auto pixel = Platform::RectTransformUtility::PixelCenter(*rect)) options.screenPoint = *pixel;
        options.verticalOffset = rect->GetRect().height / 2;
    }
    options.recyclingObjectSlot = &slot;
    options.slotIndex = index;
    // Moving the callback out leaves this state with nothing pending, so destroying the view later
    // does not report false for a tutorial the popup now carries.
    options.loadTutorialCallback = std::exchange(_loadResourceTutorialCallback, nullptr);
    screen->ShowResourceLoadPopup(std::move(options));
}

void UIRecyclingObjectLoadingState::OnViewDestroyed() { Report(_loadResourceTutorialCallback, false); }

// A refusal returns false without touching the callback, and the screen's method of the same name
// then reports it. Once true is returned, this state holds the callback and has to answer it.
bool UIRecyclingObjectLoadingState::ShowLoadResourceTutorial(std::int32_t slotIndex, std::function<void(bool)> callback) {
    const auto* object = Object();
    auto* slot = Slot(slotIndex);
    auto* screen = Screen();
    if (!IsActive() || !object || !slot || !screen || object->State != RecyclingObjectState::Loading || slotIndex < 0 ||
        static_cast<std::size_t>(slotIndex) >= object->LoadedResources.size() ||
        !object->IsSlotBelowTarget(static_cast<std::size_t>(slotIndex)))
        return false;
    Platform::Console::Log("Recycling: slot " + std::to_string(slotIndex) + " is highlighted");
    // An earlier tutorial is answered before the new one is set up. Its callback ends the old
    // highlight, which hides the hand and switches UI input off; done after Highlight, that would
    // undo the new one.
    Report(_loadResourceTutorialCallback, false);
    _loadResourceTutorialCallback = [done = std::move(callback)](bool result) {
        RecyclingScreen::EndHighlight(nullptr, false);
        if (done) done(result);
    };
    screen->SetInteractable(true);
    RecyclingScreen::Highlight(slot->GetGameObject().GetTransform(), RecyclingScreen::TutorialHandOffset, this);
    return true;
}

void UIRecyclingObjectProcessingState::Awake() {
    Platform::ObjectRef<UIRecyclingObjectProcessingState> self(this);
    if (auto* button = _skipButton.Get())
        _skipClick = button->OnClick().Subscribe([self] {
            if (self) self->SkipProcessing();
        });
}

void UIRecyclingObjectProcessingState::OnDestroy() {
    _skipClick.Reset();
    // The refresh is tagged with the address of its flag, not with this object, so the base
    // class's kill does not reach it and it must be stopped here.
    StopRefresh();
    Report(_skipTutorialCallback, false);
    UIRecyclingObjectState::OnDestroy();
}

namespace {

// Sets visibility and scale together. Hiding with scale 0 lets a later animated show grow from
// nothing, and showing with scale 1 repairs a part that an earlier hide had shrunk. Null parts are
// skipped.
void ShowParts(const std::vector<Platform::GameObject*>& parts, bool shown, float scale) {
    for (auto* part : parts)
        if (part) {
            part->SetActive(shown);
            part->GetTransform().SetLocalScale({scale, scale, scale});
        }
}

}  // namespace

void UIRecyclingObjectProcessingState::OnSetActiveImmediate() {
    ShowParts({_timerContainer ? &_timerContainer->GetGameObject() : nullptr, _skipButton ? &_skipButton->GetGameObject() : nullptr},
              true, 1.0f);
    if (auto* button = _skipButton.Get()) button->SetInteractable(true);
    UpdateValues();
    StartRefresh();
}

// The callback is not used by this state. UIRecyclingObject passes an empty one when it brings in
// the next view.
void UIRecyclingObjectProcessingState::OnSetActive(std::function<void()>) {
    for (auto* part : {_timerContainer ? &_timerContainer->GetGameObject() : nullptr, _skipButton ? &_skipButton->GetGameObject() : nullptr})
        if (part) {
            part->SetActive(true);
            RecyclingScaleTo(*part, 1.0f, Duration, Ease::OutBack, this);
        }
    // Has to come before UpdateValues, which switches the button off again when there is no price
    // or no time left.
    if (auto* button = _skipButton.Get()) button->SetInteractable(true);
    UpdateValues();
    StartRefresh();
}

void UIRecyclingObjectProcessingState::OnSetInactive(std::function<void()> callback) {
    StopRefresh();
    auto* timer = _timerContainer ? &_timerContainer->GetGameObject() : nullptr;
    if (auto* skip = _skipButton ? &_skipButton->GetGameObject() : nullptr) RecyclingScaleTo(*skip, 0.0f, Duration, Ease::InBack, this);
    // The callback hangs on the timer's tween alone, since timer and button shrink for the same
    // duration. Without a timer there is nothing to wait for, so it runs at once.
    if (!timer) {
        if (callback) callback();
        return;
    }
    RecyclingScaleTo(*timer, 0.0f, Duration, Ease::InBack, this).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void UIRecyclingObjectProcessingState::OnSetInactiveImmediate() {
    ShowParts({_timerContainer ? &_timerContainer->GetGameObject() : nullptr, _skipButton ? &_skipButton->GetGameObject() : nullptr},
              false, 0.0f);
    StopRefresh();
}

// Repeats UpdateValues by having each delayed call schedule the next. The function refers to
// itself only weakly, because a strong reference would keep it alive forever; the member holds it
// instead. The first tick comes after one second, as activation has already filled in the values.
void UIRecyclingObjectProcessingState::StartRefresh() {
    if (_refreshing) return;
    _refreshing = true;
    Platform::ObjectRef<UIRecyclingObjectProcessingState> self(this);
    // Every second of game time while active.
    std::function<void()> tick;
    auto loop = std::make_shared<std::function<void()>>();
    *loop = [self, weak = std::weak_ptr<std::function<void()>>(loop)] {
        if (!self || !self->_refreshing) return;
        self->UpdateValues();
        auto next = weak.lock();
        // Tested again after UpdateValues, which may have found the time over and stopped the
        // refresh; without this the loop would go on after the end.
        if (next && self && self->_refreshing) Tweens::DelayedCall(1.0f, *next).SetId(&self->_refreshing);
    };
    _refreshLoop = loop;
    Tweens::DelayedCall(1.0f, *loop).SetId(&_refreshing);
}

void UIRecyclingObjectProcessingState::StopRefresh() {
    _refreshing = false;
    Tweens::Kill(&_refreshing);
    _refreshLoop.reset();
}

// Gives the six timer digits as one string, with "?" for a text that is not set: 1 hour, 2 minutes
// and 5 seconds read "010205".
std::string UIRecyclingObjectProcessingState::Digits() const {
    std::string digits;
    for (const auto& text : {_hourNumber0, _hourNumber1, _minNumber0, _minNumber1, _secNumber0, _secNumber1})
        digits += text ? text->GetText() : "?";
    return digits;
}

void UIRecyclingObjectProcessingState::UpdateValues() {
    auto* controller = Controller();
    auto* object = Object();
    if (!controller || !object) return;
    const auto remaining = controller->GetRemainingProcessingTime(*object);
    if (remaining.TotalSeconds() > 0) {
        // Amount text and _skipPrice are set together, so the purchase later charges what the
        // button shows. Without a price the text is "-", the stored price is 0 and the button is
        // switched off.
        const auto price = controller->GetSkipProcessingPrice(remaining.TotalSeconds());
        _skipPrice = price.value_or(0);
        SetText(_skipAmount, price ? std::to_string(*price) : "-");
        if (auto* button = _skipButton.Get(); button && !price) button->SetInteractable(false);
        // Rounds down and splits: 3725.8 seconds become 3725, which is 1 hour, 2 minutes and 5
        // seconds, shown as 01 02 05. During the last fraction of a second the digits are zero
        // while the object is still processing.
        const auto seconds = static_cast<std::int64_t>(std::floor(remaining.TotalSeconds()));
        const auto h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
        SetText(_hourNumber0, std::to_string(h / 10));
        SetText(_hourNumber1, std::to_string(h % 10));
        SetText(_minNumber0, std::to_string(m / 10));
        SetText(_minNumber1, std::to_string(m % 10));
        SetText(_secNumber0, std::to_string(s / 10));
        SetText(_secNumber1, std::to_string(s % 10));
        return;
    }
    if (auto* button = _skipButton.Get()) button->SetInteractable(false);
    for (const auto& text : {_hourNumber0, _hourNumber1, _minNumber0, _minNumber1, _secNumber0, _secNumber1}) SetText(text, "0");
    // The controller acts only on a Processing object: after its own pass it ignores this, and
    // the view still moves on.
    controller->RecyclingObjectProcessingCompleted(*object, false);
    // Comes after the controller's call, because completion leads to a lookup of the view for the
    // record's state, and the record has to have moved on by then.
    Finish();
}

// Shared end of a skip and of time running out; a waiting skip tutorial hears true in both cases.
// The refresh stops first so that no further tick reaches a view on its way out.
void UIRecyclingObjectProcessingState::Finish() {
    StopRefresh();
    RaiseCompleted();
    ReportSkipTutorial();
}

void UIRecyclingObjectProcessingState::ReportSkipTutorial() { Report(_skipTutorialCallback, true); }

void UIRecyclingObjectProcessingState::AbortTutorial() { Report(_skipTutorialCallback, false); }

void UIRecyclingObjectProcessingState::SkipProcessing() {
    auto* controller = Controller();
    auto* object = Object();
    // Checked before paying: a second tap while the view slides out pays nothing.
    if (!IsActive() || CompletedRaised() || !controller || !object || object->State != RecyclingObjectState::Processing) return;
    // Only tests that a price exists right now. The amount charged below is _skipPrice, the one
    // last written on the button.
    if (!controller->GetSkipProcessingPrice(controller->GetRemainingProcessingTime(*object).TotalSeconds())) return;
    Platform::ObjectRef<UIRecyclingObjectProcessingState> self(this);
    IngamePurchasesHelper::TryPurchase(Currency::Gems, _skipPrice, Placement, Placement, [self] {
        if (!self) return;
        auto* c = self->Controller();
        auto* o = self->Object();
        // The purchase may report after the timer has run out on its own, so controller, object
        // and state are looked up again, and an object that is no longer processing is not
        // completed a second time.
        if (!c || !o || o->State != RecyclingObjectState::Processing) return;
        c->RecyclingObjectProcessingCompleted(*o, true);
        if (auto* button = self->_skipButton.Get()) button->SetInteractable(false);
        self->Finish();
    });
}

bool UIRecyclingObjectProcessingState::ShowProcessingSkipTutorial(const std::function<void(std::int32_t)>& getSkipResources,
                                                                  std::function<void(bool)> callback) {
    auto* screen = Screen();
    auto* button = _skipButton.Get();
    if (!IsActive() || !screen || !button) return false;
    // Brings _skipPrice up to date before it is passed to getSkipResources. If the time turns out
    // to be over, this call completes the view, and the test below then refuses the tutorial.
    UpdateValues();
    if (CompletedRaised()) return false;
    if (getSkipResources) getSkipResources(_skipPrice);
    Platform::Console::Log("Recycling: the processing skip is highlighted");
    Report(_skipTutorialCallback, false);
    Platform::ObjectRef<RecyclingScreen> held(screen);
    _skipTutorialCallback = [held, done = std::move(callback)](bool result) {
        RecyclingScreen::EndHighlight(held.Get(), true);
        if (done) done(result);
    };
    screen->SetInteractable(true);
    RecyclingScreen::Highlight(button->GetGameObject().GetTransform(), RecyclingScreen::TutorialHandOffset, this);
    return true;
}

UIRecyclingObjectView* UIRecyclingObjectClaimState::Template(const RecyclingObject& object) const {
    auto* factory = _objectViewsFactory.Get();
    return factory ? factory->GetFlippedObjectViewTemplate(object.Tools.size()) : nullptr;
}

// A tool is claimed as a whole, so a slot is either empty or full: a tool with count 4 shows 4
// until it is claimed and then counts as 4 of 4.
void UIRecyclingObjectClaimState::FillSlot(const RecyclingObject& object, UIRecyclingObjectSlot& slot, std::int32_t index) const {
    const auto& tool = object.Tools[static_cast<std::size_t>(index)];
    slot.Initialize(index, tool.resource, object.IsToolClaimed(index) ? tool.count : 0, tool.count);
}

void UIRecyclingObjectClaimState::OnSlotStateChanged(UIRecyclingObjectSlot&) {
    const auto* object = Object();
    if (!object || object->State != RecyclingObjectState::ReadyToClaim) RaiseCompleted();
}

void UIRecyclingObjectClaimState::OnSlotSelected(UIRecyclingObjectSlot& slot) {
    auto* object = Object();
    auto* controller = Controller();
    auto* screen = Screen();
    const auto index = slot.SlotIndex();
    if (!object || !controller || !screen || object->State != RecyclingObjectState::ReadyToClaim || index < 0 ||
        static_cast<std::size_t>(index) >= object->Tools.size() || object->IsToolClaimed(index))
        return;
    // Copied, because the values are still needed for the slot after the controller has changed
    // the object.
    const auto tool = object->Tools[static_cast<std::size_t>(index)];
    screen->ClaimToolsWithFx(tool.resource, tool.count, slot);
    controller->ClaimRecyclingObjectTool(*object, index, tool.resource, tool.count, Placement);
    // Raises StateChanged, whose handler completes the view once the record has left ReadyToClaim.
    // The claim therefore has to be in the record first.
    slot.LoadResources(tool.count);
    Report(_claimToolTutorialCallback, true);
}

void UIRecyclingObjectClaimState::OnViewDestroyed() { Report(_claimToolTutorialCallback, false); }

bool UIRecyclingObjectClaimState::ShowClaimToolTutorial(std::int32_t slotIndex, std::function<void(bool)> callback) {
    const auto* object = Object();
    auto* slot = Slot(slotIndex);
    auto* screen = Screen();
    if (!IsActive() || !object || !slot || !screen || object->State != RecyclingObjectState::ReadyToClaim || slotIndex < 0 ||
        static_cast<std::size_t>(slotIndex) >= object->Tools.size() || object->IsToolClaimed(slotIndex))
        return false;
    Platform::Console::Log("Recycling: tool " + std::to_string(slotIndex) + " is highlighted");
    Report(_claimToolTutorialCallback, false);
    Platform::ObjectRef<RecyclingScreen> held(screen);
    _claimToolTutorialCallback = [held, done = std::move(callback)](bool result) {
        RecyclingScreen::EndHighlight(held.Get(), true);
        if (done) done(result);
    };
    screen->SetInteractable(true);
    RecyclingScreen::Highlight(slot->GetGameObject().GetTransform(), RecyclingScreen::TutorialHandOffset, this);
    return true;
}

// ---- Objects

void UIRecyclingObject::Initialize(const std::string& objectId, std::int32_t index, RecyclingController& controller,
                                   RecyclingScreen& screen) {
    _objectId = objectId;
    _index = index;
    _controller = &controller;
    _screen = &screen;
    Platform::ObjectRef<UIRecyclingObject> self(this);
    // Wires up and hides the states found below this object. They are stored by type, so of two
    // views for the same state the later one is used.
    for (auto* view : GetGameObject().GetComponentsInChildren<UIRecyclingObjectState>(true)) {
        view->SetOwner(*this);
        _completions.push_back(view->Completed().Subscribe([self](UIRecyclingObjectState& completed) {
            if (self) self->OnCompleted(completed);
        }));
        view->SetActiveImmediate(false);
        _states[view->_stateType] = view;
    }
    // A separate pass after the loop on purpose: a processing view whose time is already over
    // completes during this very activation, which needs the subscription and the views of the
    // other states in place.
    if (const auto* object = Object())
        if (auto* view = StateView(object->State)) view->SetActiveImmediate(true);
}

RecyclingObject* UIRecyclingObject::Object() const { return _controller ? _controller->FindRecyclingObject(_objectId) : nullptr; }

UIRecyclingObjectState* UIRecyclingObject::StateView(RecyclingObjectState state) const {
    const auto it = _states.find(state);
    return it == _states.end() ? nullptr : it->second.Get();
}

// The next state is read when the old view has finished hiding, not when it completes, so the view
// shown matches the record at that moment. If the object or a view for its state is missing,
// nothing follows.
void UIRecyclingObject::OnCompleted(UIRecyclingObjectState& view) {
    Platform::ObjectRef<UIRecyclingObject> self(this);
    view.SetActive(false, [self] {
        const auto* object = self ? self->Object() : nullptr;
        if (auto* next = object ? self->StateView(object->State) : nullptr) next->SetActive(true, {});
    });
}

// Pairs views and objects by position. With five views and three objects, views 0 to 2 are set up,
// 3 and 4 are hidden, and At(3) gives null. Objects beyond the last view get none.
void UIRecyclingObjectsContainer::Initialize(RecyclingController& controller, RecyclingScreen& screen) {
    const auto objects = controller.GetRecyclingObjects();
    _initialized = 0;
    for (std::size_t i = 0; i < _recyclingObjects.size(); ++i) {
        auto* view = _recyclingObjects[i].Get();
        if (!view) continue;
        if (i >= objects.size()) {
            view->GetGameObject().SetActive(false);
            continue;
        }
        view->Initialize(controller.GetRecyclingObjectId(*objects[i]), static_cast<std::int32_t>(i), controller, screen);
        _initialized = i + 1;
    }
}

UIRecyclingObject* UIRecyclingObjectsContainer::At(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _initialized ? _recyclingObjects[static_cast<std::size_t>(index)].Get()
                                                                          : nullptr;
}

// ---- The screen

RecyclingScreen* RecyclingScreen::Current() {
    // A screen that has begun to close no longer counts as current, even while it still exists.
    auto* screen = Wendax::UIScreenLayout::FindScreen<RecyclingScreen>();
    return screen && !screen->_closingStarted ? screen : nullptr;
}

void RecyclingScreen::OnLoaded(const std::shared_ptr<const RecyclingScreenInput>& input) {
    auto* link = dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling());
    _controller = link ? link->Current() : nullptr;
    if (!_controller && !_contentMissing) {
        Platform::Console::LogError("RecyclingScreen: no recycling runs; the screen closes.");
        _contentMissing = true;
    }
    // The code below uses the controller without a test, so Load must return false when the
    // content is marked as missing.
    if (!Load(input)) return;
    if (input && !input->Interactable) SetInteractable(false);
    Platform::ObjectRef<RecyclingScreen> self(this);
    _subscriptions.push_back(_controller->Synchronized().Subscribe([self](bool synced) {
        // Recycling stopped being available.
        if (self && !synced) self->Close({});
    }));
    if (auto* resources = _resourcesContainer.Get()) resources->Initialize(*_controller);
    if (auto* objects = _recyclingObjectsContainer.Get()) objects->Initialize(*_controller, *this);
    if (auto* popup = _resourceLoadPopup.Get())
        _subscriptions.push_back(popup->ResourceLoaded().Subscribe([self](bool loaded) {
            // Only a load that reports false opens the hint about where the resources come from.
            if (!self || loaded) return;
            if (auto* hint = self->_resourceHintPopup.Get()) hint->Show();
        }));
    if (auto* hint = _resourceHintPopup.Get()) {
        std::vector<std::string> icons;
        for (const auto currency : _controller->GetAvailableResources()) icons.push_back(RecyclingController::GetResourceIcon(currency));
        hint->Initialize(icons);
        _subscriptions.push_back(hint->MoveToMapSelected().Subscribe([self] {
            if (!self) return;
            self->ForceClose();
            RenovationMapScreen::TryShowSimplePlayButtonTutorial(0.5f);
        }));
    }
    CloseOn(_touchBlocker.Get(), {});
    CloseOn(_closeButton.Get(), {});
    if (auto* animation = _viewAnimation.Get()) {
        _animation = animation;
        animation->Prepare();
        animation->AnimateIn(0, {});
    }
    Platform::Console::Log("Recycling: the recycling screen is open");
}

void RecyclingScreen::Close(const std::any& result) {
    // The flag lets the tutorials be aborted once, however often Close is called. It is set before
    // they are, so a callback that asks for Current() during the abort already gets null.
    if (!std::exchange(_closingStarted, true)) {
        Platform::Console::Log("Recycling: the recycling screen is closed");
        // The story's parts waiting on the screen hear at once that it went.
        if (auto* popup = _resourceLoadPopup.Get()) popup->AbortTutorial();
        for (auto* view : GetGameObject().GetComponentsInChildren<UIRecyclingObjectState>(true)) view->AbortTutorial();
    }
    NoticePopup::Close(result);
}

void RecyclingScreen::ForceClose() {
    if (auto* popup = _resourceLoadPopup.Get(); popup && popup->IsOpen()) popup->Hide();
    Close({});
}

void RecyclingScreen::OnDestroy() {
    _subscriptions.clear();
    // The flights' tweens are tagged with the particle images, so they are stopped image by image.
    // References whose particle is gone are skipped.
    for (const auto& list : _resourceParticles)
        for (const auto& particle : *list)
            if (auto* image = particle.Get()) Tweens::Kill(image);
    _resourceParticles.clear();
    NoticePopup::OnDestroy();
}

void RecyclingScreen::ShowResourceLoadPopup(RecyclingResourceLoadPopup::Options options) {
    auto* popup = _resourceLoadPopup.Get();
    if (!popup || !_controller) return;
    // The price covers the whole missing amount, not just the part the player lacks. Price and
    // screen are filled in here, so the slot states leave them open.
    options.price = _controller->GetResourcePrice(options.resourceType, options.resourceCount);
    options.recyclingScreen = this;
    popup->Open(std::move(options));
}

void RecyclingScreen::Fly(Currency type, std::int32_t amount, Platform::Vector3 source, Platform::Vector3 target,
                          std::function<void()> landed, std::function<void()> done) {
    auto* resources = _resourcesContainer.Get();
    auto* root = resources ? resources->FxRoot() : nullptr;
    auto options = FlightOptions(type, amount, root ? &root->GetTransform() : nullptr, source, target);
    options.FlyEndRepeatFx = std::move(landed);
    options.Callback = std::move(done);
    auto particles = std::make_shared<FlyingCurrencyFx::ParticleList>();
    // The list is shared with the effect and kept until the screen is destroyed, which is how
    // OnDestroy reaches particles still in the air.
    _resourceParticles.push_back(particles);
    FlyingCurrencyFx::Show(std::move(options), particles);
}

FlyingCurrencyFx::ShowOptions RecyclingScreen::FlightOptions(Currency type, std::int32_t amount, Platform::Transform* parent,
                                                             Platform::Vector3 source, Platform::Vector3 target) {
    FlyingCurrencyFx::ShowOptions options;
    options.SetCurrency(type);
    options.SetCurrencyAmount(amount);
    options.Parent = parent;
    options.SourcePosition = source;
    options.TargetPosition = target;
    options.UseImageNativeSize = true;
    options.IsFeedbackActive = true;
    options.StartingScaleMin = 1.6f;
    options.StartingScaleMax = 2.0f;
    return options;
}

// Lists of finished flights stay in the collection, but only references that still point to a
// particle are counted.
std::size_t RecyclingScreen::FlyingParticles() const {
    std::size_t count = 0;
    for (const auto& list : _resourceParticles)
        for (const auto& particle : *list) count += particle ? 1 : 0;
    return count;
}

void RecyclingScreen::LoadResourceWithFx(Currency type, std::int32_t amount, const std::string& objectId, UIRecyclingObjectSlot& slot) {
    auto* resources = _resourcesContainer.Get();
    auto* counter = resources ? resources->GetCounter(type) : nullptr;
    if (counter) counter->ChangeResourceValue(-amount);
    // The flight starts at the counter's icon, or at the slot itself when the resource has no
    // counter.
    LoadResourceWithFx(type, PositionOf(counter ? static_cast<Platform::Component*>(counter->Icon()) : &slot), amount, objectId, slot);
}

void RecyclingScreen::LoadResourceWithFx(Currency type, Platform::Vector3 source, std::int32_t amount, const std::string& objectId,
                                         UIRecyclingObjectSlot& slot) {
    auto* object = _controller ? _controller->FindRecyclingObject(objectId) : nullptr;
    if (!object) return;
    // The record takes the full amount before anything flies, so a screen closed in mid-flight
    // loses no units. The slot then catches up as the particles land.
    _controller->LoadResources(*object, slot.SlotIndex(), amount);
    // The view hears at once when the order is full, so that it slides out while the flight lands.
    slot.LoadResources(0);
    Platform::ObjectRef<UIRecyclingObjectSlot> held(&slot);
    auto* controller = _controller;
    const auto index = static_cast<std::size_t>(slot.SlotIndex());
    Fly(type, amount, source, PositionOf(slot.Icon() ? static_cast<Platform::Component*>(slot.Icon()) : &slot),
        [held] {
            // Each landing adds one unit on display, up to the target. If 10 particles fly for 50
            // units, the landings add 10, and the closing step below supplies the rest.
            if (held && !held->IsFull()) held->LoadResources(1);
        },
        // Fewer particles fly than units for large amounts: the last leaves the slot at the record.
        [held, controller, objectId, index] {
            // The controller is used only while the slot still exists; after that the closing step
            // does nothing.
            const auto* record = held ? controller->GetRecyclingObject(objectId) : nullptr;
            if (!record) return;
            // Without a loaded entry for this index the slot is treated as full. Otherwise the
            // record counts, limited to the target: 12 recorded for a target of 10 shows 10. An
            // unchanged count raises no further event.
            const auto recorded = index < record->LoadedResources.size() ? record->LoadedResources[index].count : held->TargetCount();
            const auto shown = std::min(recorded, held->TargetCount());
            if (shown != held->LoadedCount()) held->SetLoadedCount(shown);
        });
}

// Purely visual: the caller records the claim and updates the slot, so no landing callbacks are
// needed. An amount of zero or less flies nothing.
void RecyclingScreen::ClaimToolsWithFx(Currency toolType, std::int32_t amount, UIRecyclingObjectSlot& slot) {
    if (amount <= 0) return;
    Fly(toolType, amount, PositionOf(slot.Icon() ? static_cast<Platform::Component*>(slot.Icon()) : &slot),
        PositionOf(_recyclingToolsTargetAnchor.Get()), {}, {});
}

void RecyclingScreen::Highlight(Platform::Transform& target, float handOffset, const void* tweenId) {
    const Platform::ObjectRef<Platform::GameObject> held(&target.GetGameObject());
    // Drops the delayed calls of a previous highlight with this id, so its shade does not appear
    // over an old target after the new one is set.
    Tweens::Kill(tweenId);
    Tweens::DelayedCall(TutorialDelay, [held] {
        auto* object = held.Get();
        auto* tutorials = GameFlowLinks::Tutorials();
        if (object && tutorials) tutorials->ShowShadeOver(&object->GetTransform(), {});
    }, true).SetId(tweenId);
    Utils::DelayedCall(TutorialDelay, [] { InputsHelper::SetInputsEnabled(InputType::UI, true); }, tweenId);
    // The offset is negated, so a positive handOffset of 50 places the hand 50 below the target on
    // y.
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->ShowClickHandAtUiObject(&target, {0, -handOffset, 0}, TutorialDelay);
}

// Counterpart of Highlight. It leaves UI input off; a following Highlight switches it on again
// after its delay. The screen may be null, as when it was destroyed before the tutorial was
// answered.
void RecyclingScreen::EndHighlight(RecyclingScreen* screen, bool makeNonInteractable) {
    InputsHelper::SetInputsEnabled(InputType::UI, false);
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    if (screen && makeNonInteractable) screen->SetInteractable(false);
}

void RecyclingScreen::ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> callback) {
    auto* objects = _recyclingObjectsContainer.Get();
    auto* object = objects ? objects->At(objectIndex) : nullptr;
    auto* view = object ? object->View<UIRecyclingObjectLoadingState>() : nullptr;
    // The callback is passed as a copy, because it is still needed here if the view refuses. A
    // refusing view does not run it, so the caller hears false just once; a missing object or view
    // gives the same answer.
    if (!view || !view->ShowLoadResourceTutorial(slotIndex, callback))
        if (callback) callback(false);
}

void RecyclingScreen::ShowProcessingSkipTutorial(std::function<void(std::int32_t)> getSkipResources, std::function<void(bool)> callback) {
    auto* objects = _recyclingObjectsContainer.Get();
    for (std::int32_t i = 0; objects && i < objects->Count(); ++i) {
        auto* object = objects->At(i);
        const auto* record = object ? object->Object() : nullptr;
        if (!record || record->State != RecyclingObjectState::Processing) continue;
        auto* view = object->View<UIRecyclingObjectProcessingState>();
        if (view && view->ShowProcessingSkipTutorial(getSkipResources, callback)) return;
        // Only the first processing object is tried. With the second and third of three objects
        // processing, a refusal by the second ends the search and reports false.
        break;
    }
    if (callback) callback(false);
}

void RecyclingScreen::ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> callback) {
    auto* objects = _recyclingObjectsContainer.Get();
    auto* object = objects ? objects->At(objectIndex) : nullptr;
    auto* view = object ? object->View<UIRecyclingObjectClaimState>() : nullptr;
    // Same contract as for loading: an index out of range, a tool already claimed or an object
    // that is not ready to claim ends in a single false.
    if (!view || !view->ShowClaimToolTutorial(slotIndex, callback))
        if (callback) callback(false);
}

}  // namespace Game
