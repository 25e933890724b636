/*
 * Gives the states of a catalogue cell their shown and hidden poses and the tweens between them.
 * ShowImmediate and HideImmediate switch a pose at once, while TryShow and TryHide hand out a
 * sequence through their tween parameter, or return false when there is nothing to play. An
 * animated show opens with a callback that activates the state, and an animated hide applies the
 * hidden state only on completion, so the shrinking or fading stays visible. Sequences carry the
 * state's address as id, which is how KillTweens finds them. Plates are driven by the stack state,
 * and borrowed prices and buttons go back to their factories in Release.
 */
#include "catalogue/RedecorObjectCollectionItemStates.h"

#include <algorithm>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Color;
using Platform::Vector2;
using Platform::Tweening::Ease;
using Platform::Tweening::Sequence;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::AlphaTo;
using Wendax::UI::UITweens::ColorTo;
using Wendax::UI::UITweens::LocalScaleTo;
using Wendax::UI::UITweens::Uniform;
// Length handed to the tweens of the states below; the stacked plates spend half of it on each
// plate.
constexpr float D = RedecorObjectCollectionItemState::AnimationDuration;

// Changes only the alpha and keeps the graphic's current red, green and blue. A null graphic is
// ignored, so callers can pass an unset reference straight in.
void SetAlpha(Platform::Graphic* graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// Switches the whole game object the component sits on, not just the component. Null is ignored.
void SetObjectActive(Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

/// A tween of a rectangle's anchored y through a handle.
Tween AnchoredYTo(Platform::RectTransform& rect, float y, float duration) {
    // The tween can outlive the rectangle, so both lambdas go through a handle instead of the
    // reference: once it is gone the getter yields 0 and the setter does nothing.
    Platform::ObjectRef<Platform::RectTransform> handle(&rect);
    return Tweens::To<float>(
        [handle] { return handle.Get() ? handle->AnchoredPosition().y : 0.0f; },
        [handle](float value) {
            // x is read again on every step, so a horizontal move made while the tween runs is not
            // overwritten.
            if (auto* r = handle.Get()) r->SetAnchoredPosition({r->AnchoredPosition().x, value});
        },
        y, duration);
}

}  // namespace

// ---- base

void RedecorObjectCollectionItemState::KillTweens() { Tweens::Kill(this); }

// The id must be the same pointer KillTweens passes to Kill; a sequence that skips this call would
// keep running when the state starts its next one.
Tween& RedecorObjectCollectionItemState::Own(Tween& tween) { return tween.SetUpdate(true).SetId(this); }

// ---- stacked plates

RedecorObjectCollectionItemBackground::RedecorObjectCollectionItemBackground(const RedecorObjectCollectionItemBackground& other)
    : Component(other),
      _root(other._root),
      _background(other._background),
      _defaultColor(other._defaultColor),
      _targetColor(other._targetColor),
      _defaultShadowColor(other._defaultShadowColor),
      _targetShadowColor(other._targetShadowColor),
      _defaultColorOffset(other._defaultColorOffset),
      _targetColorOffset(other._targetColorOffset) {}

// Points a copied cell at its own root and first plate. The copy constructor leaves out the plate
// list, the offset and the target flag, so a copy collects its plates afresh and needs its own
// Initialize.
void RedecorObjectCollectionItemBackground::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_background);
}

void RedecorObjectCollectionItemBackground::OnDestroy() { Tweens::Kill(this); }

// Run at the start of each operation that reads or changes the list, since the handles can go
// stale between calls.
void RedecorObjectCollectionItemBackground::EnsurePlates() {
    // Plates destroyed from outside (a copied cell) are dropped; the first is always `_background`.
    std::erase_if(_plates, [](const auto& plate) { return !plate.Get() || plate->IsDestroyPending(); });
    // Seeds an empty list with the rectangle of `_background`. Without a background, or without a
    // rectangle on it, the list stays empty, which callers have to allow for.
    if (_plates.empty())
        if (auto* first = _background.Get())
            if (auto* rect = first->GetComponent<Platform::RectTransform>()) _plates.emplace_back(rect);
}

// Returns null for an index outside the list, and also for a plate that no longer exists, so the
// result needs a check.
Platform::RectTransform* RedecorObjectCollectionItemBackground::Plate(int index) const {
    if (index < 0 || index >= PlatesCount()) return nullptr;
    return _plates[static_cast<std::size_t>(index)].Get();
}

// Plates are stacked along y only; x is forced back to 0.
void RedecorObjectCollectionItemBackground::PlaceAt(Platform::RectTransform* plate, float y) {
    if (plate) plate->SetAnchoredPosition({0.0f, y});
}

// The offset is stored negated, so plates step the opposite way from the sign passed in: with 4,
// plate 2 rests at y = -8. Only the first plate is coloured here, and copies are instantiated from
// it later, so this belongs before ShowImmediate.
void RedecorObjectCollectionItemBackground::Initialize(float offset, bool isTarget) {
    _offset = -offset;
    _isTarget = isTarget;
    if (auto* first = _background.Get()) first->SetColor(isTarget ? _targetColor : _defaultColor);
}

