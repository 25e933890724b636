/*
 * Turns what a catalogue cell knows of its object (ownership, lock, new mark, selection) into a
 * set of combined state flags, and turns presses into events and purchases. Initialize stores the
 * config, prices the object, wires the buttons, lets the subclass fill its content and sets the
 * first flags; Release ends a running reveal and readies the cell for another Initialize. A buying
 * press goes through TryPurchase and the subclass's TryPurchaseRedecorObject to
 * OnRedecorObjectPurchased, whose reveal tween finishes in EndReveal. The subclasses mainly decide
 * which flags a cell rests on and which it shows when selected.
 */
#include "catalogue/RedecorObjectCollectionItems.h"

#include <string>

#include "economy/FeedbacksLibrary.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

using S = RedecorCollectionItemStateType;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

// Lets an optional flag sit inside an or-expression; None stands for nothing to add, as in
// NewFlag.
constexpr S If(bool condition, S flag) { return condition ? flag : S::None; }

}  // namespace

// ---- cell base

const std::map<RedecorObjectsCatalogSource, std::string> ObjectCollectionItemBase::PlacementsBySource = {
    {RedecorObjectsCatalogSource::Ingame, "catalog_panel_level"},
    {RedecorObjectsCatalogSource::Meta, "catalog_panel_meta"},
    {RedecorObjectsCatalogSource::Store, "catalog"},
};

// A clone is copy-constructed, so it starts with the template's references. Each class passes on
// its own after its base has done so; a new reference field needs its line here as well.
void ObjectCollectionItemBase::RemapReferences(const Platform::ObjectRemap& remap) {
    ObjectCollectionItemElement::RemapReferences(remap);
    remap.Remap(_root);
    remap.Remap(_button);
}

// This subscription lasts from Awake to OnDestroy, while the purchase and select ones are renewed
// by Initialize. The handler reads config at the press, so a reused cell follows its latest
// isDraggable.
void ObjectCollectionItemBase::Awake() {
    if (auto* button = _button.Get())
        _buttonClick.value = button->OnClick().Subscribe([this] {
            if (config.isDraggable) return;
            _interacted.Raise(*this);
            _selected.Raise(*this);
        });
}

// The click handlers capture a plain this, so their subscriptions must not outlast the cell.
void ObjectCollectionItemBase::OnDestroy() {
    _buttonClick.value.Reset();
    _purchaseClick.value.Reset();
    _selectClick.value.Reset();
    ObjectCollectionItemElement::OnDestroy();
}

// The flag is compared whole, not by bits: pass a single flag, not a combined set. The first
// matching component wins and empty entries are skipped.
RedecorObjectCollectionItemStateBase* ObjectCollectionItemBase::StateOf(S flag) const {
    for (const auto& entry : _states)
        if (auto* state = entry.Get(); state && state->StateType() == flag) return state;
    return nullptr;
}

