/*
 * Runs a box that hands out its items one at a time: InitBox gathers and hides them, taps walk
 * through the opening clips, and later taps each let one item rise out. The next item waits until
 * the last one is reported attached to a shelf; an emptied box plays its hiding and raises
 * Unpacked. Clips pass through a queue that Update drains, while the box's own tweens and timers
 * carry its transform as their id and can be cancelled together. A box may hold grid cells or
 * stand on another box, and an active box on top keeps the lower one from opening and giving out
 * items.
 */
#include "gameplay/unpacking/boxes/Box.h"

#include <algorithm>

#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/level/FXManager.h"
#include "game/level/Level.h"
#include "gameplay/unpacking/UnpackingFeedback.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "gameplay/SettingsOrDefaults.h"
#include "state/GameSettings.h"

namespace Game {

using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {

// Seconds the inside takes to sink, and also the wait before it shrinks away once the box is
// empty.
constexpr float InsideMoveTime = 0.4f;
constexpr float KnifeFeedbackDelay = 0.4f;
// Distance along the box's own up axis from which it drops to its place.
constexpr float FromSkyHeight = 30.0f;
constexpr float PlaceMoveTime = 0.5f;

// Keeps the list's order and leaves out references whose object is gone or is not a T.
template <class T>
std::vector<T*> Alive(const std::vector<Platform::ObjectRef<Platform::Component>>& refs) {
    std::vector<T*> items;
    for (const auto& ref : refs)
        if (T* item = ref.As<T>()) items.push_back(item);
    return items;
}

}  // namespace

// Carries over settings only. Item lists, opening progress, stack links and the current snap stay
// at their defaults, so a new setting must be added here or clones lose it.
void Box::CopyAuthoredFieldsTo(Box& target) const {
    auto* copy = &target;
    copy->OpenAnimations = OpenAnimations;
    copy->CloseAnimation = CloseAnimation;
    copy->IdleAnimation = IdleAnimation;
    copy->openInside = openInside;
    copy->contentContainer = contentContainer;
    copy->_insideLocalMax = _insideLocalMax;
    copy->_insideLocalMin = _insideLocalMin;
    copy->_showInOrder = _showInOrder;
    copy->_animateInsideInterval = _animateInsideInterval;
    copy->PremiumBox = PremiumBox;
    copy->FurnitureBox = FurnitureBox;
    copy->_newPosition = _newPosition;
    copy->_premiumBoxTargetPosition = _premiumBoxTargetPosition;
    copy->_ignoreVisibilityForPlacing = _ignoreVisibilityForPlacing;
    copy->_fixedPlace = _fixedPlace;
    copy->_defaultScale = _defaultScale;
    copy->SetEnabled(Enabled());
}

std::unique_ptr<Platform::Component> Box::Clone() const {
    auto copy = std::make_unique<Box>();
    CopyAuthoredFieldsTo(*copy);
    return copy;
}

// CopyAuthoredFieldsTo copies these two references as they are, so without the remap a cloned box
// would go on using the template's nodes.
void Box::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(openInside);
    remap.Remap(contentContainer);
}

// --- creation ---

void Box::Awake() {
    _animator = GetGameObject().GetComponentInChildren<Platform::Animator>(true);
    _collider = GetComponent<Platform::Collider>();
    GetGameObject().SetLayer(Platform::LayerMask::NameToLayer(FurnitureBox ? "FurnitureBox" : "Box"));
    SaveDefaultScale();
    const auto& settings = SettingsOrDefaults();
    // A zero _newPosition means that none was set, so the box stays where the scene put it; so
    // does a box in an excluded scene.
    if (settings.EnableBoxesNewPositions() && PremiumBox && _newPosition.SqrMagnitude() > 0.0f) {
        const auto& excluded = settings.ExcludedBoxesNewPositionsLevels();
        if (std::find(excluded.begin(), excluded.end(), GetGameObject().GetScene().Name()) == excluded.end())
            GetTransform().SetPosition(_newPosition);
    }
}