// Each channel loses its own offset once per index, starting from 1 at index 0. With an offset of
// 0.1, index 3 gives 0.7, and index 12 would give -0.2 and is clamped to 0.
Color RedecorObjectCollectionItemBackground::GetColor(int index, bool isTarget) const {
    const auto& o = isTarget ? _targetColorOffset : _defaultColorOffset;
    const float i = static_cast<float>(index);
    auto channel = [i](float offset) { return std::clamp(1.0f - offset * i, 0.0f, 1.0f); };
    return {channel(o.x), channel(o.y), channel(o.z), channel(o.w)};
}

// Brings the number of plates to `count`, then puts each in its slot. With one plate, a count of 3
// and a stored offset of -4, two copies are made and the plates rest at 0, -4 and -8. A count of
// zero or less changes nothing.
void RedecorObjectCollectionItemBackground::ShowImmediate(int count) {
    if (count <= 0) return;
    EnsurePlates();
    if (_plates.empty()) return;
    auto* first = _plates.front().Get();
    // Copies go under `_root` when it is set, otherwise beside the first plate.
    auto* parent = _root.Get() ? &_root->GetTransform() : first->GetTransform().Parent();
    while (PlatesCount() < count) {
        auto& copy = Platform::Object::Instantiate(first->GetGameObject(), parent);
        // Each copy becomes the first sibling, ahead of the copies made before it, so copies 1 and
        // 2 stand in the order 2, 1. Appending them instead would reverse how they overlap.
        copy.SetSiblingIndex(0);
        _plates.emplace_back(copy.GetComponent<Platform::RectTransform>());
    }
    // Surplus plates are taken from the back. As count is at least 1 here, the first plate, from
    // which copies are made, is never removed.
    while (PlatesCount() > count) {
        if (auto* last = _plates.back().Get()) Platform::Object::Destroy(&last->GetGameObject());
        _plates.pop_back();
    }
    // Plates that were already there are placed again too, as an earlier tween or hide may have
    // moved them.
    for (int i = 0; i < PlatesCount(); ++i) PlaceAt(Plate(i), _offset * static_cast<float>(i));
}

// Collapses the stack onto y = 0 but keeps its plates; Release is what destroys the copies.
void RedecorObjectCollectionItemBackground::HideImmediate() {
    EnsurePlates();
    for (int i = 0; i < PlatesCount(); ++i) PlaceAt(Plate(i), 0.0f);
}

// Unfolds the stack one plate after another. Each step takes half of `duration`, so the total
// grows with the stack: three plates take one full duration, five take two. Returns false with an
// empty tween for fewer than two plates, as there is nothing to unfold.
bool RedecorObjectCollectionItemBackground::TryShow(float duration, Tween& tween) {
    tween = {};
    EnsurePlates();
    if (PlatesCount() <= 1) return false;
    auto sequence = Tweens::CreateSequence();
    // The callback runs after this method has returned, so it holds its own list of handles and
    // does not depend on `_plates` staying unchanged.
    std::vector<Platform::ObjectRef<Platform::RectTransform>> plates = _plates;
    sequence.AppendCallback([plates] {
        for (const auto& plate : plates) PlaceAt(plate.Get(), 0.0f);
    });
    for (int i = 1; i < PlatesCount(); ++i) {
        auto* plate = Plate(i);
        if (!plate) continue;
        Platform::ObjectRef<Platform::RectTransform> handle(plate);
        // A plate slides out from the slot of the one before it. With a stored offset of -4, plate
        // 1 moves from 0 to -4, then plate 2 from -4 to -8.
        const float from = _offset * static_cast<float>(i - 1);
        // The jump to the starting slot waits for the plate's turn; until then it lies at 0 with
        // the rest of the stack.
        sequence.AppendCallback([handle, from] { PlaceAt(handle.Get(), from); });
        sequence.Append(AnchoredYTo(*plate, _offset * static_cast<float>(i), duration / 2.0f));
    }
    tween = sequence;
    return true;
}

// Folds the stack in the reverse order of TryShow, last plate first, again at half of `duration`
// per plate. Returns false when there is only one plate or none.
bool RedecorObjectCollectionItemBackground::TryHide(float duration, Tween& tween) {
    tween = {};
    EnsurePlates();
    if (PlatesCount() <= 1) return false;
    auto sequence = Tweens::CreateSequence();
    for (int i = PlatesCount() - 1; i >= 1; --i) {
        auto* plate = Plate(i);
        if (!plate) continue;
        Platform::ObjectRef<Platform::RectTransform> handle(plate);
        sequence.Append(AnchoredYTo(*plate, _offset * static_cast<float>(i - 1), duration / 2.0f));
        // The tween ends in the slot of the plate before, so the plate is then dropped to 0. With
        // a stored offset of -4, plate 2 slides from -8 to -4 and jumps to 0, which matches the
        // pose of HideImmediate.
        sequence.AppendCallback([handle] { PlaceAt(handle.Get(), 0.0f); });
    }
    tween = sequence;
    return true;
}

