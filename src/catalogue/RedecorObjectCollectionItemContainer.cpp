/*
 * Stands for one catalogue entry in the strip and borrows a cell from the factory while it is
 * inside the viewport. Entering the viewport trigger creates the cell and leaving gives it back;
 * the look and the selected and chosen flags stay here in between, so the next cell continues
 * where the last one stopped. Events of the cell are passed on with the container as sender.
 * Initialize has to come before the first trigger, which needs its item type and factory.
 */
#include "catalogue/RedecorObjectCollectionItemContainer.h"

#include "catalogue/RedecorCollectionObjectsFactory.h"
#include "economy/FeedbacksLibrary.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::LocalScaleTo;
using Wendax::UI::UITweens::Uniform;

}  // namespace

// Takes effect for the next cell; one already present keeps the configuration it was created with.
// The factory is held as a plain pointer, so it must outlive its use here.
void RedecorObjectCollectionItemContainer::Initialize(const RedecorObjectCollectionItemContainerConfig& config,
                                                      RedecorCollectionObjectsFactory* factory) {
    _config = config;
    _factory = factory;
}

bool RedecorObjectCollectionItemContainer::IsPreviewAvailable() const {
    auto* cell = Object();
    return cell && cell->IsPreviewAvailable();
}

// The flag is kept even without a cell, and CreateObject applies it once there is one. The other
// selection methods work the same way.
void RedecorObjectCollectionItemContainer::Select() {
    _isSelected = true;
    if (auto* cell = Object()) cell->Select();
}

void RedecorObjectCollectionItemContainer::SelectImmediate() {
    _isSelected = true;
    if (auto* cell = Object()) cell->SelectImmediate();
}

void RedecorObjectCollectionItemContainer::Unselect() {
    _isSelected = false;
    if (auto* cell = Object()) cell->Unselect();
}

void RedecorObjectCollectionItemContainer::UnselectImmediate() {
    _isSelected = false;
    if (auto* cell = Object()) cell->UnselectImmediate();
}

void RedecorObjectCollectionItemContainer::SetIsSelectedObject(bool selected, bool updateState) {
    _isChose = selected;
    if (auto* cell = Object()) cell->SetIsSelectedObject(selected, updateState);
}

// The stored look is cleared as well, or the next cell would be created with the old one.
void RedecorObjectCollectionItemContainer::ResetState() {
    _objectState = RedecorCollectionItemStateType::None;
    _isSelected = false;
    _isChose = false;
    if (auto* cell = Object()) cell->ResetState();
}

void RedecorObjectCollectionItemContainer::SetIsLocked(bool locked) {
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(!locked);
}

// Grows to 1.05 and then moves to the end scale. The container is the tween id, so a new pulse
// replaces a running one instead of competing for the scale.
void RedecorObjectCollectionItemContainer::Pulse(float peakDuration, float endScale, float endDuration, std::function<void()> callback) {
    Tweens::Kill(this);
    auto& transform = GetTransform();
    auto sequence = Tweens::CreateSequence();
    auto up = LocalScaleTo(transform, Uniform(1.05f), peakDuration);
    up.SetEase(Ease::OutCubic);
    sequence.Append(up);
    auto down = LocalScaleTo(transform, Uniform(endScale), endDuration);
    down.SetEase(Ease::InCubic);
    sequence.Append(down);
    sequence.SetUpdate(true);
    sequence.SetId(this);
    if (callback) sequence.OnComplete(std::move(callback));
}

// Up in 0.1 seconds and back to normal size in another 0.1, so the callback comes after 0.2.
void RedecorObjectCollectionItemContainer::Show(std::function<void()> callback) { Pulse(0.1f, 1.0f, 0.1f, std::move(callback)); }

// Takes 0.3 seconds in all and leaves the scale at zero; pulling the container from the factory
// again restores it.
void RedecorObjectCollectionItemContainer::Hide(std::function<void()> callback) { Pulse(0.15f, 0.0f, 0.15f, std::move(callback)); }

// The cell goes back first, or it would be parked inside the container and miss its own pool.
// Afterwards the container is pooled or destroyed, and the caller must let go of it.
void RedecorObjectCollectionItemContainer::Release() {
    ReleaseObject();
    if (auto* factory = _factory) {
        factory->PushObjectContainer(*this);
        return;
    }
    Platform::Object::Destroy(&GetGameObject());
}