// Pays the pose that OpenWithoutAnimation could not set on an inactive object. The last clip at
// normalized time 1 is the fully open pose, and the flag is cleared first so that later enables
// leave the animator alone.
void Box::OnEnable() {
    if (!_openPoseOwed) return;
    _openPoseOwed = false;
    if (!OpenAnimations.empty()) PlayState(OpenAnimations.back(), 1.0f);
}

// The delayed calls of this box share the transform's id and end here too. The subscription must
// go as well, because its handler holds a raw pointer to this box.
void Box::OnDestroy() {
    Tweens::Kill(&GetTransform());
    _lastShownSnapped.Reset();
}

Vector3 Box::SaveDefaultScale() {
    _defaultScale = GetTransform().LocalScale();
    return _defaultScale;
}

float Box::DrawIdleDelay() const { return Tovik::Random::Range(IdleDelayMin, IdleDelayMax); }

// Runs once; later calls return at once. A box that finds no items is switched off without raising
// Unpacked.
void Box::InitBox() {
    if (_inited) return;
    _inited = true;
    FindStuff();
    if (_stuff.empty()) {
        GetGameObject().SetActive(false);
        return;
    }
    for (Stuff* item : GetStuff()) item->GetGameObject().SetActive(false);
    CloseBox();
    _timeBeforeNextIdleAnimation = DrawIdleDelay();
}

void Box::FindStuff() {
    const auto* content = contentContainer.Get();
    if (!content) return;
    for (Stuff* item : content->GetComponentsInChildren<Stuff>(false)) AddStuff(*item);
}

// Each item enters two lists: _stuff shrinks as items leave the box, while _initialStuff stays as
// the base for the fraction and the analytics count. PremiumStuff is a copy of the flag at this
// moment and does not follow later changes of PremiumBox.
void Box::AddStuff(Stuff& stuff) {
    _stuff.emplace_back(&stuff);
    _initialStuff.emplace_back(&stuff);
    stuff.Box = this;
    stuff.PremiumStuff = PremiumBox;
}

// Resets the opening state only; no clip is played.
void Box::CloseBox() {
    _isOpened = false;
    _completedOpenSteps = 0;
}

// --- queries ---

std::vector<Stuff*> Box::GetStuff() const { return Alive<Stuff>(_stuff); }
std::vector<Stuff*> Box::InitialStuff() const { return Alive<Stuff>(_initialStuff); }
bool Box::IsEmpty() const { return GetStuff().empty(); }
bool Box::FullyUnpackedAndHidden() const { return FullyUnpacked() && !GetGameObject().ActiveSelf(); }
Stuff* Box::LastShownStuff() const { return _lastShownStuff.As<Stuff>(); }

Platform::Collider* Box::Collider() const {
    // Looked up again when the cached reference is empty, so the collider can be asked for before
    // Awake has run.
    if (!_collider.Get()) _collider = GetComponent<Platform::Collider>();
    return _collider.Get();
}

Platform::Bounds Box::Bounds() const {
    const auto* collider = Collider();
    // Without a collider the box counts as a point at its position, so callers get zero extents,
    // not a null.
    return collider ? collider->Bounds() : Platform::Bounds{GetTransform().Position(), Vector3::zero};
}

// Built from the object's path on the first call and kept, so renaming or moving the object
// afterwards does not change it.
const HashedString& Box::ID() const {
    if (!_id) _id = HashedString(Utils::GetObjectPath<Level, Stuff>(GetGameObject()));
    return *_id;
}

std::int32_t Box::GetValidBoxStuffCountForAnalytics() const {
    std::int32_t count = 0;
    for (Stuff* item : InitialStuff())
        if (item->IsValidPlaceForAnalytics()) ++count;
    return count;
}

bool Box::HasActiveTopBox() const {
    const Box* top = TopBox();
    return top && top->GetGameObject().ActiveInHierarchy();
}

// An open box takes taps only when its last item is reported attached, a closed one only when no
// active box stands on it.
bool Box::CanBeClicked() const {
    if (_isOpened) return LastShownStuffIsAttachedToShelf();
    return !HasActiveTopBox();
}