// Slides out only the plate at the back of the list and leaves the others where they are, using
// the full `duration`.
bool RedecorObjectCollectionItemBackground::TryShowLast(float duration, Tween& tween) {
    tween = {};
    EnsurePlates();
    if (PlatesCount() <= 1) return false;
    const int k = PlatesCount() - 1;
    auto* plate = Plate(k);
    if (!plate) return false;
    // Unlike in TryShow, the plate is moved at the call itself, not in a callback. With three
    // plates and a stored offset of -4 it jumps to -4 now and the tween takes it to -8.
    PlaceAt(plate, _offset * static_cast<float>(k - 1));
    tween = AnchoredYTo(*plate, _offset * static_cast<float>(k), duration);
    return true;
}

// Destroys the copies and keeps the first plate, which later calls need to make new ones.
void RedecorObjectCollectionItemBackground::Release() {
    EnsurePlates();
    while (PlatesCount() > 1) {
        if (auto* last = _plates.back().Get()) Platform::Object::Destroy(&last->GetGameObject());
        _plates.pop_back();
    }
}

// ---- price holder

void RedecorObjectCollectionItemPriceHolder::SetPriceActive(bool active) const {
    // The price has its own active switch, so states that hold one must forward theirs. Does
    // nothing while no price is held.
    if (auto* price = ObjectPrice()) price->SetActive(active);
}

// Gives the price back to the factory it is pushed to, if both are still there.
void RedecorObjectCollectionItemPriceHolder::ReleasePrice() {
    if (auto* price = ObjectPrice())
        if (auto* factory = _pricesFactory.Get()) factory->PushObjectPrice(*price);
    // Cleared even when nothing was pushed, so a second release has no price to push again and
    // later shows skip it.
    _objectPrice.value.Reset();
}

// ---- default

void RedecorObjectCollectionItemDefaultState::Initialize(RedecorObjectCollectionItemStateConfig config) {
    // The controller is kept as a plain pointer that this state does not own, so it has to stay
    // valid for as long as the state may read counts.
    _redecorController = config.redecorController;
    _isObjectPurchased = std::move(config.isObjectPurchased);
    _objectId = std::move(config.objectId);
}

void RedecorObjectCollectionItemDefaultState::SetActive(bool active) {
    RedecorObjectCollectionItemState::SetActive(active);
    SetPriceActive(active);
}

// Writes the stash count only for a purchased object. Without a controller or a purchase check, or
// for an object not purchased, the text keeps its previous value.
void RedecorObjectCollectionItemDefaultState::UpdateContent() {
    if (!_redecorController || !_isObjectPurchased || !_isObjectPurchased(_objectId)) return;
    if (auto* count = _count.Get()) count->SetText(std::to_string(_redecorController->ObjectsCountInStash(_objectId)));
}

// The count is refreshed on every show, so a change in the stash is picked up the next time the
// state appears.
void RedecorObjectCollectionItemDefaultState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    UpdateContent();
    CellTweens::Pose(_canvasGroup.Get(), true);
}

void RedecorObjectCollectionItemDefaultState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    CellTweens::Pose(_canvasGroup.Get(), false);
}

// Stops the state's own running sequence first, so a hide in progress cannot fight the new show
// over the same group.
bool RedecorObjectCollectionItemDefaultState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    // The pose is set when the sequence starts, not at this call, so the cell stays as it was if
    // the caller delays the sequence.
    sequence.AppendCallback(Later<RedecorObjectCollectionItemDefaultState>(this, [](auto& s) { s.ShowImmediate(); }));
    if (auto* group = _canvasGroup.Get()) sequence.Append(CellTweens::PopIn(*group, D));
    tween = sequence;
    // Tagged after the assignment, so the id lands on the complete sequence the caller receives.
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemDefaultState::TryHide(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    if (auto* group = _canvasGroup.Get()) sequence.Append(CellTweens::ShrinkOut(*group, D));
    // Hiding the state any earlier would switch it off before the shrink could be seen. Without a
    // group the sequence holds no tween and only this step remains.
    sequence.OnComplete(Later<RedecorObjectCollectionItemDefaultState>(this, [](auto& s) { s.HideImmediate(); }));
    tween = sequence;
    Own(tween);
    return true;
}

void RedecorObjectCollectionItemDefaultState::Release() { ReleasePrice(); }

void RedecorObjectCollectionItemDefaultState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_canvasGroup);
    remap.Remap(_count);
    remap.Remap(_pricesFactory);
}

// ---- default, new layout

void RedecorObjectCollectionItemDefaultNewState::Initialize(RedecorObjectCollectionItemStateConfig config) {
    _redecorController = config.redecorController;
    _isObjectPurchased = std::move(config.isObjectPurchased);
    _objectId = std::move(config.objectId);
    // A cell set up for another object must not keep subtracting a purchase that belonged to the
    // previous one.
    _isPurchaseInProgress = false;
}

void RedecorObjectCollectionItemDefaultNewState::SetActive(bool active) {
    RedecorObjectCollectionItemState::SetActive(active);
    SetPriceActive(active);
}