void RedecorObjectCollectionItemContainer::CreateObject(RedecorObjectCollectionItemType itemType) {
    // At most one cell at a time: a repeated viewport entry changes nothing.
    if (Object()) return;
    auto* factory = _factory;
    auto* root = _objectRoot.Get();
    if (!factory || !root) {
        Platform::Console::LogError("Catalogue container '" + _config.id + "' has no factory or cell root; it shows no cell.");
        return;
    }
    auto* cell = factory->PullObject(itemType, &root->GetTransform());
    // The factory has already logged the reason.
    if (!cell) return;
    if (auto* rect = cell->GetGameObject().GetComponent<Platform::RectTransform>()) {
        // Anchors at opposite corners with no size delta or offset make the cell fill its root,
        // whatever size it had before.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    cell->GetTransform().SetLocalScale(Uniform(1.0f));
    _object.value = cell;

    // A mark seen already (releasing a cell clears it) does not come back with the stored look.
    auto* controller = _config.redecorController;
    // Without an initialized controller the mark stays, as there is nobody to ask.
    if (Has(_objectState, RedecorCollectionItemStateType::New) && controller && controller->IsInitialized() && !controller->IsObjectNew(_config.id))
        _objectState = Without(_objectState, RedecorCollectionItemStateType::New);
    RedecorObjectCollectionItemConfig cellConfig;
    // Assigning through the base copies just the fields both configurations share; the state is
    // then filled in from the stored look.
    static_cast<RedecorObjectCollectionItemConfigBase&>(cellConfig) = _config;
    cellConfig.state = _objectState;

    // The handlers hold a reference that can turn null instead of a bare this, so an event
    // arriving after the container is gone does nothing.
    Platform::ObjectRef<RedecorObjectCollectionItemContainer> self(this);
    auto& subscriptions = _objectSubscriptions.value;
    subscriptions.clear();
    subscriptions.push_back(cell->StateChanged().Subscribe([self](RedecorCollectionItemStateType states) {
        if (auto* container = self.Get()) container->_objectState = states;
    }));
    subscriptions.push_back(cell->Selected().Subscribe([self](ObjectCollectionItemBase&) {
        if (auto* container = self.Get()) container->_selected.Raise(*container);
    }));
    subscriptions.push_back(cell->ObjectPurchased().Subscribe([self](ObjectCollectionItemBase&, bool bought) {
        if (auto* container = self.Get()) container->_purchased.Raise(*container, bought);
    }));
    subscriptions.push_back(cell->ObjectSelected().Subscribe([self](ObjectCollectionItemBase&) {
        if (auto* container = self.Get()) container->_chose.Raise(*container);
    }));
    subscriptions.push_back(cell->Interacted().Subscribe([self](ObjectCollectionItemBase&) {
        if (auto* container = self.Get()) container->_interacted.Raise(*container);
    }));

    // Subscribed beforehand, so a state the cell reports while initializing is already stored.
    cell->Initialize(cellConfig);
    // Listeners may react to those events by destroying the container or releasing the cell, in
    // which case the cell must not be touched further.
    if (!self.Get() || Object() != cell) return;
    // The kept flags are applied last and without animation, so a cell scrolling in appears
    // already in its final look.
    cell->SetIsSelectedObject(_isChose, false);
    if (_isSelected) cell->SelectImmediate();
    else cell->UnselectImmediate();
}

void RedecorObjectCollectionItemContainer::ReleaseObject() {
    auto* cell = Object();
    // Unsubscribing comes first so that changes made by the cell's release do not overwrite the
    // stored look. The reference is cleared before the release too, so a nested call finds no cell
    // to release twice.
    _objectSubscriptions.value.clear();
    _object.value.Reset();
    if (!cell) return;
    cell->Release();
    if (auto* factory = _factory) factory->PushObject(*cell);
    else Platform::Object::Destroy(&cell->GetGameObject());
}

void RedecorObjectCollectionItemContainer::OnTriggerEnter2D(Platform::BoxCollider2D& other) {
    const auto& object = other.GetGameObject();
    if (object.CompareTag(AdditionalViewportTag)) {
        // The click is muted just after enabling, when containers already in place would all sound
        // at once.
        if (_isSfxLocked) return;
        if (auto* feedbacks = FeedbacksLibrary::Instance())
            if (auto* feedback = feedbacks->ReelClick()) feedback->Play(nullptr, true);
        return;
    }
    // Any other tag is ignored.
    if (object.CompareTag(ViewportTag)) CreateObject(_config.itemType);
}

void RedecorObjectCollectionItemContainer::OnTriggerExit2D(Platform::BoxCollider2D& other) {
    // Leaving the additional viewport does not release the cell.
    if (other.GetGameObject().CompareTag(ViewportTag) && Object()) ReleaseObject();
}

void RedecorObjectCollectionItemContainer::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_canvasGroup);
    remap.Remap(_objectRoot);
}

void RedecorObjectCollectionItemContainer::OnEnable() {
    _isSfxLocked = true;
    // Two routine steps: the first may come before this frame's trigger pass.
    int steps = 0;
    // The first step counts to 1 and asks to run again; the second reaches 2, lifts the mute and
    // ends the routine.
    StartRoutine([this, steps]() mutable {
        if (++steps < 2) return true;
        _isSfxLocked = false;
        return false;
    });
}

// Disabling ends a running pulse, so a pooled container is not scaled any further.
void RedecorObjectCollectionItemContainer::OnDisable() { Tweens::Kill(this); }

void RedecorObjectCollectionItemContainer::OnDestroy() {
    Tweens::Kill(this);
    _objectSubscriptions.value.clear();
}

}  // namespace Game