bool Box::CanBeDragged() const { return !HasTopBox() && LastShownStuffIsAttachedToShelf(); }

// --- taps and opening ---

void Box::OnClick(Platform::Vector2 /*screenPos*/, Vector3 /*hitPoint*/) {
    if (!_isOpened && HasActiveTopBox()) return;
    InvokeOnClick();
    BoxBounce();
    // Such a box still reports the tap and bounces, but goes no further.
    if (NotOpenedPremiumBox()) return;
    if (!_isOpened) {
        OpenBox();
        return;
    }
    if (AllOpenStepsComplete()) {
        // Taps are dropped while a clip runs or waits, so no item comes out of a box that is still
        // opening.
        if (AnimationsIsPlaying()) return;
        PlayUnpackingFeedback(&FeedbacksLibrary::BoxClick);
        ShowNextStuff();
        return;
    }
    OpenNextStep();
    PlayUnpackingFeedback(&FeedbacksLibrary::BoxClick);
    if (AllOpenStepsComplete()) InvokeOnOpened();
}

// Listeners of StartOpening already see the box as open, but no step has been counted yet. The
// knife feedback hangs on the transform's id, so destroying the box cancels it.
void Box::OpenBox() {
    _isOpened = true;
    StartOpening.Raise(*this);
    OpenNextStep();
    Platform::ObjectRef<Box> self(this);
    Tweens::DelayedCall(KnifeFeedbackDelay, [self] {
        if (Box* box = self.Get()) box->PlayOpenBoxFeedback();
    }).SetId(&GetTransform());
}

void Box::PlayOpenBoxFeedback() { PlayUnpackingFeedback(&FeedbacksLibrary::BoxKnife); }

void Box::OpenNextStep() {
    _isOpened = true;
    if (_completedOpenSteps < static_cast<std::int32_t>(OpenAnimations.size())) {
        const Clip& clip = OpenAnimations[static_cast<std::size_t>(_completedOpenSteps)];
        // An idle clip is cut short and whatever waited behind it is dropped, so the box answers
        // the tap at once; any other clip is allowed to finish first.
        if (IdleAnimationIsPlaying()) {
            PlayState(clip, 0.0f);
            _animationQueue.clear();
        } else {
            PlayAnimationInOrder(clip, 0.0f);
        }
    }
    // Counted even when no clip is left, so a box without opening clips still moves forward.
    ++_completedOpenSteps;
}

// Sets the opened state without raising StartOpening or the opened event. On an inactive object
// the pose is left for OnEnable; otherwise every clip is run through at its end, in order.
void Box::OpenWithoutAnimation() {
    _isOpened = true;
    _completedOpenSteps = static_cast<std::int32_t>(OpenAnimations.size());
    if (!GetGameObject().ActiveInHierarchy()) {
        _openPoseOwed = !OpenAnimations.empty();
        return;
    }
    for (const Clip& clip : OpenAnimations) PlayAnimationInOrder(clip, 1.0f);
}

// --- the animation queue ---

void Box::PlayState(const Clip& clip, float normalizedTime) {
    if (auto* animator = _animator.Get(); animator && clip) animator->Play(clip->name, -1, normalizedTime);
}

bool Box::CurrentAnimationIsFinished() const {
    const auto* animator = _animator.Get();
    // A box without an animator counts as finished, or its taps would stay blocked for good.
    if (!animator) return true;
    return animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f && !animator->IsInTransition(0);
}

// Waiting clips count as playing, which keeps a new clip from overtaking the queue.
bool Box::AnimationsIsPlaying() const { return !CurrentAnimationIsFinished() || !_animationQueue.empty(); }

bool Box::IdleAnimationIsPlaying() const {
    const auto* animator = _animator.Get();
    if (!IdleAnimation || !animator) return false;
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    return state.normalizedTime < 1.0f && state.IsName(IdleAnimation->name);
}