// Leaves out one copy while a purchase is in progress: three in the stash show as 2, and one shows
// as 0. With an empty stash the result is -1, so callers compare with 1 rather than test for 0.
int RedecorObjectCollectionItemDefaultNewState::CountShown() const {
    if (!_redecorController) return 0;
    return _redecorController->ObjectsCountInStash(_objectId) - (_isPurchaseInProgress ? 1 : 0);
}

void RedecorObjectCollectionItemDefaultNewState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    const int count = CountShown();
    if (auto* group = _canvasGroup.Get()) {
        // With nothing to count the whole group is switched off, so no "X0" appears; the price and
        // the pattern are still shown.
        if (count < 1) {
            group->GetGameObject().SetActive(false);
        } else {
            group->GetGameObject().SetActive(true);
            CellTweens::Pose(group, true);
            if (auto* text = _count.Get()) text->SetText("X" + std::to_string(count));
        }
    }
    if (auto* price = ObjectPrice()) price->ShowImmediate();
    SetObjectActive(_pattern.Get(), true);
}

void RedecorObjectCollectionItemDefaultNewState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    CellTweens::Pose(_canvasGroup.Get(), false);
    if (auto* price = ObjectPrice()) price->HideImmediate();
    SetObjectActive(_pattern.Get(), false);
}

bool RedecorObjectCollectionItemDefaultNewState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback(Later<RedecorObjectCollectionItemDefaultNewState>(this, [](auto& s) { s.ShowImmediate(); }));
    // The group animates only when the shown pose will switch it on.
    auto* group = _canvasGroup.Get();
    // The count is read here to choose the tweens and again by ShowImmediate when the sequence
    // starts.
    const bool counted = group && CountShown() >= 1;
    bool any = false;
    if (counted) {
        sequence.Append(CellTweens::PopIn(*group, D));
        any = true;
    }
    // The price plays beside the group when there is one. Otherwise it is appended after the
    // opening callback, as there is no tween for it to join.
    if (auto* price = ObjectPrice()) {
        if (any)
            sequence.Join(price->Show(D));
        else
            sequence.Append(price->Show(D));
    }
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemDefaultNewState::TryHide(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    auto* group = _canvasGroup.Get();
    bool any = false;
    // ShowImmediate leaves the group off for a count below 1, and a group that is already off has
    // nothing to shrink.
    if (group && group->GetGameObject().ActiveSelf()) {
        sequence.Append(CellTweens::ShrinkOut(*group, D));
        any = true;
    }
    if (auto* price = ObjectPrice()) {
        if (any)
            sequence.Join(price->Hide(D));
        else
            sequence.Append(price->Hide(D));
    }
    // Only the group and the price are animated; the pattern disappears here, together with the
    // final hidden pose.
    sequence.OnComplete(Later<RedecorObjectCollectionItemDefaultNewState>(this, [](auto& s) { s.HideImmediate(); }));
    tween = sequence;
    Own(tween);
    return true;
}

void RedecorObjectCollectionItemDefaultNewState::Release() { ReleasePrice(); }

void RedecorObjectCollectionItemDefaultNewState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_canvasGroup);
    remap.Remap(_count);
    remap.Remap(_priceAnchor);
    remap.Remap(_pattern);
    remap.Remap(_pricesFactory);
}

// ---- default, not purchased

void RedecorObjectCollectionItemDefaultNotPurchasedState::SetActive(bool active) {
    RedecorObjectCollectionItemState::SetActive(active);
    SetPriceActive(active);
}

// There is no count in this state, so its whole content is the borrowed price.
void RedecorObjectCollectionItemDefaultNotPurchasedState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    if (auto* price = ObjectPrice()) price->ShowImmediate();
}

void RedecorObjectCollectionItemDefaultNotPurchasedState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    if (auto* price = ObjectPrice()) price->HideImmediate();
}

bool RedecorObjectCollectionItemDefaultNotPurchasedState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    // Runs ahead of the price's own show, so the state and the price object are active by the time
    // the price animates.
    sequence.AppendCallback(Later<RedecorObjectCollectionItemDefaultNotPurchasedState>(this, [](auto& s) { s.ShowImmediate(); }));
    if (auto* price = ObjectPrice()) sequence.Append(price->Show(D));
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemDefaultNotPurchasedState::TryHide(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    if (auto* price = ObjectPrice()) sequence.Append(price->Hide(D));
    sequence.OnComplete(Later<RedecorObjectCollectionItemDefaultNotPurchasedState>(this, [](auto& s) { s.HideImmediate(); }));
    tween = sequence;
    Own(tween);
    return true;
}

// Covers the anchor and the factory only; the price itself is handed to a state separately and is
// not a scene reference to redirect.
void RedecorObjectCollectionItemDefaultNotPurchasedState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_priceAnchor);
    remap.Remap(_pricesFactory);
}

// ---- default stack

void RedecorObjectCollectionItemDefaultStackState::Initialize(RedecorObjectCollectionItemStateConfig config) {
    _redecorController = config.redecorController;
    _isObjectPurchased = std::move(config.isObjectPurchased);
    _objectId = std::move(config.objectId);
    // The second argument selects the default colour over the target colour. The same
    // unsigned-flipped `_offset` is used for the root, so both must come from this field.
    if (auto* background = _background.Get()) background->Initialize(_offset, false);
}