void ObjectCollectionItemBase::Initialize(const RedecorObjectCollectionItemConfig& itemConfig) {
    // Stored first, because the price, the purchase button and the default flags below are all
    // worked out from config.
    config = itemConfig;
    _price = GetObjectPrice();
    _isRevealPending = false;

    // The state components receive these callbacks and may call them later, so they hold a
    // reference that is checked on each call instead of a plain this.
    Platform::ObjectRef<ObjectCollectionItemBase> self(this);
    RedecorObjectCollectionItemStateConfig stateConfig;
    stateConfig.objectId = config.id;
    stateConfig.objectPrice = _price;
    stateConfig.objectTier = config.libraryObject ? config.libraryObject->Tier() : RedecorObjectTier::Tier1;
    stateConfig.redecorController = config.redecorController;
    stateConfig.vfxRoot = config.vfxRoot;
    stateConfig.isObjectPurchased = [self](const std::string& objectId) {
        auto* cell = self.Get();
        return cell && cell->IsObjectPurchased(objectId);
    };
    stateConfig.source = config.source;
    stateConfig.itemInteractionLock = [self](bool locked) {
        if (auto* cell = self.Get()) cell->LockInteractionByState(locked);
    };
    ApplyConfig(stateConfig);

    // Plain pointers to the cell's own state components, rebuilt on each Initialize so that
    // Release can hand back their pieces without casting again.
    _releasableStates.clear();
    for (const auto& entry : _states)
        if (auto* releasable = dynamic_cast<IReleasable*>(entry.Get())) _releasableStates.push_back(releasable);

    purchaseButton = GetPurchaseButton();
    // Dropped before the button is looked at: if the cell has no purchase button this time, the
    // assignment below does not run and the old subscription would stay.
    _purchaseClick.value.Reset();
    if (auto* button = purchaseButton.Get())
        _purchaseClick.value = button->ButtonClicked().Subscribe([this](RedecorUIObjectButtonBase&) { TryPurchase(); });

    selectButton.Reset();
    _selectClick.value.Reset();
    if (auto* ready = dynamic_cast<RedecorObjectCollectionItemReadyToSelectState*>(StateOf(S::ReadyToSelect)))
        if (auto* button = ready->SelectButton()) {
            selectButton = button;
            // Has to come before Subscribe, or it would remove the cell's own handler too.
            button->OnClick().RemoveAllListeners();
            _selectClick.value = button->OnClick().Subscribe([this] {
                _interacted.Raise(*this);
                // The select button asks for the object to be placed, so it raises ObjectSelected,
                // not Selected, and isDraggable does not hold it back.
                _objectSelected.Raise(*this);
            });
        }
    // The buttons just picked up have not seen the current locks yet; this brings them in line.
    UpdateInteractable();

    InitializeContent();
    // Flags given in the config win over the cell's own; only None falls back to GetDefaultState.
    SetStatesNow(config.state != S::None ? config.state : GetDefaultState());
}

// Null is a normal answer: the template has no Purchase state, or that state owns no button. Users
// of purchaseButton check for it.
RedecorUIObjectButtonBase* ObjectCollectionItemBase::GetPurchaseButton() {
    if (auto* owner = dynamic_cast<IPurchaseButtonOwner*>(StateOf(S::Purchase))) return owner->PurchaseButton();
    return nullptr;
}

// Both locks must be off. With the content loaded but a state still locking, !false && !true gives
// false and the buttons stay dead until the state lets go as well.
void ObjectCollectionItemBase::UpdateInteractable() {
    const bool interactable = !isInteractionLockedByContent && !isInteractionLockedByState;
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
    if (auto* button = selectButton.Get()) button->SetInteractable(interactable);
    if (auto* button = purchaseButton.Get()) button->SetInteractable(interactable);
}

// Writes only its own lock, so a state that unlocks cannot free a cell whose content is still
// loading.
void ObjectCollectionItemBase::LockInteractionByState(bool locked) {
    isInteractionLockedByState = locked;
    UpdateInteractable();
}

void ObjectCollectionItemBase::LockInteractionByContent(bool locked) {
    isInteractionLockedByContent = locked;
    UpdateInteractable();
}

void ObjectCollectionItemBase::AnimateTo(S states) {
    Tween tween;
    // The id ties the tween to the cell, which is how Tweens::Kill(this) in Release finds it.
    if (TrySetStatesAnimated(states, tween)) tween.SetUpdate(true).SetId(this);
}

// Both targets are computed by the caller before the first step starts, so `second` must be a
// complete set and not something added to `first`. A step that yields no tween is left out of the
// sequence.
void ObjectCollectionItemBase::AnimateThrough(S first, S second) {
    auto sequence = Tweens::CreateSequence();
    Tween step;
    if (TrySetStatesAnimated(first, step)) sequence.Append(step);
    if (TrySetStatesAnimated(second, step)) sequence.Append(step);
    sequence.SetUpdate(true).SetId(this);
}

// The resting flags lack CommonItemSelect, so the highlight goes; a cell marked through
// SetIsSelectedObject can still keep Selected, because that mark is not touched here.
void ObjectCollectionItemBase::UnselectImmediate() { SetStatesNow(GetDefaultState()); }