// Plays at once when nothing runs or waits, otherwise joins the queue. While busy, a clip the
// animator is already showing is not added again.
void Box::PlayAnimationInOrder(const Clip& clip, float normalizedTime) {
    if (!clip) return;
    if (AnimationsIsPlaying()) {
        const auto* animator = _animator.Get();
        if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(clip->name)) return;
        _animationQueue.push_back({clip, normalizedTime});
        return;
    }
    // The given time also holds for a clip played at once, so a replayed opening shows no step.
    PlayState(clip, normalizedTime);
}

// Starts at most one waiting clip per frame, once the current one is over.
void Box::Update() {
    if (!_animationQueue.empty() && CurrentAnimationIsFinished()) {
        const AnimationClipProps next = _animationQueue.front();
        _animationQueue.pop_front();
        PlayState(next.clip, next.normalizedTime);
    }
    // The idle countdown stands still under another box, while inactive and after opening, and
    // keeps its remaining time for when it resumes.
    if (!GetGameObject().ActiveInHierarchy() || !IdleAnimation || HasTopBox() || AllOpenStepsComplete()) return;
    _timeBeforeNextIdleAnimation -= Platform::FrameLoop::Instance().DeltaTime();
    if (_timeBeforeNextIdleAnimation > 0.0f) return;
    PlayAnimationInOrder(IdleAnimation, 0.0f);
    _timeBeforeNextIdleAnimation = DrawIdleDelay();
}

// --- items ---

Stuff* Box::GetNextStuffAndRemoveItFromList() {
    auto items = GetStuff();
    if (items.empty()) return nullptr;
    // Reached only with at least one item, so the random draw never gets an empty range.
    const std::size_t index = _showInOrder ? 0 : static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(items.size())));
    Stuff* item = items[index];
    // Also clears out references to destroyed items while it removes the chosen one.
    std::erase_if(_stuff, [&](const auto& ref) { return ref.Get() == item || !ref.Get(); });
    return item;
}

// Both refusals come before an item is taken, because GetNextStuffAndRemoveItFromList removes it
// for good and a later refusal would lose it.
void Box::ShowNextStuff() {
    if (!LastShownStuffIsAttachedToShelf()) return;
    // A box another box stands on waits: it neither shows an item nor hides from under the top
    // box; once that box is dragged away, an emptied box hides (OnStopDrag of the top box).
    if (HasActiveTopBox()) return;
    Stuff* item = GetNextStuffAndRemoveItFromList();
    if (!item) {
        HideBox();
        return;
    }
    ShowStuff(*item);
    _lastShownStuff = item;
    item->JustShownFromBox();
    // Assigning replaces the subscription to the previous item, so the box listens to one item at
    // a time.
    _lastShownSnapped = item->Snapped.Subscribe([this](Stuff& snapped, bool) { OnLastShownStuffSnapped(snapped); });
}

// StuffUnpacked is raised while _lastShownStuff still names the item, and the link is cleared
// afterwards. An emptied premium box then hides by itself, since ShowNextStuff finds nothing to
// show; any other box waits for one more tap.
void Box::OnLastShownStuffSnapped(Stuff& stuff) {
    StuffUnpacked.Raise(*this, stuff);
    _lastShownSnapped.Reset();
    _lastShownStuff = {};
    if (PremiumBox && IsEmpty()) ShowNextStuff();
}

// The share of items already gone, 0 for a full box and 1 for an empty one: with 3 of 5 left it is
// 1 - 3/5 = 0.4. A box that never had items counts as empty, which also avoids dividing by zero.
float Box::InsideFraction() const {
    const auto initial = static_cast<float>(InitialStuffCount());
    if (initial <= 0.0f) return 1.0f;
    return Platform::Mathf::Clamp(1.0f - static_cast<float>(CurrentStuffCount()) / initial, 0.0f, 1.0f);
}