// The first plate is the cell's own background, so the result is never below 1: an object not
// purchased or a limited count of 0 gives 1, and a limited count of 4 gives 4.
int RedecorObjectCollectionItemDefaultStackState::PlatesShown() const {
    if (!_redecorController || !_isObjectPurchased || !_isObjectPurchased(_objectId)) return 1;
    return std::max(1, _redecorController->ObjectsLimitedCountInStash(_objectId));
}

void RedecorObjectCollectionItemDefaultStackState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    const int n = PlatesShown();
    // The root moves opposite to the plates to make room for the stack. With an offset of 4 and
    // three plates the root goes to y = 8 while the plates rest at 0, -4 and -8.
    if (auto* root = _root.Get()) root->SetAnchoredPosition({0.0f, _offset * static_cast<float>(n - 1)});
    if (auto* background = _background.Get()) background->ShowImmediate(n);
}

void RedecorObjectCollectionItemDefaultStackState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    // Undoes the shift made for the stack, to go with the plates collapsed to 0.
    if (auto* root = _root.Get()) root->SetAnchoredPosition({0.0f, 0.0f});
    if (auto* background = _background.Get()) background->HideImmediate();
}

bool RedecorObjectCollectionItemDefaultStackState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback(Later<RedecorObjectCollectionItemDefaultStackState>(this, [](auto& s) { s.ShowImmediate(); }));
    Tween plates;
    // With fewer than two plates the background returns false, and the sequence then holds only
    // the opening callback.
    if (auto* background = _background.Get(); background && background->TryShow(D, plates)) sequence.Append(plates);
    tween = sequence;
    Own(tween);
    return true;
}

// The root keeps its shift while the plates fold and returns to 0 in HideImmediate at the end.
bool RedecorObjectCollectionItemDefaultStackState::TryHide(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    Tween plates;
    if (auto* background = _background.Get(); background && background->TryHide(D, plates)) sequence.Append(plates);
    sequence.OnComplete(Later<RedecorObjectCollectionItemDefaultStackState>(this, [](auto& s) { s.HideImmediate(); }));
    tween = sequence;
    Own(tween);
    return true;
}

// Only the plate copies are given up; the first plate stays with the cell.
void RedecorObjectCollectionItemDefaultStackState::Release() {
    if (auto* background = _background.Get()) background->Release();
}

void RedecorObjectCollectionItemDefaultStackState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_background);
}

// ---- purchase (pooled button)

void RedecorObjectCollectionItemPurchaseState::SetActive(bool active) {
    RedecorObjectCollectionItemState::SetActive(active);
    // The button is borrowed and has its own active switch, so the state forwards the change to
    // it.
    if (auto* button = PurchaseButton()) button->SetActive(active);
}

void RedecorObjectCollectionItemPurchaseState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    if (auto* button = PurchaseButton()) button->ShowImmediate();
}

void RedecorObjectCollectionItemPurchaseState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    if (auto* button = PurchaseButton()) button->HideImmediate();
}

bool RedecorObjectCollectionItemPurchaseState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    // Only activates the state. Calling ShowImmediate here would put the button in its shown pose
    // before its own show tween begins.
    sequence.AppendCallback(Later<RedecorObjectCollectionItemPurchaseState>(this, [](auto& s) { s.SetActive(true); }));
    if (auto* button = PurchaseButton()) sequence.Append(button->Show(D));
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemPurchaseState::TryHide(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    if (auto* button = PurchaseButton()) sequence.Append(button->Hide(D));
    // The button's hide tween has already brought it to its end, so switching off is all that
    // remains.
    sequence.OnComplete(Later<RedecorObjectCollectionItemPurchaseState>(this, [](auto& s) { s.SetActive(false); }));
    tween = sequence;
    Own(tween);
    return true;
}

// After this the state has no button: the other methods then skip it until a new one is set.
void RedecorObjectCollectionItemPurchaseState::Release() {
    if (auto* button = PurchaseButton())
        if (auto* factory = _buttonsFactory.Get()) factory->PushObjectButton(*button);
    _purchaseButton.value.Reset();
}

void RedecorObjectCollectionItemPurchaseState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_buttonAnchor);
    remap.Remap(_buttonsFactory);
}

// ---- purchase (template button), free

bool RedecorObjectCatalogItemPurchaseState::TryShow(Tween& tween) {
    tween = {};
    return false;
}

bool RedecorObjectCatalogItemPurchaseState::TryHide(Tween& tween) {
    tween = {};
    return false;
}

// No animation here either; the tween is emptied and false returned.
bool RedecorObjectCollectionItemFreeState::TryShow(Tween& tween) {
    tween = {};
    return false;
}

bool RedecorObjectCollectionItemFreeState::TryHide(Tween& tween) {
    tween = {};
    return false;
}

// ---- common select

void RedecorObjectCollectionItemCommonSelectState::SetActive(bool active) {
    // The colour is recorded once, on the first call, before anything here fades the background.
    // Reading it later could pick up an alpha of 0 and make that the shown colour for good.
    if (!_backgroundColor)
        if (auto* background = _background.Get()) _backgroundColor = background->GetColor();
    RedecorObjectCollectionItemState::SetActive(active);
}