void ObjectCollectionItemBase::Unselect() { AnimateTo(GetDefaultState()); }

// Falls back to the cell's own position when there is no purchase button, as after Release.
Platform::Vector3 ObjectCollectionItemBase::GetPurchaseFeedbackPoint() const {
    auto* button = purchaseButton.Get();
    return button ? button->GetTransform().Position() : GetTransform().Position();
}

void ObjectCollectionItemBase::SelectItemObject() {
    // TryPurchase raises Interacted itself, so either path raises it once.
    if (!IsObjectPurchased(config.id)) {
        TryPurchase();
        return;
    }
    _interacted.Raise(*this);
    // True means nothing was paid, so ObjectPurchased reports false. The call is virtual: in the
    // store cell it opens the popup instead.
    OnRedecorObjectPurchased(true);
}

// Does not check ownership; the caller must already know that the object may be used.
void ObjectCollectionItemBase::ChooseAvailableObject() {
    _interacted.Raise(*this);
    OnRedecorObjectPurchased(true);
}

void ObjectCollectionItemBase::TryPurchase() {
    _interacted.Raise(*this);
    // PurchaseVFX marks a reveal in progress, so a second press during it is reported as an
    // interaction but buys nothing.
    if (Has(ActiveStates(), S::PurchaseVFX)) return;
    const auto placement = PlacementsBySource.find(config.source);
    if (placement == PlacementsBySource.end()) {
        Platform::Console::LogError("Catalogue cell '" + config.id + "': a catalogue of no source has no purchase placement; nothing is bought.");
        return;
    }
    // Uses the price worked out by Initialize. A refused purchase leaves the flags as they were.
    if (TryPurchaseRedecorObject(config.id, _price, placement->second)) OnRedecorObjectPurchased(false);
}

void ObjectCollectionItemBase::OnRedecorObjectPurchased(bool isFree) {
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* feedback = feedbacks->SuccessPurchase()) feedback->Play(nullptr, true);
    // A listener of ObjectPurchased may destroy the cell, so it is looked up again before any
    // member is touched.
    Platform::ObjectRef<ObjectCollectionItemBase> self(this);
    _objectPurchased.Raise(*this, !isFree);
    if (!self.Get()) return;
    SetStatesNow(ActiveStates() | S::Default);
    Tween reveal;
    // Fails for example when SelectItemObject runs during a reveal: PurchaseVFX is already in the
    // set, so nothing is left to animate. EndReveal then clears the pending mark, and the first
    // tween's completion finds nothing to do.
    if (!TrySetStatesAnimated(ActiveStates() | S::PurchaseVFX, reveal)) {
        // The reveal is already on: it ends at once.
        _isRevealPending = true;
        EndReveal();
        return;
    }
    _isRevealPending = true;
    reveal.SetUpdate(true).SetId(this);
    reveal.OnComplete([self] {
        if (auto* cell = self.Get()) cell->EndReveal();
    });
    // The new mark fades beside the reveal, not after it, as a separate tween with the same id.
    AnimateTo(Without(ActiveStates(), S::New));
}

void ObjectCollectionItemBase::EndReveal() {
    // The tween's completion, a repeated purchase and Release can all arrive here; only the first
    // one after a reveal starts does the work.
    if (!_isRevealPending) return;
    // Cleared before the hook and the event, so a listener that releases the cell does not run the
    // ending a second time.
    _isRevealPending = false;
    // The hook runs before the flags are refreshed, so the states redraw with whatever it changed.
    OnRevealEnding();
    SetStatesNow(Without(ActiveStates(), S::PurchaseVFX));
    // An auto-selected cell only loses PurchaseVFX here; its next flags are left to whoever
    // answers ObjectSelected.
    if (config.isAutoSelectedAfterPurchase) {
        _objectSelected.Raise(*this);
        return;
    }
    // Keeps the highlight of a tapped cell. An owned classic cell that is not free, selected or
    // new goes to DefaultStack, ReadyToSelect and Default, plus CommonItemSelect if that was on.
    AnimateTo(GetDefaultState() | If(Has(ActiveStates(), S::CommonItemSelect), S::CommonItemSelect));
}