// Moves the inside from its highest point towards its lowest as the box empties. The item must
// already be off the list, or the level lags one item behind.
void Box::SetInsideAtFraction(bool animate) {
    auto* insideObject = openInside.Get();
    if (!insideObject) return;
    auto* inside = &insideObject->GetTransform();
    const Vector3 target = Vector3::Lerp(_insideLocalMax, _insideLocalMin, InsideFraction());
    if (animate)
        TweenTransform(*inside, &Platform::Transform::LocalPosition, &Platform::Transform::SetLocalPosition, target, InsideMoveTime);
    else
        inside->SetLocalPosition(target);
}

// Brings an item out: it starts at the bottom of the box with no size, then grows and rises until
// it floats above the top. Expects the item to have been removed from _stuff, since the emptiness
// test and the inside's level below count what is left.
void Box::ShowStuff(Stuff& stuff) {
    stuff.GetGameObject().SetActive(true);
    stuff.DisableDrag = true;
    // Turned before it is measured, because the bounds and the centre offset depend on the
    // rotation.
    stuff.RotateToDefaultRotation();
    const Platform::Bounds bounds = Bounds();
    const Vector3 c = bounds.center;
    const float e = bounds.extents.y;
    const Vector3 up = GetTransform().Up();
    const float s = stuff.GetSnappingBounds().extents.y;
    const Vector3 o = stuff.GetCenterOffset();
    InvokeStuffStartShowing(*this, stuff);
    auto& t = stuff.GetTransform();
    t.SetPosition(c + Vector3{0.0f, -e, 0.0f} + o);
    // Read before the scale is set to zero, as it is the size the tween grows back to.
    const Vector3 scale = t.LocalScale();
    t.SetLocalScale(Vector3::zero);
    TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, scale, GameSettings::ShowStuffTime).SetEase(Ease::OutBack);
    Platform::ObjectRef<Box> self(this);
    Platform::ObjectRef<Stuff> item(&stuff);
    // Ends with the item's lower side 0.25 above the box: with an upright box centred at height 1,
    // a half height of 0.5 and an item half height of 0.2, the item's centre goes to 1.95.
    TweenTransform(t, &Platform::Transform::Position, &Platform::Transform::SetPosition, c + up * (e + s + 0.25f) + o, GameSettings::ShowStuffTime)
        .SetEase(Ease::OutBack)
        .OnComplete([self, item] {
            if (self.Get() && item.Get()) self.Get()->InvokeStuffShown(*self.Get(), *item.Get());
        });
    // Dragging is allowed from halfway through the rise, not from its end.
    Tweens::DelayedCall(GameSettings::ShowStuffTime / 2.0f, [item] {
        if (Stuff* shown = item.Get()) shown->DisableDrag = false;
    }).SetId(&t);
    ++_itemsWithoutInsideAnimation;
    const bool empty = IsEmpty();
    // The inside sinks once per _animateInsideInterval items and always for the last one: with an
    // interval of 3 and 7 items it moves after the third, the sixth and the seventh.
    if (_itemsWithoutInsideAnimation >= _animateInsideInterval || empty) {
        _itemsWithoutInsideAnimation = 0;
        SetInsideAtFraction(true);
    }
    if (auto* insideObject = openInside.Get()) {
        auto* inside = &insideObject->GetTransform();
        // The delay equals the sinking time, so the inside shrinks only after it has reached the
        // bottom.
        if (empty)
            TweenTransform(*inside, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, Vector3::zero, InsideMoveTime)
                .SetDelay(InsideMoveTime);
        if (FXManager* fx = FXManager::Instance()) fx->PlayEffect(inside->Position(), PremiumBox ? FXType::Premiumbox_Unpack : FXType::Box_Unpack);
    }
}

// Takes an item out with no animation and no StuffUnpacked event; a box emptied this way goes at
// once, without the close clip or the poof.
void Box::RemoveStuff(Stuff& stuff) {
    std::erase_if(_stuff, [&](const auto& ref) { return ref.Get() == &stuff || !ref.Get(); });
    SetInsideAtFraction(false);
    if (auto* inside = openInside.Get(); inside && IsEmpty()) inside->GetTransform().SetLocalScale(Vector3::zero);
    // An emptied box under another box stays until that one is dragged away (OnStopDrag).
    if (IsEmpty() && !HasActiveTopBox()) HideAndUnpack();
}