void RedecorObjectCollectionItemCommonSelectState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    // Restores the full recorded colour, which also undoes the zero alpha left by a hide.
    if (auto* background = _background.Get(); background && _backgroundColor) background->SetColor(*_backgroundColor);
}

void RedecorObjectCollectionItemCommonSelectState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    if (auto* background = _background.Get(); background && _backgroundColor) {
        // Keeps the recorded red, green and blue, so that only the alpha has to rise on the next
        // show.
        auto clear = *_backgroundColor;
        clear.a = 0.0f;
        background->SetColor(clear);
    }
}

bool RedecorObjectCollectionItemCommonSelectState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    Platform::ObjectRef<RedecorObjectCollectionItemCommonSelectState> self(this);
    sequence.AppendCallback([self] {
        auto* state = self.Get();
        if (!state) return;
        // Must come before the alpha is cleared below, as this call records the background's
        // colour on a first show.
        state->SetActive(true);
        if (auto* background = state->_background.Get(); background && state->_backgroundColor) {
            background->GetGameObject().SetActive(true);
            auto clear = *state->_backgroundColor;
            clear.a = 0.0f;
            background->SetColor(clear);
        }
    });
    // SetActive above captures the colour on a first show; the target is known by then.
    if (auto* background = _background.Get()) {
        // On a first show the recorded colour is still empty at this point, so the background's
        // current colour is used, the same one the callback is about to record.
        const Color target = _backgroundColor ? *_backgroundColor : background->GetColor();
        sequence.Append(ColorTo(*background, target, D));
    }
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemCommonSelectState::TryHide(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    // Fades only the alpha; it stays at 0 after the state is switched off, and the next show sets
    // it again.
    if (auto* background = _background.Get()) sequence.Append(AlphaTo(*background, 0.0f, D));
    sequence.OnComplete(Later<RedecorObjectCollectionItemCommonSelectState>(this, [](auto& s) { s.SetActive(false); }));
    tween = sequence;
    Own(tween);
    return true;
}

// ---- common select, new layout

Vector2 RedecorObjectCollectionItemCommonSelectNewState::OffsetMax() const { return _root.Get() ? _root->OffsetMax() : Vector2{}; }

// Shown means a fully opaque outline and the root's corner offset at `_offsetMax`; hidden means no
// outline and an offset of zero.
void RedecorObjectCollectionItemCommonSelectNewState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    if (auto* outline = _outline.Get()) {
        outline->GetGameObject().SetActive(true);
        SetAlpha(outline, 1.0f);
    }
    if (auto* root = _root.Get()) root->SetOffsetMax(_offsetMax);
}

void RedecorObjectCollectionItemCommonSelectNewState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    if (auto* outline = _outline.Get()) {
        outline->GetGameObject().SetActive(false);
        SetAlpha(outline, 0.0f);
    }
    if (auto* root = _root.Get()) root->SetOffsetMax({0.0f, 0.0f});
}

namespace {

// Reads and writes through a handle, so a rectangle destroyed during the tween is simply skipped.
Tween OffsetMaxTo(Platform::RectTransform& rect, Vector2 end, float duration) {
    Platform::ObjectRef<Platform::RectTransform> handle(&rect);
    return Tweens::To<Vector2>([handle] { return handle.Get() ? handle->OffsetMax() : Vector2{}; },
                               [handle](Vector2 value) {
                                   if (auto* r = handle.Get()) r->SetOffsetMax(value);
                               },
                               end, duration);
}

}  // namespace

bool RedecorObjectCollectionItemCommonSelectNewState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    Platform::ObjectRef<RedecorObjectCollectionItemCommonSelectNewState> self(this);
    sequence.AppendCallback([self] {
        auto* state = self.Get();
        if (!state) return;
        state->SetActive(true);
        // Puts the root and the outline back to their hidden values, so the show plays in full
        // even if an earlier tween was stopped halfway. ShowImmediate would not do here, as it
        // would jump to the end pose.
        if (auto* root = state->_root.Get()) root->SetOffsetMax({0.0f, 0.0f});
        if (auto* outline = state->_outline.Get()) {
            outline->GetGameObject().SetActive(true);
            SetAlpha(outline, 0.0f);
        }
    });
    bool any = false;
    if (auto* root = _root.Get()) {
        sequence.Append(OffsetMaxTo(*root, _offsetMax, D));
        any = true;
    }
    // The fade runs together with the root's move; without a root it follows the opening callback
    // by itself.
    if (auto* outline = _outline.Get()) {
        if (any)
            sequence.Join(AlphaTo(*outline, 1.0f, D));
        else
            sequence.Append(AlphaTo(*outline, 1.0f, D));
    }
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemCommonSelectNewState::TryHide(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    bool any = false;
    if (auto* root = _root.Get()) {
        sequence.Append(OffsetMaxTo(*root, {0.0f, 0.0f}, D));
        any = true;
    }
    if (auto* outline = _outline.Get()) {
        if (any)
            sequence.Join(AlphaTo(*outline, 0.0f, D));
        else
            sequence.Append(AlphaTo(*outline, 0.0f, D));
    }
    // HideImmediate also switches the outline's object off, which the fade alone does not do.
    sequence.OnComplete(Later<RedecorObjectCollectionItemCommonSelectNewState>(this, [](auto& s) { s.HideImmediate(); }));
    tween = sequence;
    Own(tween);
    return true;
}

