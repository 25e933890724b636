/*
 * Slides a bottom panel in and out and closes it on a tap outside. Requests to show or hide go
 * through SetState, which stores the new state, stops the running slide and hands over to Show or
 * HidePanel. The Transition flag chooses between a slide and an immediate jump, and is cleared
 * when the slide ends. Callbacks come in pairs, one before the movement and one after it.
 * Initialize must supply the config and subscribe the taps before a tap can close the panel;
 * Release drops those subscriptions again.
 */
#include "catalogue/ObjectsCatalogBase.h"

#include <cmath>
#include <utility>

#include "game/GameInputActions.h"
#include "game/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

// Keeps the Active or Inactive bit and clears the other: Active | Transition becomes Active.
constexpr ObjectsCatalogBase::State WithoutTransition(ObjectsCatalogBase::State state) {
    return static_cast<ObjectsCatalogBase::State>(static_cast<std::uint8_t>(state) & ~static_cast<std::uint8_t>(ObjectsCatalogBase::State::Transition));
}

}  // namespace

// The distance is the root's own height, and callers negate it: a root 300 high is hidden at y =
// -300. Without a root it is 0.
float ObjectsCatalogBase::PanelHideOffset() const {
    auto* root = _root.Get();
    return root ? root->GetRect().height : 0.0f;
}

void ObjectsCatalogBase::Awake() {
    auto* collection = _objectsCollection.Get();
    if (!collection) return;
    // Handlers hold an ObjectRef and test it, so an event that arrives after the catalogue is gone
    // does nothing.
    Platform::ObjectRef<ObjectsCatalogBase> self(this);
    _collectionSubscriptions.push_back(collection->ObjectPreviewed().Subscribe([self](const std::string& id) {
        if (self) self->ObjectsCollection_OnObjectPreviewed(id);
    }));
    _collectionSubscriptions.push_back(collection->ObjectPurchased().Subscribe([self](const std::string& id) {
        if (self) self->ObjectsCollection_OnObjectPurchased(id);
    }));
    _collectionSubscriptions.push_back(collection->ObjectSelected().Subscribe([self](const std::string& id) {
        if (self) self->ObjectsCollection_OnObjectSelected(id);
    }));
    // Passed on as the catalogue's own event, while the other three go to handler methods.
    _collectionSubscriptions.push_back(collection->ObjectInteracted().Subscribe([self](const std::string& id) {
        if (self) self->_objectInteracted.Raise(id);
    }));
}

void ObjectsCatalogBase::OnDestroy() {
    _collectionSubscriptions.clear();
    _tapSubscriptions.clear();
    KillTweens();
}

// Takes the config before SetState. The panel is hidden without a slide or callbacks; if the state
// is already Inactive, SetState returns early and the panel is not touched.
void ObjectsCatalogBase::Initialize(std::shared_ptr<ObjectsCatalogConfig> catalogConfig) {
    config = std::move(catalogConfig);
    _isHideAvailable = false;
    SubscribeTaps();
    SetState(State::Inactive);
}

void ObjectsCatalogBase::SubscribeTaps() {
    // Clearing first keeps a repeated Initialize from handling each tap twice.
    _tapSubscriptions.clear();
    auto* game = GameManager::Instance();
    if (!game) return;
    auto general = game->Input().General();
    auto* position = &general.TapPosition();
    Platform::ObjectRef<ObjectsCatalogBase> self(this);
    _tapSubscriptions.push_back(general.Tap().Started().Subscribe([self, position](const Platform::InputAction::Context&) {
        if (self) self->OnTapStarted(position->ReadVector2());
    }));
    _tapSubscriptions.push_back(general.Tap().Performed().Subscribe([self, position](const Platform::InputAction::Context&) {
        if (self) self->OnTapEnded(position->ReadVector2());
    }));
}

// Jumps to the hidden position with no callbacks and no Release, so the tap subscriptions stay.
void ObjectsCatalogBase::Hide() { SetState(State::Inactive); }

// The config's closeCallback runs before the panel starts to move, and Release once it is hidden.
// A second call during the slide asks for the same state and is ignored, so the callback does not
// run again.
void ObjectsCatalogBase::Close() {
    Platform::ObjectRef<ObjectsCatalogBase> self(this);
    SetState(
        State::Inactive | State::Transition,
        [self] {
            if (self && self->config && self->config->closeCallback) self->config->closeCallback(*self);
        },
        [self] {
            if (self) self->Release();
        });
}

void ObjectsCatalogBase::SlideIn() {
    Platform::ObjectRef<ObjectsCatalogBase> self(this);
    SetState(
        State::Active | State::Transition,
        [self] {
            if (self && self->config && self->config->showCallback) self->config->showCallback();
        },
        [self] {
            if (self && self->config && self->config->postShowCallback) self->config->postShowCallback();
        });
}

void ObjectsCatalogBase::SwitchObjectsCollectionState() {
    // Active is also set while the panel is still sliding in, so a toggle at that moment turns it
    // back from where it is.
    if (Has(_state, State::Active)) {
        Platform::ObjectRef<ObjectsCatalogBase> self(this);
        SetState(
            State::Inactive | State::Transition,
            [self] {
                if (self) self->PreCloseAction();
            },
            [self] {
                if (self) self->Release();
            });
    } else if (Has(_state, State::Inactive)) {
        SlideIn();
    }
}

void ObjectsCatalogBase::PreCloseAction() {
    if (config && config->closeCallback) config->closeCallback(*this);
}

// Taps no longer reach the panel after this until SubscribeTaps runs again, as it does in
// Initialize.
void ObjectsCatalogBase::Release() {
    _isHideAvailable = false;
    _tapSubscriptions.clear();
}