// Only the list is dropped, the items themselves are left as they are. Unlike RemoveStuff, this
// hides the box even when another one stands on it.
void Box::RemoveAllStuffAndClose() {
    _stuff.clear();
    HideAndUnpack();
}

// Both ways of closing end in HideAndUnpack after BoxHideDelay, counted from this call and not
// from the end of the clip.
void Box::HideBox() {
    if (CloseAnimation)
        PlayAnimationInOrder(CloseAnimation, 0.0f);
    else
        TweenTransform(GetTransform(), &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, Vector3::zero, GameSettings::BoxHideDelay);
    PlayUnpackingFeedback(&FeedbacksLibrary::BoxHide);
    Platform::ObjectRef<Box> self(this);
    Tweens::DelayedCall(GameSettings::BoxHideFXDelay, [self] {
        if (Box* box = self.Get()) box->ShowBoxPoofFx();
    }).SetId(&GetTransform());
    Tweens::DelayedCall(GameSettings::BoxHideDelay, [self] {
        if (Box* box = self.Get()) box->HideAndUnpack();
    }).SetId(&GetTransform());
}

// Cells are freed and the object is switched off before Unpacked is raised, so listeners find the
// area released and the box gone. Emptying the snap keeps a later call from freeing cells that
// another object may hold by then.
void Box::HideAndUnpack() {
    GridShelf::TryToFreeArea(_currentSnap);
    _currentSnap = {};
    GetGameObject().SetActive(false);
    Unpacked.Raise(*this);
}

void Box::ShowBoxPoofFx() {
    if (FXManager* fx = FXManager::Instance()) fx->PlayEffect(GetTransform().Position() + Vector3::up * Bounds().extents.y, FXType::Poof);
}

// --- presentation ---

void Box::BoxBounce() {
    // Stops the earlier bounce alone. Killing by the transform's id would also cancel the knife
    // feedback or a running hide timer.
    _bounceTween.Kill();
    auto& t = GetTransform();
    t.SetLocalScale({_defaultScale.x, _defaultScale.y * GameSettings::ShowStuffBoxBounceScale, _defaultScale.z});
    _bounceTween = TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, _defaultScale, GameSettings::ShowStuffBoxBounceTime)
                       .SetEase(GameSettings::ShowStuffBoxBounceEasing);
}

// The box must already stand at its final place with its final scale, since both are read here as
// the tweens' goals. It drops while its height goes to ShowBoxFromSkyScale times the normal one,
// and on landing a third tween brings the scale back.
void Box::ShowBoxWithAnimation(float delay, std::function<void()> onComplete) {
    BoxIsInPlace = false;
    GetGameObject().SetActive(true);
    auto& t = GetTransform();
    Tweens::Kill(&t);
    const Vector3 p = t.Position();
    const Vector3 k = t.LocalScale();
    t.SetPosition(p + t.Up() * FromSkyHeight);
    TweenTransform(t, &Platform::Transform::Position, &Platform::Transform::SetPosition, p, GameSettings::ShowBoxFromSkyTime)
        .SetEase(GameSettings::ShowBoxFromSkyEasing)
        .SetDelay(delay);
    TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, {k.x, k.y * GameSettings::ShowBoxFromSkyScale, k.z},
                GameSettings::ShowBoxFromSkyTime)
        .SetEase(GameSettings::ShowBoxFromSkyEasing)
        .SetDelay(delay);
    Platform::ObjectRef<Box> self(this);
    TweenTransform(t, &Platform::Transform::LocalScale, &Platform::Transform::SetLocalScale, k, GameSettings::ShowBoxFromSkyScaleTime)
        .SetEase(GameSettings::ShowBoxFromSkyScaleEasing)
        .SetDelay(GameSettings::ShowBoxFromSkyTime + delay)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            // Set before the callback runs, so the caller already finds the box in place.
            if (Box* box = self.Get()) box->BoxIsInPlace = true;
            if (onComplete) onComplete();
        });
}