void RedecorObjectCollectionItemCommonSelectNewState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_outline);
    remap.Remap(_root);
}

// ---- ready to select

void RedecorObjectCollectionItemReadyToSelectState::SetActive(bool active) {
    RedecorObjectCollectionItemState::SetActive(active);
    // The button's object is switched along with the state, so it cannot remain active in a cell
    // that has left this state.
    SetObjectActive(_selectButton.Get(), active);
}

void RedecorObjectCollectionItemReadyToSelectState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    CellTweens::Pose(_buttonCanvasGroup.Get(), true);
}

void RedecorObjectCollectionItemReadyToSelectState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    CellTweens::Pose(_buttonCanvasGroup.Get(), false);
}

bool RedecorObjectCollectionItemReadyToSelectState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback(Later<RedecorObjectCollectionItemReadyToSelectState>(this, [](auto& s) { s.ShowImmediate(); }));
    if (auto* group = _buttonCanvasGroup.Get()) sequence.Append(CellTweens::PopIn(*group, D));
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemReadyToSelectState::TryHide(Tween& tween) {
    // A show still running is not stopped first.
    auto sequence = Tweens::CreateSequence();
    if (auto* group = _buttonCanvasGroup.Get()) sequence.Append(CellTweens::ShrinkOut(*group, D));
    sequence.OnComplete(Later<RedecorObjectCollectionItemReadyToSelectState>(this, [](auto& s) { s.HideImmediate(); }));
    tween = sequence;
    // The hide carries the same id as a show that may still be running, so the KillTweens of the
    // next TryShow stops both.
    Own(tween);
    return true;
}

void RedecorObjectCollectionItemReadyToSelectState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_selectButton);
    remap.Remap(_buttonCanvasGroup);
}

// ---- select

void RedecorObjectCollectionItemSelectState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    CellTweens::Pose(_selectButtonText.Get(), true);
    // The key is set on every show, so the label reads correctly even if its key was changed in
    // the meantime.
    if (auto* localized = _selectButtonLocalizedText.Get()) localized->SetKey(ButtonTextKey);
}

void RedecorObjectCollectionItemSelectState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    CellTweens::Pose(_selectButtonText.Get(), false);
}

bool RedecorObjectCollectionItemSelectState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback(Later<RedecorObjectCollectionItemSelectState>(this, [](auto& s) { s.ShowImmediate(); }));
    if (auto* text = _selectButtonText.Get()) sequence.Append(CellTweens::PopIn(*text, D));
    tween = sequence;
    Own(tween);
    return true;
}

// As in the ready-to-select state, a running show is not stopped here; the next TryShow stops
// whatever is left of both.
bool RedecorObjectCollectionItemSelectState::TryHide(Tween& tween) {
    auto sequence = Tweens::CreateSequence();
    if (auto* text = _selectButtonText.Get()) sequence.Append(CellTweens::ShrinkOut(*text, D));
    sequence.OnComplete(Later<RedecorObjectCollectionItemSelectState>(this, [](auto& s) { s.HideImmediate(); }));
    tween = sequence;
    Own(tween);
    return true;
}

void RedecorObjectCollectionItemSelectState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_selectButton);
    remap.Remap(_selectButtonText);
    remap.Remap(_selectButtonLocalizedText);
}

// ---- selected

void RedecorObjectCollectionItemSelectedState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    if (auto* selected = _selected.Get()) selected->GetTransform().SetLocalScale(Uniform(1.0f));
}

void RedecorObjectCollectionItemSelectedState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    if (auto* selected = _selected.Get()) selected->GetTransform().SetLocalScale(Uniform(0.0f));
}

bool RedecorObjectCollectionItemSelectedState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    // Only activates the state: ShowImmediate would set the scale to 1 and leave nothing to grow.
    // The tween starts from the current scale, which is 0 after a hide.
    sequence.AppendCallback(Later<RedecorObjectCollectionItemSelectedState>(this, [](auto& s) { s.SetActive(true); }));
    if (auto* selected = _selected.Get()) {
        auto grow = LocalScaleTo(selected->GetTransform(), Uniform(1.0f), D);
        // OutBack goes a little past the full size and then settles at 1.
        grow.SetEase(Ease::OutBack);
        sequence.Append(grow);
    }
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemSelectedState::TryHide(Tween& tween) {
    auto sequence = Tweens::CreateSequence();
    if (auto* selected = _selected.Get()) {
        auto shrink = LocalScaleTo(selected->GetTransform(), Uniform(0.0f), D);
        // InBack mirrors the show: the mark swells slightly before it shrinks to 0.
        shrink.SetEase(Ease::InBack);
        sequence.Append(shrink);
    }
    // The shrink has already left the scale at 0, so the state only needs switching off.
    sequence.OnComplete(Later<RedecorObjectCollectionItemSelectedState>(this, [](auto& s) { s.SetActive(false); }));
    tween = sequence;
    Own(tween);
    return true;
}