// Finds the slides by their id, so a new tween on this panel needs SetId(this) to be stopped here.
void ObjectsCatalogBase::KillTweens() { Tweens::Kill(this); }

// The whole flag value is compared: repeating Active | Transition does nothing, but going from
// Active to Active | Transition counts as a change. When nothing changes, neither callback runs.
// The state is stored first, so callbacks already see the new one.
void ObjectsCatalogBase::SetState(State state, std::function<void()> preCallback, std::function<void()> postCallback) {
    if (state == _state) return;
    _state = state;
    KillTweens();
    if (Has(state, State::Active)) Show(state, std::move(preCallback), std::move(postCallback));
    else if (Has(state, State::Inactive)) HidePanel(state, std::move(preCallback), std::move(postCallback));
}

void ObjectsCatalogBase::SetRootY(float y) {
    if (auto* root = _root.Get()) root->SetAnchoredPosition({root->AnchoredPosition().x, y});
}

void ObjectsCatalogBase::Show(State state, std::function<void()> pre, std::function<void()> post) {
    Platform::ObjectRef<ObjectsCatalogBase> self(this);
    if (pre) pre();
    // The callback may have destroyed this catalogue, so members are not touched until the
    // reference has been tested.
    if (!self) return;
    GetGameObject().SetActive(true);
    auto* root = _root.Get();
    if (!Has(state, State::Transition)) {
        SetRootY(0.0f);
        if (post) post();
        return;
    }
    // The panel takes no input while it moves; `done` turns it back on.
    if (auto* group = _objectsPanel.Get()) group->SetInteractable(false);
    auto done = [self, state, post = std::move(post)] {
        if (!self) return;
        if (auto* group = self->_objectsPanel.Get()) group->SetInteractable(true);
        // The state settles before `post` runs, so that callback sees plain Active and can start
        // another change.
        self->_state = WithoutTransition(state);
        if (post) post();
    };
    // With nothing to move, the end of the slide is run directly, so `post` is still called.
    if (!root) {
        done();
        return;
    }
    Wendax::UI::UITweens::AnchoredPositionTo(*root, {root->AnchoredPosition().x, 0.0f}, SwitchStateAnimationDuration)
        .SetEase(Ease::InOutSine)
        .SetId(this)
        .OnComplete(std::move(done));
}

// Mirror of Show, except that the object is deactivated last: during a slide it must stay active
// to be seen moving down. The hidden position is measured after `pre`, so a size changed there
// counts.
void ObjectsCatalogBase::HidePanel(State state, std::function<void()> pre, std::function<void()> post) {
    Platform::ObjectRef<ObjectsCatalogBase> self(this);
    if (pre) pre();
    if (!self) return;
    const float hidden = -PanelHideOffset();
    auto* root = _root.Get();
    if (!Has(state, State::Transition)) {
        SetRootY(hidden);
        GetGameObject().SetActive(false);
        if (post) post();
        return;
    }
    if (auto* group = _objectsPanel.Get()) group->SetInteractable(false);
    auto done = [self, state, post = std::move(post)] {
        if (!self) return;
        if (auto* group = self->_objectsPanel.Get()) group->SetInteractable(true);
        self->GetGameObject().SetActive(false);
        self->_state = WithoutTransition(state);
        if (post) post();
    };
    if (!root) {
        done();
        return;
    }
    Wendax::UI::UITweens::AnchoredPositionTo(*root, {root->AnchoredPosition().x, hidden}, SwitchStateAnimationDuration)
        .SetEase(Ease::InOutSine)
        .SetId(this)
        .OnComplete(std::move(done));
}

// The base ignores the position; both flags apply to the panel as a whole.
bool ObjectsCatalogBase::IsHideByTouchEnabled(Platform::Vector2) const { return _isHideAvailable && !_isLocked; }

// Remembers where the press began, so that OnTapEnded can tell a tap from a drag.
void ObjectsCatalogBase::OnTapStarted(Platform::Vector2 position) {
    if (!Has(_state, State::Active) || !config || !config->isTapClosingAvailable) return;
    _startTapPosition = position;
    _isHideAvailable = true;
}

void ObjectsCatalogBase::OnTapEnded(Platform::Vector2 position) {
    // A hidden or sliding-out panel is not closed again.
    if (!Has(_state, State::Active)) return;
    if (!IsHideByTouchEnabled(position)) return;
    // Straight-line distance from the press: a move of (3, 4) counts as 5. A distance equal to
    // MaxTapDistance still passes as a tap.
    const auto moved = position - _startTapPosition;
    if (std::sqrt(moved.x * moved.x + moved.y * moved.y) > MaxTapDistance) return;
    // Contains is false for a null rectangle, so without a _panel a tap anywhere counts as outside
    // and closes.
    if (!Contains(_panel.Get(), position)) Close();
}

// The screen point is converted to the rectangle's local space with the UI camera and then tested
// against its rect. A failed conversion counts as outside.
bool ObjectsCatalogBase::Contains(const Platform::RectTransform* rect, Platform::Vector2 screenPosition) {
    if (!rect) return false;
    Platform::Vector2 local;
    return Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPosition, GameManager::UiCamera(), local) &&
           rect->GetRect().Contains(local);
}

// Without a drop panel no position accepts a drop.
bool ObjectsCatalogBase::IsObjectCanBeDropped(Platform::Vector2 screenPosition) const { return Contains(_objectsDropPanel.Get(), screenPosition); }

// A new scene reference needs its own line here, or it is left out of the remap.
void ObjectsCatalogBase::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_panel);
    remap.Remap(_objectsPanel);
    remap.Remap(_objectsCollection);
    remap.Remap(_objectsDropPanel);
}

}  // namespace Game