void ObjectCollectionItemBase::Release() {
    // Scrolled out while the reveal plays: its end step still runs, so an auto-selected purchase
    // reaches the collection.
    EndReveal();
    _purchaseClick.value.Reset();
    purchaseButton.Reset();
    // Must run before the list is cleared; the pointers are collected again by the next
    // Initialize.
    for (auto* state : _releasableStates) state->Release();
    _releasableStates.clear();
    ReleaseContent();
    for (const auto& entry : _states)
        if (auto* state = entry.Get()) state->GetGameObject().SetActive(true);
    // Has to follow EndReveal, which may itself start a tween through AnimateTo; killed earlier,
    // that tween would go on running in a pooled cell.
    Tweens::Kill(this);
    // Written directly and not through SetStates, so no state component reacts while the cell is
    // put away.
    activeStates = S::None;
}

// ---- library object cell

RedecorObjectPrice RedecorObjectCollectionItemBase::GetObjectPrice(const RedecorLibraryObject& object, bool useObjectPackPrice,
                                                                   bool isForceAllUsesForAd, const RedecorController& controller) {
    // Only a floor with useObjectPackPrice is priced per box; a different category with the same
    // flag keeps 1. Without a settings instance the default of a fresh GameSettings is used.
    std::int32_t packCapacity = 1;
    if (useObjectPackPrice && object.CategoryType() == RedecorCategoryType::Floor) {
        const auto* settings = GameSettings::NullableInstance();
        packCapacity = settings ? settings->FloorBoxCapacity : GameSettings{}.FloorBoxCapacity;
    }
    return controller.GetObjectPrice(object, packCapacity, isForceAllUsesForAd);
}

// Reads the shown object, not libraryObject: a locked object has a price too, and libraryObject is
// set only later, in InitializeContent. Without an object or controller the price is an empty one.
RedecorObjectPrice RedecorObjectCollectionItemBase::GetObjectPrice() const {
    if (!_libraryObjectShown || !Controller()) return {};
    return GetObjectPrice(*_libraryObjectShown, config.useObjectPackPrice, config.isForcedAllUsesForAd, *Controller());
}

bool RedecorObjectCollectionItemBase::IsObjectPurchased(const std::string& objectId) const {
    return Controller() && Controller()->IsObjectPurchased(objectId);
}

bool RedecorObjectCollectionItemBase::IsNew() const {
    return _libraryObjectShown && Controller() && Controller()->IsObjectNew(_libraryObjectShown->GuidString());
}

void RedecorObjectCollectionItemBase::UnmarkNew() {
    // IsNew has already checked both the object and the controller, so neither can be null here.
    if (IsNew()) Controller()->UnmarkObjectAsNew(_libraryObjectShown->GuidString());
}

void RedecorObjectCollectionItemBase::Initialize(const RedecorObjectCollectionItemConfig& itemConfig) {
    // Must precede the base call, which asks for the price at once; otherwise a reused cell would
    // be priced by its previous object.
    _libraryObjectShown = itemConfig.libraryObject;
    ObjectCollectionItemBase::Initialize(itemConfig);
}

void RedecorObjectCollectionItemBase::InitializeContent() {
    // Locked until the content reports Loaded. The subclass starts loading after this method, when
    // the subscription is already in place.
    LockInteractionByContent(true);
    // Null for a locked object, so the content view is not given an object the player has not
    // unlocked. The flags and the price go on using LibraryObject().
    libraryObject = IsObjectUnlocked() ? _libraryObjectShown : nullptr;
    _contentUpdated.value.Reset();
    if (auto* content = _objectContent.Get())
        _contentUpdated.value = content->ContentUpdated().Subscribe(
            [this](ContentItemView::State state) { LockInteractionByContent(state != ContentItemView::State::Loaded); });
}