// Moves the box first, because the search for shelf cells starts from where it stands. With
// PremiumBox cleared it then acts as an ordinary box, and listeners of PremiumBoxGifted see that
// state.
void Box::ShowPremiumBox() {
    GetTransform().SetPosition(_premiumBoxTargetPosition);
    OccupyShelfArea();
    PremiumBox = false;
    ShowBoxPoofFx();
    PremiumBoxGifted.Raise(*this);
}

void Box::ExcludeFromLevel() {
    GetGameObject().SetActive(false);
    // The content node can be a sibling of the box, as Editor_CreateContentNode makes it, so
    // switching off the box alone would leave the items visible.
    if (auto* content = contentContainer.Get()) content->SetActive(false);
}

// Only moves the other box's content node under this one's and lists no items, so it has to happen
// before InitBox, where FindStuff collects them.
void Box::StealStuff(Box& otherBox) {
    auto* mine = contentContainer.Get();
    auto* theirs = otherBox.contentContainer.Get();
    if (!mine || !theirs) return;
    theirs->SetParent(mine, true);
    theirs->SetActive(true);
}

// --- placement ---

void Box::OccupyShelfArea() {
    if (IsSnappedToShelf()) {
        if (auto* shelf = dynamic_cast<GridShelf*>(_currentSnap.shelf))
            if (auto* grid = shelf->Grid()) grid->OccupyCells(_currentSnap.cellsArea, false);
        return;
    }
    if (auto snap = GridShelf::TryToOccupyAreaInCloseShelf(GetTransform(), Bounds(), 0.5f)) _currentSnap = *snap;
}

void Box::FreeShelfArea() {
    GridShelf::TryToFreeArea(_currentSnap);
    _currentSnap = {};
}

// The tween holds a reference to the object and does nothing once that is gone, so it may outlive
// its target. The transform is its id, which is what lets Tweens::Kill on a transform stop
// everything started here.
Platform::Tweening::Tween Box::TweenTransform(Platform::Transform& t, Vector3 (Platform::Transform::*get)() const,
                                          void (Platform::Transform::*set)(Vector3), Vector3 end, float duration) {
    Platform::ObjectRef<Platform::GameObject> self(&t.GetGameObject());
    return Tweens::To<Vector3>([self, get] { return self.Get() ? (self.Get()->GetTransform().*get)() : Vector3::zero; },
                               [self, set](Vector3 v) {
                                   if (self.Get()) (self.Get()->GetTransform().*set)(v);
                               },
                               end, duration)
        .SetId(&t);
}

SnapSettings Box::FloorPlaceSettings(float visibilityCheckOffset, bool respectVisibility) {
    SnapSettings settings;
    settings.SearchRadius = 50;
    settings.VisibilityCheckOffset = visibilityCheckOffset;
    settings.ShouldBeVisiblePointsCount = 4;
    settings.RespectNotOverlap = true;
    settings.RespectLockDoors = true;
    settings.ValidateSideSnapping = false;
    settings.RespectVisibility = respectVisibility;
    // Without a level or a room camera the direction keeps its default; otherwise it points
    // against the camera's view.
    if (Level* level = Level::Current())
        if (auto* roomCamera = level->GetRoomCamera(); roomCamera && roomCamera->RealCamera())
            settings.DirectionToCamera = roomCamera->RealCamera()->GetTransform().Forward() * -1.0f;
    return settings;
}

// Tries the widest free margin first and settles for less: from 3 down to 1 it searches with 3, 2
// and 1 and stops at the first hit. When all fail the box stays where it is, but its snap is
// cleared and saved. A fixed box reports success untouched.
bool Box::TryToPlaceBoxToClosestValidSnap(std::int32_t minFreeCellsAround, std::int32_t maxFreeCellsAround) {
    _lastFloorSearchTries.clear();
    if (_fixedPlace) return true;
    auto settings = FloorPlaceSettings(1.0f, !_ignoreVisibilityForPlacing);
    std::optional<SnapResult> found;
    for (std::int32_t n = maxFreeCellsAround; n >= minFreeCellsAround && !found; --n) {
        _lastFloorSearchTries.push_back(n);
        settings.FreeCellsAroundSnap = n;
        found = GridShelf::LookForClosestValidSnapInRadius(GetTransform(), GetTransform().Position(), Bounds().size(), 5.0f,
                                                           ShelfOrientation::Floor, settings);
    }
    PlaceBoxToSnap(found, false);
    return found.has_value();
}