// ---- locked

void RedecorObjectCollectionItemLockedState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    // The canvas is added on the first locked show and kept for later ones, so repeated shows do
    // not add another to the same object.
    if (!_selectedBackgroundCanvas.value.Get())
        if (auto* background = _selectedBackground.Get()) {
            auto& object = background->GetGameObject();
            // A canvas is set up on an active object; an inactive one is switched on for the moment.
            const bool wasInactive = !object.ActiveInHierarchy();
            if (wasInactive) object.SetActive(true);
            auto& canvas = object.AddComponent<Platform::Canvas>();
            // Lets the background be sorted by its own order instead of that of the canvas above
            // it. Set while the object is active, hence before it is switched off again.
            canvas.SetOverrideSorting(true);
            if (wasInactive) object.SetActive(false);
            _selectedBackgroundCanvas.value = &canvas;
        }
    if (auto* lock = _lockIcon.Get()) {
        CellTweens::Pose(lock, true);
        lock->GetGameObject().SetActive(true);
    }
    // The icon is dimmed, not hidden; HideImmediate brings it back to full alpha.
    SetAlpha(_noImageIcon.Get(), 0.2f);
}

void RedecorObjectCollectionItemLockedState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    // The canvas stays on the background after a hide, so its sorting order is put back to 0 here.
    if (auto* canvas = _selectedBackgroundCanvas.value.Get()) canvas->SetSortingOrder(0);
    if (auto* lock = _lockIcon.Get()) {
        CellTweens::Pose(lock, false);
        lock->GetGameObject().SetActive(false);
    }
    SetAlpha(_noImageIcon.Get(), 1.0f);
}

bool RedecorObjectCollectionItemLockedState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback(Later<RedecorObjectCollectionItemLockedState>(this, [](auto& s) { s.ShowImmediate(); }));
    bool any = false;
    if (auto* lock = _lockIcon.Get()) {
        sequence.Append(CellTweens::PopIn(*lock, D));
        any = true;
    }
    // Dims the icon while the lock pops in, or after the opening callback when there is no lock.
    // The end value matches the one in ShowImmediate, so both ways of showing end alike.
    if (auto* noImage = _noImageIcon.Get()) {
        if (any)
            sequence.Join(AlphaTo(*noImage, 0.2f, D));
        else
            sequence.Append(AlphaTo(*noImage, 0.2f, D));
    }
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemLockedState::TryHide(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    bool any = false;
    if (auto* lock = _lockIcon.Get()) {
        sequence.Append(CellTweens::ShrinkOut(*lock, D));
        any = true;
    }
    // Returns the icon to full alpha beside the shrinking lock, since the icon remains in use once
    // the cell is unlocked.
    if (auto* noImage = _noImageIcon.Get()) {
        if (any)
            sequence.Join(AlphaTo(*noImage, 1.0f, D));
        else
            sequence.Append(AlphaTo(*noImage, 1.0f, D));
    }
    sequence.OnComplete(Later<RedecorObjectCollectionItemLockedState>(this, [](auto& s) { s.HideImmediate(); }));
    tween = sequence;
    Own(tween);
    return true;
}

// Destroys only the canvas component; the background object stays. With the handle cleared, the
// next locked show adds a new canvas.
void RedecorObjectCollectionItemLockedState::Release() {
    if (auto* canvas = _selectedBackgroundCanvas.value.Get()) Platform::Object::Destroy(canvas);
    _selectedBackgroundCanvas.value.Reset();
}

void RedecorObjectCollectionItemLockedState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_lockIcon);
    remap.Remap(_noImageIcon);
    remap.Remap(_selectedBackground);
}

// ---- new

void RedecorObjectCollectionItemNewState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    if (auto* mark = _newMark.Get()) {
        CellTweens::Pose(mark, true);
        // The mark's object has its own switch, turned off by HideImmediate, so it has to be
        // turned on here as well as posed.
        mark->GetGameObject().SetActive(true);
    }
}

void RedecorObjectCollectionItemNewState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    if (auto* mark = _newMark.Get()) {
        CellTweens::Pose(mark, false);
        mark->GetGameObject().SetActive(false);
    }
}

bool RedecorObjectCollectionItemNewState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    // Switches the mark's object on before its pop-in, which would otherwise play on an inactive
    // object after a hide.
    sequence.AppendCallback(Later<RedecorObjectCollectionItemNewState>(this, [](auto& s) { s.ShowImmediate(); }));
    if (auto* mark = _newMark.Get()) sequence.Append(CellTweens::PopIn(*mark, D));
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemNewState::TryHide(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    if (auto* mark = _newMark.Get()) sequence.Append(CellTweens::ShrinkOut(*mark, D));
    // The mark's object is switched off only here, once the shrink has been seen.
    sequence.OnComplete(Later<RedecorObjectCollectionItemNewState>(this, [](auto& s) { s.HideImmediate(); }));
    tween = sequence;
    Own(tween);
    return true;
}

}  // namespace Game