// Also called by OnDisable, so it can run twice for one Initialize. The subscription outlives the
// unload, so a state change reported during it still reaches the lock.
void RedecorObjectCollectionItemBase::ReleaseContent() {
    if (auto* content = _objectContent.Get()) content->UnloadContent();
    _contentUpdated.value.Reset();
}

void RedecorObjectCollectionItemBase::Release() {
    // Being shown once is enough to lose the new mark. Done before the base Release, so the flags
    // that a pending reveal ends on no longer include New.
    UnmarkNew();
    ObjectCollectionItemBase::Release();
}

bool RedecorObjectCollectionItemBase::TryPurchaseRedecorObject(const std::string& objectId, const RedecorObjectPrice& price,
                                                               const std::string& placement) {
    return Controller() && Controller()->TryPurchaseRedecorObject(objectId, price, placement);
}

bool RedecorObjectCollectionItemBase::TryReplacingPurchase(const std::string& objectId, const RedecorObjectPrice& price,
                                                           const std::string& placement) {
    if (!Controller()) return false;
    // Stays empty when there is no collection or nothing is placed in the room.
    std::string previous;
    if (config.objectsCollection)
        if (auto chosen = config.objectsCollection->SelectedObject()) previous = *chosen;
    return Controller()->TryPurchaseRedecorObject(objectId, price, placement, previous, config.dontUseObjectPrice);
}

void RedecorObjectCollectionItemBase::RemapReferences(const Platform::ObjectRemap& remap) {
    ObjectCollectionItemBase::RemapReferences(remap);
    remap.Remap(_objectContent);
}

// ---- classic cell

void RedecorObjectCollectionItem::Initialize(const RedecorObjectCollectionItemConfig& itemConfig) {
    // Reset before the base call, which already computes the first flags; a reused cell would
    // otherwise start out as Selected.
    _isSelectedObject = false;
    RedecorObjectCollectionItemBase::Initialize(itemConfig);
}

void RedecorObjectCollectionItem::InitializeContent() {
    // The base call comes first: it decides libraryObject and subscribes to the content that is
    // started below.
    RedecorObjectCollectionItemBase::InitializeContent();
    if (auto* content = _objectContent.Get())
        content->Initialize(libraryObject, true, config.isShadowAvailable, false, true, 2, false, config.rotation,
                            RedecorObjectContent::DefaultShadowColor);
}

// A missing object or controller counts as locked. This must ask LibraryObject(), since
// libraryObject is itself derived from the answer.
bool RedecorObjectCollectionItem::IsObjectUnlocked() const {
    return LibraryObject() && Controller() && Controller()->IsObjectUnlocked(*LibraryObject());
}

void RedecorObjectCollectionItem::ResetState() {
    if (_isSelectedObject)
        SelectImmediate();
    else
        SetStatesNow(GetDefaultState());
}

RedecorCollectionItemStateType RedecorObjectCollectionItem::GetDefaultState() const {
    auto* controller = Controller();
    const S n = NewFlag();
    const bool owned = IsObjectPurchased(config.id);
    const bool free = config.isFreeUnlockedObject;
    // Selection is tested before the lock, so a placed object never rests on Locked. One bought in
    // this level, owned and not free, gives DefaultStack, Selected, Purchase and Default;
    // otherwise ReadyToSelect takes the place of Purchase.
    if (_isSelectedObject) {
        const bool inLevel = controller && controller->IsObjectPurchasedInLevel(config.id);
        return n | S::DefaultStack | S::Selected | (inLevel ? S::Purchase : S::ReadyToSelect) | If(owned && !free, S::Default);
    }
    // Tested before the free case: a free object that is still locked shows Locked.
    if (!IsObjectUnlocked()) return n | S::Locked;
    if (free) return n | S::Select | S::ReadyToSelect;
    if (owned) return n | S::DefaultStack | S::ReadyToSelect | S::Default;
    return n | S::Purchase;
}