void Box::PlaceBoxToSnap(const std::optional<SnapResult>& snap, bool withAnimation) {
    _currentSnap = snap ? *snap : SnapResult{};
    if (snap) PlaceToSnapPosition(snap->snapPosition, withAnimation);
    SaveToSaveData();
}

void Box::PlaceToSnapPosition(Vector3 snapPosition, bool withAnimation) {
    auto& t = GetTransform();
    const Platform::Bounds bounds = Bounds();
    // The snap names where the collider's centre goes, so the pivot is shifted by its distance
    // from it: with the pivot at height 0, the centre at 0.5 and a snap at 2, the pivot moves to
    // 1.5.
    const Vector3 target = snapPosition + (t.Position() - bounds.center);
    if (withAnimation)
        TweenTransform(t, &Platform::Transform::Position, &Platform::Transform::SetPosition, target, PlaceMoveTime).SetEase(Ease::OutSine);
    else
        t.SetPosition(target);
    // Worked out from the goal and not the current pose, so it is right even while the move is
    // still running.
    _topCenterPosition = snapPosition + t.Up() * bounds.extents.y;
}

// A stacked box holds no cells, so its snap is cleared. Its centre goes half its height above the
// lower box's top: a top at 1 and a half height of 0.4 put it at 1.4.
void Box::PlaceBoxOnTopOfOtherBox(Box& otherBox) {
    _currentSnap = {};
    PlaceToSnapPosition(otherBox.TopCenterPosition() + GetTransform().Up() * Bounds().extents.y, false);
    ConnectBoxes(this, &otherBox);
    SaveToSaveData();
}

// Sets both ends of the link together; a null on one side clears the other's. Links to earlier
// partners are not touched.
void Box::ConnectBoxes(Box* top, Box* bottom) {
    if (top) top->_bottomBoxInStack = bottom ? Platform::ObjectRef<Platform::Component>(bottom) : Platform::ObjectRef<Platform::Component>();
    if (bottom) bottom->_topBoxInStack = top ? Platform::ObjectRef<Platform::Component>(top) : Platform::ObjectRef<Platform::Component>();
}

void Box::OnStopDrag() {
    if (IsSnappedToShelf() && HasBottomBox()) {
        // Fetched before the links are cut, as it is reached through one of them. A box dropped
        // anywhere but on a shelf keeps its place in the stack.
        Box* bottom = BottomBox();
        bottom->_topBoxInStack = {};
        _bottomBoxInStack = {};
        // The box it stood on may have been emptied meanwhile: it hides now that it is free.
        if (bottom->FullyUnpacked() && bottom->GetGameObject().ActiveSelf() && bottom->LastShownStuffIsAttachedToShelf()) bottom->HideBox();
    }
    SaveToSaveData();
}

// --- authoring aids ---

void Box::SaveInsidesMax() {
    // The inside's current place becomes the level of a full box, as SaveInsidesMin records that
    // of an empty one.
    if (auto* inside = openInside.Get()) _insideLocalMax = inside->GetTransform().LocalPosition();
}

void Box::SaveInsidesMin() {
    if (auto* inside = openInside.Get()) _insideLocalMin = inside->GetTransform().LocalPosition();
}

void Box::Editor_CreateContentNode() {
    auto& node = Platform::GameObject::Create(GetGameObject().Name() + "_content");
    // Made a sibling, not a child, so that scaling or hiding the box leaves the items alone.
    if (auto* parent = GetGameObject().Parent()) node.SetParent(parent, false);
    contentContainer = &node;
}

}  // namespace Game