RedecorCollectionItemStateType RedecorObjectCollectionItem::GetSelectionState() const {
    auto* controller = Controller();
    const S n = NewFlag();
    const bool owned = IsObjectPurchased(config.id);
    const bool free = config.isFreeUnlockedObject;
    const bool unlocked = IsObjectUnlocked();
    if (_isSelectedObject) {
        const bool inLevel = controller && controller->IsObjectPurchasedInLevel(config.id);
        return n | S::CommonItemSelect | S::Selected | S::DefaultStack | (inLevel ? S::Purchase : S::ReadyToSelect) |
               If(owned && !free, S::Default);
    }
    if (free && unlocked) return n | S::CommonItemSelect | S::Preview | S::ReadyToSelect;
    // Ownership is tested before the lock here, so an owned object can be selected whatever its
    // lock says; only one neither owned nor unlocked reaches the Locked line.
    if (owned) return n | S::CommonItemSelect | S::Preview | S::DefaultStack | S::ReadyToSelect | S::Default;
    if (unlocked) return n | S::CommonItemSelect | S::Preview | S::Purchase;
    return n | S::CommonItemSelect | S::Preview | S::Locked;
}

void RedecorObjectCollectionItem::SelectImmediate() {
    RedecorObjectCollectionItemBase::SelectImmediate();
    SetStatesNow(GetSelectionState());
}

void RedecorObjectCollectionItem::Select() {
    // Takes the new mark off first, so NewFlag adds nothing to the flags computed on the next
    // line. The highlight then appears before the rest changes.
    RedecorObjectCollectionItemBase::Select();
    AnimateThrough(ActiveStates() | S::CommonItemSelect, GetSelectionState());
}

// ---- new-layout cell

void RedecorObjectCollectionItemNew::Initialize(const RedecorObjectCollectionItemConfig& itemConfig) {
    _isSelectedObject = false;
    RedecorObjectCollectionItemBase::Initialize(itemConfig);
}

void RedecorObjectCollectionItemNew::InitializeContent() {
    RedecorObjectCollectionItemBase::InitializeContent();
    if (auto* content = _objectContent.Get())
        content->Initialize(libraryObject, true, config.isShadowAvailable, false, true, 2, false, config.rotation, ShadowColor);
}

bool RedecorObjectCollectionItemNew::IsObjectUnlocked() const {
    return LibraryObject() && Controller() && Controller()->IsObjectUnlocked(*LibraryObject());
}

void RedecorObjectCollectionItemNew::ResetState() {
    if (_isSelectedObject)
        SelectImmediate();
    else
        SetStatesNow(GetDefaultState());
}

void RedecorObjectCollectionItemNew::SetIsSelectedObject(bool selected, bool updateState) {
    _isSelectedObject = selected;
    // With updateState false only the mark changes; the look follows at the next ResetState,
    // Select or Unselect.
    if (updateState) AnimateTo(GetDefaultState());
}

RedecorCollectionItemStateType RedecorObjectCollectionItemNew::GetDefaultState() const {
    const S n = NewFlag();
    // This layout has no flags for ownership or price; the Default state covers both. A locked
    // cell rests without Selected, though GetSelectionState keeps it.
    if (!IsObjectUnlocked()) return n | S::Locked;
    return n | S::Default | If(_isSelectedObject, S::Selected);
}

RedecorCollectionItemStateType RedecorObjectCollectionItemNew::GetSelectionState() const {
    return NewFlag() | S::CommonItemSelect | (IsObjectUnlocked() ? S::Default : S::Locked) | If(_isSelectedObject, S::Selected);
}

void RedecorObjectCollectionItemNew::SelectImmediate() {
    RedecorObjectCollectionItemBase::SelectImmediate();
    SetStatesNow(GetSelectionState());
}

void RedecorObjectCollectionItemNew::Select() {
    RedecorObjectCollectionItemBase::Select();
    AnimateThrough(ActiveStates() | S::CommonItemSelect, GetSelectionState());
}

RedecorObjectCollectionItemDefaultNewState* RedecorObjectCollectionItemNew::DefaultNewState() const {
    return dynamic_cast<RedecorObjectCollectionItemDefaultNewState*>(StateOf(S::Default));
}

void RedecorObjectCollectionItemNew::OnRedecorObjectPurchased(bool isFree) {
    // Must be set before the base call, which refreshes Default at once; OnRevealEnding takes it
    // back.
    if (auto* state = DefaultNewState()) state->SetObjectPurchaseInProgress();
    RedecorObjectCollectionItemBase::OnRedecorObjectPurchased(isFree);
}

void RedecorObjectCollectionItemNew::OnRevealEnding() {
    // The revealed use counts from now on.
    if (auto* state = DefaultNewState()) state->ClearObjectPurchaseInProgress();
}

// ---- random cell

bool RedecorObjectCollectionRandomItem::IsPreviewAvailable() const {
    // The object may be previewed only once it is owned, as until then the cell hides what was
    // drawn.
    return LibraryObject() && Controller() && Controller()->IsObjectPurchased(LibraryObject()->GuidString());
}

void RedecorObjectCollectionRandomItem::Initialize(const RedecorObjectCollectionItemConfig& itemConfig) {
    _isSelectedObject = false;
    RedecorObjectCollectionItemBase::Initialize(itemConfig);
}

RedecorUIObjectButtonBase* RedecorObjectCollectionRandomItem::GetPurchaseButton() {
    auto* state = dynamic_cast<RedecorObjectCollectionItemRandomPurchaseState*>(StateOf(S::Purchase));
    // Stricter than the base, which returns null: Initialize calls this, so a wrongly built
    // template fails there.
    if (!state)
        throw Platform::InvalidOperationException("The random catalogue cell '" + GetGameObject().Name() +
                                                  "' has no random purchase state for its Purchase flag.");
    return state->PurchaseButton();
}

void RedecorObjectCollectionRandomItem::InitializeContent() {
    RedecorObjectCollectionItemBase::InitializeContent();
    const auto shadow = _background.Get() ? _background->GetShadowColor(false) : RedecorObjectContent::DefaultShadowColor;
    if (auto* content = _objectContent.Get())
        content->Initialize(LibraryObject(), true, config.isShadowAvailable, false, true, 2, false, config.rotation, shadow);
}

void RedecorObjectCollectionRandomItem::ResetState() {
    if (_isSelectedObject)
        SelectImmediate();
    else
        SetStatesNow(GetDefaultState());
}

// Gives a single flag, unlike the full sets of the same-named methods in the other cells;
// GetSelectionTarget adds the rest.
RedecorCollectionItemStateType RedecorObjectCollectionRandomItem::GetSelectionState() const {
    return _isSelectedObject ? S::Selected : S::Select;
}

// Has no Locked case, since this cell always counts as unlocked.
RedecorCollectionItemStateType RedecorObjectCollectionRandomItem::GetDefaultState() const {
    const S n = NewFlag();
    const bool purchased = IsObjectPurchased(config.id);
    if (_isSelectedObject)
        return n | S::DefaultStack | S::Selected | S::ReadyToSelect | If(!config.isFreeUnlockedObject && purchased, S::Default);
    if (config.isFreeUnlockedObject) return n | S::ReadyToSelect | S::Select;
    if (purchased) return n | S::Default | S::ReadyToSelect | S::Select | S::DefaultStack;
    return n | S::Purchase;
}

// An unselected, owned object that is neither free nor new gives Select, DefaultStack,
// ReadyToSelect, CommonItemSelect and Default; one not owned gives Select, CommonItemSelect and
// Purchase.
RedecorCollectionItemStateType RedecorObjectCollectionRandomItem::GetSelectionTarget() const {
    const S s = GetSelectionState();
    const S n = NewFlag();
    const bool purchased = IsObjectPurchased(config.id);
    if (_isSelectedObject)
        return n | s | S::CommonItemSelect | S::DefaultStack | S::ReadyToSelect | If(!config.isFreeUnlockedObject && purchased, S::Default);
    if (config.isFreeUnlockedObject) return n | s | S::ReadyToSelect | S::CommonItemSelect;
    if (purchased) return n | s | S::DefaultStack | S::ReadyToSelect | S::CommonItemSelect | S::Default;
    return n | s | S::CommonItemSelect | S::Purchase;
}

void RedecorObjectCollectionRandomItem::SelectImmediate() {
    RedecorObjectCollectionItemBase::SelectImmediate();
    SetStatesNow(GetSelectionTarget());
}

void RedecorObjectCollectionRandomItem::Select() {
    RedecorObjectCollectionItemBase::Select();
    // Select or Selected is put on at once, so the animation that follows starts with it already
    // in the set.
    SetStatesNow(ActiveStates() | GetSelectionState());
    AnimateThrough(ActiveStates() | S::CommonItemSelect, GetSelectionTarget());
}

void RedecorObjectCollectionRandomItem::RemapReferences(const Platform::ObjectRemap& remap) {
    RedecorObjectCollectionItemBase::RemapReferences(remap);
    remap.Remap(_background);
}

// ---- store cell

void RedecorObjectCollectionStoreItem::Initialize(const RedecorObjectCollectionItemConfig& itemConfig) {
    // Reads the parameter, because config still holds the previous object until the base call
    // below.
    const bool debug = itemConfig.redecorController && itemConfig.redecorController->IsObjectDebugInfoEnabled;
    if (auto* text = _debugTagsText.Get()) {
        text->GetGameObject().SetActive(debug);
        if (debug) {
            // Joined with a separator before every tag but the first: "a" and "b" become "a, b".
            std::string tags;
            if (itemConfig.libraryObject)
                for (const auto& tag : itemConfig.libraryObject->Tags()) tags += (tags.empty() ? "" : ", ") + tag;
            text->SetText(tags);
        }
    }
    RedecorObjectCollectionItemBase::Initialize(itemConfig);
}

void RedecorObjectCollectionStoreItem::InitializeContent() {
    RedecorObjectCollectionItemBase::InitializeContent();
    if (auto* content = _objectContent.Get())
        content->Initialize(libraryObject, libraryObject != nullptr, config.isShadowAvailable, false, true, 2, false, config.rotation, ShadowColor);
}

RedecorCollectionItemStateType RedecorObjectCollectionStoreItem::GetDefaultState() const {
    // Selection and ownership change nothing here; only the new mark and the lock do.
    return NewFlag() | (IsObjectUnlocked() ? S::Default : S::Locked);
}

bool RedecorObjectCollectionStoreItem::IsObjectUnlocked() const {
    return LibraryObject() && Controller() && Controller()->IsObjectUnlocked(*LibraryObject());
}

// Reached after any press that passes TryPurchase, because this cell's TryPurchaseRedecorObject
// always returns true; the real sale happens in the popup.
void RedecorObjectCollectionStoreItem::OnRedecorObjectPurchased(bool) {
    // The popup may answer after the cell is gone, so the cell is looked up again then.
    Platform::ObjectRef<RedecorObjectCollectionStoreItem> self(this);
    CatalogItemPurchasePopup::Input input;
    input.LibraryObject = LibraryObject();
    CatalogItemPurchasePopup::Show(std::move(input), [self](const CatalogItemPurchasePopup::Output& result) {
        if (!result.IsPurchased) return;
        // Names the base version on purpose: a virtual call would come back here and open the
        // popup again. It passes false, so listeners hear of a paid purchase.
        if (auto* cell = self.Get()) cell->RedecorObjectCollectionItemBase::OnRedecorObjectPurchased(false);
    });
}

void RedecorObjectCollectionStoreItem::RemapReferences(const Platform::ObjectRemap& remap) {
    RedecorObjectCollectionItemBase::RemapReferences(remap);
    remap.Remap(_debugTagsText);
}

}  // namespace Game
