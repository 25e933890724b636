/*
 * Builds the tween sequences and instant poses with which a catalogue cell shows that its object
 * was bought. The stash reveals share a base that remembers the last stash count: BeginReveal
 * turns the difference into a number of new items, and the classic reveal flies in a copy for
 * each. The random reveal swaps a gift for the preview, the new-layout one plays an effect, and
 * the last state shows a gift with a button. Initialize has to run before a stash reveal, since it
 * takes the count that differences start from. Callbacks hold handles and look them up when they
 * run, as a cell can be gone by then.
 */
#include "catalogue/RedecorObjectCollectionItemRevealStates.h"

#include <exception>
#include <string>

#include "framework/host/UICamera.h"
#include "platform/core/Console.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Vector2;
using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Sequence;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::LocalScaleTo;
using Wendax::UI::UITweens::Uniform;
constexpr float D = RedecorObjectCollectionItemState::AnimationDuration;

// Moves one axis (0 is x, anything else y) and leaves the other as it finds it at each step. A
// flight relies on this, since it runs an x tween and a y tween on the same rectangle at once.
Tween AnchoredTo(Platform::RectTransform& rect, int axis, float value, float duration) {
    Platform::ObjectRef<Platform::RectTransform> handle(&rect);
    return Tweens::To<float>(
        [handle, axis] {
            if (auto* r = handle.Get()) return axis == 0 ? r->AnchoredPosition().x : r->AnchoredPosition().y;
            return 0.0f;
        },
        [handle, axis](float v) {
            if (auto* r = handle.Get()) {
                auto p = r->AnchoredPosition();
                (axis == 0 ? p.x : p.y) = v;
                r->SetAnchoredPosition(p);
            }
        },
        value, duration);
}

void SetAnchoredY(Platform::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void SetLocalZ(Platform::Transform& transform, float z) {
    auto p = transform.LocalPosition();
    p.z = z;
    transform.SetLocalPosition(p);
}

void SetScale(Platform::RectTransform* rect, float scale) {
    if (rect) rect->GetTransform().SetLocalScale(Uniform(scale));
}

void SetObjectActive(Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

Tween ScaleTo(Platform::RectTransform& rect, float scale, float duration, Ease ease) {
    auto tween = LocalScaleTo(rect.GetTransform(), Uniform(scale), duration);
    tween.SetEase(ease);
    return tween;
}

Platform::Transform* VfxParent(const Platform::ObjectRef<Platform::RectTransform>& root) {
    auto* rect = root.Get();
    return rect ? &rect->GetTransform() : nullptr;
}

}  // namespace

Wendax::UI::Vfx* SpawnRevealVfx(const Wendax::UI::Vfx& effect, Platform::Transform* parent, const Platform::RectTransform* anchor) {
    auto& copy = Platform::Object::Instantiate(effect, parent);
    copy.GetGameObject().SetActive(true);
    if (anchor) copy.GetTransform().SetPosition(anchor->GetTransform().Position());
    copy.Play();
    Platform::ObjectRef<Platform::GameObject> object(&copy.GetGameObject());
    if (!copy.MainSystem()) {
        // Nothing lives on to wait for.
        Platform::Object::Destroy(&copy.GetGameObject());
        return &copy;
    }
    copy.ParticleStopped.SubscribeForever([object] {
        if (auto* played = object.Get()) Platform::Object::Destroy(played);
    });
    return &copy;
}

// ---- stash reveals

float RedecorObjectCollectionItemStashRevealState::GetAnimationsDelay(int n) {
    if (n < 1) return FeedbackDuration;
    // The n starts are spread over n - 1 gaps, then the last item still has to fly and be pressed
    // in: for n = 3 that is two gaps, one flight and one feedback.
    return static_cast<float>(n - 1) * DelayBetweenItems + ItemFlyDuration + FeedbackDuration;
}

void RedecorObjectCollectionItemStashRevealState::Initialize(RedecorObjectCollectionItemStateConfig config) {
    _itemInteractionLock = std::move(config.itemInteractionLock);
    _vfxRoot = config.vfxRoot;
    _redecorController = config.redecorController;
    _isObjectPurchased = std::move(config.isObjectPurchased);
    _objectId = std::move(config.objectId);
    // Has to come last: the count is read through the controller, the purchase check and the id
    // stored above. It is the baseline that the next BeginReveal subtracts from.
    _objectsCountInStash = GetObjectsCountInStash();
}

int RedecorObjectCollectionItemStashRevealState::GetObjectsCountInStash() const {
    // An object not yet bought counts as 0, as does a cell with no controller or no purchase
    // check, so a first purchase is seen as a rise from 0.
    if (!_redecorController || !_isObjectPurchased || !_isObjectPurchased(_objectId)) return 0;
    return _isObjectStashLimited ? _redecorController->ObjectsLimitedCountInStash(_objectId) : _redecorController->ObjectsCountInStash(_objectId);
}

void RedecorObjectCollectionItemStashRevealState::ShowCount(int count) const {
    auto* counter = _localizedText.Get();
    if (!counter) return;
    counter->SetFormatter([count](const Platform::CultureInfo& culture, const std::string& format) {
        // The format comes from the localization content: a broken one shows the bare count.
        try {
            return Platform::Format(culture, format, count);
        } catch (const std::exception& error) {
            Platform::Console::LogError(std::string("Catalogue cell counter: unusable format '") + format + "': " + error.what());
            return std::to_string(count);
        }
    });
}

void RedecorObjectCollectionItemStashRevealState::DestroyAnimatedItems() {
    for (auto& item : _animatedItems.value)
        if (auto* object = item.Get()) Platform::Object::Destroy(object);
    _animatedItems.value.clear();
}

void RedecorObjectCollectionItemStashRevealState::SetActive(bool active) {
    // The lock callback follows the active flag, so a path that activates the state also has to
    // deactivate it, or the callback is not called with false.
    RedecorObjectCollectionItemState::SetActive(active);
    if (_itemInteractionLock) _itemInteractionLock(active);
}

void RedecorObjectCollectionItemStashRevealState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    KillTweens();
}

void RedecorObjectCollectionItemStashRevealState::HideImmediate() {
    RedecorObjectCollectionItemState::HideImmediate();
    // The tweens stop before the copies they move are destroyed. The layout then takes the resting
    // look for the stored count: with 3 in an available stash and a stacked background, the object
    // root sits at 3 * _offset.
    KillTweens();
    DestroyAnimatedItems();
    auto* stacked = _stackedBackground.Get();
    SetAnchoredY(_objectRoot.Get(), stacked && _isObjectStashAvailable ? _offset * static_cast<float>(_objectsCountInStash) : 0.0f);
    ShowCount(_objectsCountInStash);
    if (stacked) stacked->ShowImmediate(_objectsCountInStash);
}

bool RedecorObjectCollectionItemStashRevealState::TryHide(Tween& tween) {
    tween = {};
    HideImmediate();
    return false;
}

// Works out how many items are new and appends the opening step. Going from 2 to 5 gives n = 3 and
// a counter that starts at 2; when _isObjectStashAvailable is false, n is 1 whatever the counts
// are. With the stash available, n can be 0 or negative if the count did not grow, which callers
// have to allow for.
int RedecorObjectCollectionItemStashRevealState::BeginReveal(Sequence& sequence, int& next) {
    const int old = _objectsCountInStash;
    const bool first = old == 0;
    next = GetObjectsCountInStash();
    const int n = _isObjectStashAvailable ? next - old : 1;
    // Stored while the sequence is being built, not when it plays, so after a reveal cut short
    // HideImmediate still poses the new count and the next reveal counts from it.
    _objectsCountInStash = next;
    Platform::ObjectRef<RedecorObjectCollectionItemStashRevealState> self(this);
    sequence.AppendCallback([self, first, before = next - n] {
        auto* state = self.Get();
        if (!state) return;
        if (auto* counter = state->_localizedText.Get()) {
            if (first)
                counter->GetTransform().SetLocalScale(Uniform(0.0f));
            else
                state->ShowCount(before);
        }
        // Removes copies left over from a reveal that was stopped before their flights completed,
        // since a copy is otherwise destroyed only on landing or by HideImmediate.
        state->DestroyAnimatedItems();
        state->SetActive(true);
    });
    return n;
}

// A reference field added to this state has to be listed here, or a clone keeps pointing at the
// source's object. _vfxRoot is left out because Initialize supplies it.
void RedecorObjectCollectionItemStashRevealState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_objectRoot);
    remap.Remap(_root);
    remap.Remap(_background);
    remap.Remap(_content);
    remap.Remap(_localizedText);
    remap.Remap(_stackedBackground);
    remap.Remap(_vfxTemplate);
    remap.Remap(_vfxAnchor);
}

// ---- classic reveal

bool RedecorObjectCollectionItemPurchaseVFXState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    int next = 0;
    const int n = BeginReveal(sequence, next);
    if (n >= 1) {
        Platform::ObjectRef<RedecorObjectCollectionItemPurchaseVFXState> self(this);
        sequence.AppendCallback([self, n, next] {
            // With n = 3 and next = 5 the items get indexes 2, 3 and 4, each the number of items
            // already there when it lands, and start one DelayBetweenItems apart.
            for (int i = 0; i < n; ++i)
                if (auto* state = self.Get()) state->StartFlight(next - n + i, DelayBetweenItems * static_cast<float>(i));
        });
    }
    // The flights are separate tweens started from the callback and add nothing to this sequence's
    // length, so the interval holds it open for the time they need to land and settle.
    sequence.AppendInterval(GetAnimationsDelay(n));
    tween = sequence;
    Own(tween);
    return true;
}

// Builds one flying copy of the cell's background and content and sends it to anchored position
// (0, 0). An early return also skips PressFeedback for this item, since that runs from the
// flight's completion.
void RedecorObjectCollectionItemPurchaseVFXState::StartFlight(int index, float delay) {
    auto* root = _root.Get();
    auto* background = _background.Get();
    if (!root || !background) return;
    const auto* uiCamera = Wendax::UICamera::Instance();
    Vector2 start;
    // Only x is kept from the screen point (0, 0); y is replaced below so that the path scales
    // with the background. At a height of 200 the item starts at -240, peaks at 260 and lands at
    // 0.
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, {0.0f, 0.0f}, uiCamera ? uiCamera->Camera() : nullptr, start))
        return;
    const float height = background->GetRect().height;
    start.y = -1.2f * height;

    auto& copy = Platform::Object::Instantiate(background->GetGameObject(), &root->GetTransform());
    copy.SetActive(true);
    auto* rect = copy.GetComponent<Platform::RectTransform>();
    if (!rect) rect = &copy.AddComponent<Platform::RectTransform>();
    rect->SetAnchoredPosition(start);
    // The item rises at the back, by z and by sorting order -10, and the arc's callback brings it
    // to the front at the peak so that it comes down over the cell.
    SetLocalZ(copy.GetTransform(), 300.0f);
    auto* canvas = copy.GetComponent<Platform::Canvas>();
    if (!canvas) canvas = &copy.AddComponent<Platform::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(-10);
    if (auto* content = _content.Get()) Platform::Object::Instantiate(content->GetGameObject(), &copy.GetTransform()).SetActive(true);
    // A delayed copy already exists while it waits its turn; at scale 0 it stays unseen until its
    // flight begins.
    copy.GetTransform().SetLocalScale(Uniform(0.0f));
    copy.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -30.0f});
    _animatedItems.value.emplace_back(&copy);

    Platform::ObjectRef<Platform::GameObject> item(&copy);
    Platform::ObjectRef<Platform::Canvas> itemCanvas(canvas);
    auto flight = Tweens::CreateSequence();
    auto across = AnchoredTo(*rect, 0, 0.0f, ItemFlyDuration);
    across.SetEase(Ease::InCubic);
    flight.Append(across);
    auto arc = Tweens::CreateSequence();
    auto up = AnchoredTo(*rect, 1, 1.3f * height, 0.27f);
    up.SetEase(Ease::OutSine);
    arc.Append(up);
    arc.AppendCallback([item, itemCanvas] {
        if (auto* object = item.Get()) SetLocalZ(object->GetTransform(), -300.0f);
        if (auto* c = itemCanvas.Get()) c->SetSortingOrder(10);
    });
    auto down = AnchoredTo(*rect, 1, 0.0f, 0.18f);
    down.SetEase(Ease::InSine);
    arc.Append(down);
    // This ease bends the whole 0.45 s arc on top of the sine eases inside it. The peak lies at
    // 0.27 / 0.45 = 0.6 of the arc, which InCubic reaches at about 0.84 of the time, so the item
    // climbs for roughly 0.38 s and drops quickly.
    arc.SetEase(Ease::InCubic);
    flight.Join(arc);
    auto grow = LocalScaleTo(copy.GetTransform(), Uniform(1.0f), ItemFlyDuration);
    grow.SetEase(Ease::InCubic);
    flight.Join(grow);
    auto turn = Tweens::Virtual<float>(-30.0f, 0.0f, ItemFlyDuration, [item](float z) {
        if (auto* object = item.Get()) object->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, z});
    });
    turn.SetEase(Ease::InCubic);
    flight.Join(turn);
    Platform::ObjectRef<RedecorObjectCollectionItemPurchaseVFXState> self(this);
    flight.OnComplete([self, item, index] {
        auto* state = self.Get();
        if (!state) return;
        // The copy leaves the list before it is destroyed, so DestroyAnimatedItems does not meet
        // it again. If it has already gone, the comparison is null to null and clears out dead
        // handles.
        std::erase_if(state->_animatedItems.value, [&item](const auto& held) { return held.Get() == item.Get(); });
        if (auto* object = item.Get()) Platform::Object::Destroy(object);
        state->PressFeedback(index);
    });
    flight.SetDelay(delay);
    Own(flight);
}

// Runs when a copy lands on place index, counted from 0. The object root jumps down 40 units and
// eases to its resting height, while the counter, and the stack if there is one, step to index +
// 1.
void RedecorObjectCollectionItemPurchaseVFXState::PressFeedback(int index) {
    if (auto* effect = _vfxTemplate.Get()) SpawnRevealVfx(*effect, VfxParent(_vfxRoot), _vfxAnchor.Get());
    auto* root = _root.Get();
    auto* objectRoot = _objectRoot.Get();
    auto* stacked = _stackedBackground.Get();
    // _root must not take part in the press, so its world position is saved before _objectRoot
    // moves, put back right after, and written again on each update while the sequence runs.
    const Vector3 rootWorld = root ? root->GetTransform().Position() : Vector3{};
    if (objectRoot) SetAnchoredY(objectRoot, objectRoot->AnchoredPosition().y - 40.0f);
    if (root) root->GetTransform().SetPosition(rootWorld);

    auto sequence = Tweens::CreateSequence();
    // The first step present is appended and later ones join it, so they start together whichever
    // references are set.
    bool any = false;
    auto add = [&sequence, &any](Tween step) {
        if (any)
            sequence.Join(step);
        else
            sequence.Append(step);
        any = true;
    };
    if (objectRoot) {
        auto settle = AnchoredTo(*objectRoot, 1, stacked ? _offset * static_cast<float>(index) : 0.0f, FeedbackDuration);
        settle.SetEase(Ease::InSine);
        add(settle);
    }
    if (auto* counter = _localizedText.Get()) {
        Platform::ObjectRef<RedecorObjectCollectionItemPurchaseVFXState> self(this);
        auto step = Tweens::CreateSequence();
        step.AppendCallback([self, index] {
            if (auto* state = self.Get()) state->ShowCount(index + 1);
        });
        // The counter grows from whatever scale it has, which also lifts it from the 0 that
        // BeginReveal gives it for a first item.
        auto grow = LocalScaleTo(counter->GetTransform(), Uniform(1.2f), 0.05f);
        grow.SetEase(Ease::OutSine);
        step.Append(grow);
        auto back = LocalScaleTo(counter->GetTransform(), Uniform(1.0f), 0.05f);
        back.SetEase(Ease::OutSine);
        step.Append(back);
        add(step);
    }
    if (stacked) {
        stacked->ShowImmediate(index + 1);
        Tween last;
        if (stacked->TryShowLast(FeedbackDuration, last)) add(last);
    }
    Platform::ObjectRef<Platform::RectTransform> rootHandle(root);
    sequence.OnUpdate([rootHandle, rootWorld] {
        if (auto* r = rootHandle.Get()) r->GetTransform().SetPosition(rootWorld);
    });
    Tween owned = sequence;
    Own(owned);
}

// ---- random reveal

bool RedecorObjectCollectionItemRandomPurchaseVFXState::TryShow(Tween& tween) {
    KillTweens();
    auto sequence = Tweens::CreateSequence();
    int next = 0;
    const int n = BeginReveal(sequence, next);
    Platform::ObjectRef<RedecorObjectCollectionItemRandomPurchaseVFXState> self(this);
    sequence.AppendCallback([self] {
        auto* state = self.Get();
        if (!state) return;
        if (auto* burst = state->_unlockGiftVfx.Get()) {
            burst->GetGameObject().SetActive(true);
            burst->Play();
        }
    });
    bool any = false;
    for (auto* part : {_gift.Get(), _giftLabel.Get()}) {
        if (!part) continue;
        if (any)
            sequence.Join(ScaleTo(*part, 0.0f, D, Ease::InBack));
        else
            sequence.Append(ScaleTo(*part, 0.0f, D, Ease::InBack));
        any = true;
    }
    // The swap happens once the gift parts have shrunk to 0, and the preview is switched on at
    // scale 0 before its own tween starts, so neither change shows as a jump.
    sequence.AppendCallback([self] {
        auto* state = self.Get();
        if (!state) return;
        SetObjectActive(state->_gift.Get(), false);
        SetObjectActive(state->_giftLabel.Get(), false);
        SetObjectActive(state->_preview.Get(), true);
        SetScale(state->_preview.Get(), 0.0f);
    });
    if (auto* preview = _preview.Get()) sequence.Append(ScaleTo(*preview, 1.0f, D, Ease::OutBack));
    // No copies fly in this reveal; n only sets the length of the closing pause.
    sequence.AppendInterval(GetAnimationsDelay(n));
    tween = sequence;
    Own(tween);
    return true;
}

void RedecorObjectCollectionItemRandomPurchaseVFXState::RemapReferences(const Platform::ObjectRemap& remap) {
    RedecorObjectCollectionItemStashRevealState::RemapReferences(remap);
    remap.Remap(_preview);
    remap.Remap(_gift);
    remap.Remap(_giftLabel);
    remap.Remap(_unlockGiftVfx);
}

// ---- new-layout reveal

void RedecorObjectCollectionItemPurchaseVFXNewState::Initialize(RedecorObjectCollectionItemStateConfig config) {
    _itemInteractionLock = std::move(config.itemInteractionLock);
    _vfxRoot = config.vfxRoot;
}

void RedecorObjectCollectionItemPurchaseVFXNewState::SetActive(bool active) {
    RedecorObjectCollectionItemState::SetActive(active);
    if (_itemInteractionLock) _itemInteractionLock(active);
}

bool RedecorObjectCollectionItemPurchaseVFXNewState::TryShow(Tween& tween) {
    KillTweens();
    Platform::ObjectRef<RedecorObjectCollectionItemPurchaseVFXNewState> self(this);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback([self] {
        auto* state = self.Get();
        if (!state) return;
        state->SetActive(true);
        if (auto* effect = state->_vfxTemplate.Get()) state->_vfx.value = SpawnRevealVfx(*effect, VfxParent(state->_vfxRoot), state->_vfxAnchor.Get());
    });
    // Holds the sequence for FeedbackDuration only; the effect is not waited for and removes
    // itself when its particles stop.
    sequence.AppendInterval(FeedbackDuration);
    tween = sequence;
    return true;
}

bool RedecorObjectCollectionItemPurchaseVFXNewState::TryHide(Tween& tween) {
    tween = {};
    HideImmediate();
    return false;
}

void RedecorObjectCollectionItemPurchaseVFXNewState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_vfxTemplate);
    remap.Remap(_vfxAnchor);
}

// ---- random purchase state

void RedecorObjectCollectionItemRandomPurchaseState::SetActive(bool active) {
    RedecorObjectCollectionItemState::SetActive(active);
    if (auto* button = PurchaseButton()) button->SetActive(active);
}

void RedecorObjectCollectionItemRandomPurchaseState::GiftPose(bool shown) {
    for (auto* part : {_giftIcon.Get(), _itemLabel.Get()}) {
        if (!part) continue;
        if (shown) part->GetGameObject().SetActive(true);
        SetScale(part, shown ? 1.0f : 0.0f);
    }
}

void RedecorObjectCollectionItemRandomPurchaseState::ShowImmediate() {
    RedecorObjectCollectionItemState::ShowImmediate();
    KillTweens();
    if (auto* button = PurchaseButton()) button->ShowImmediate();
    GiftPose(true);
    SetObjectActive(_preview.Get(), false);
}

// The hidden look without KillTweens, so that TryShow can apply it from inside its own sequence.
// The base call is qualified because a virtual one would reach this class's HideImmediate, which
// calls HiddenPose again.
void RedecorObjectCollectionItemRandomPurchaseState::HiddenPose() {
    RedecorObjectCollectionItemState::HideImmediate();
    if (auto* button = PurchaseButton()) button->HideImmediate();
    GiftPose(false);
    SetObjectActive(_preview.Get(), true);
}

void RedecorObjectCollectionItemRandomPurchaseState::HideImmediate() {
    HiddenPose();
    KillTweens();
}

bool RedecorObjectCollectionItemRandomPurchaseState::TryShow(Tween& tween) {
    KillTweens();
    Platform::ObjectRef<RedecorObjectCollectionItemRandomPurchaseState> self(this);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback([self] {
        auto* state = self.Get();
        if (!state) return;
        // The show starts from the hidden pose without stopping itself, and keeps the state's
        // own object on, which that pose switches off.
        state->HiddenPose();
        state->SetActive(true);
    });
    // The button, the gift parts and the preview move together. The button is looked up while the
    // sequence is built, so it has to exist by then to be animated.
    auto together = Tweens::CreateSequence();
    if (auto* button = PurchaseButton()) together.Join(button->Show(D));
    for (auto* part : {_giftIcon.Get(), _itemLabel.Get()})
        if (part) together.Join(ScaleTo(*part, 1.0f, D, Ease::OutBack));
    if (auto* preview = _preview.Get()) {
        auto hidePreview = Tweens::CreateSequence();
        hidePreview.Append(ScaleTo(*preview, 0.0f, D, Ease::InBack));
        // The preview goes off only after it has shrunk; HiddenPose switched it on at the start of
        // the show.
        hidePreview.AppendCallback([self] {
            if (auto* state = self.Get()) SetObjectActive(state->_preview.Get(), false);
        });
        together.Join(hidePreview);
    }
    sequence.Append(together);
    tween = sequence;
    Own(tween);
    return true;
}

bool RedecorObjectCollectionItemRandomPurchaseState::TryHide(Tween& tween) {
    KillTweens();
    Platform::ObjectRef<RedecorObjectCollectionItemRandomPurchaseState> self(this);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback([self] {
        if (auto* state = self.Get())
            for (auto* part : {state->_giftIcon.Get(), state->_itemLabel.Get()}) SetScale(part, 0.0f);
    });
    auto together = Tweens::CreateSequence();
    if (auto* button = PurchaseButton()) together.Join(button->Hide(D));
    if (auto* preview = _preview.Get()) {
        auto showPreview = Tweens::CreateSequence();
        showPreview.AppendCallback([self] {
            if (auto* state = self.Get()) SetObjectActive(state->_preview.Get(), true);
        });
        showPreview.Append(ScaleTo(*preview, 1.0f, D, Ease::OutBack));
        together.Join(showPreview);
    }
    sequence.Append(together);
    // The state stays active until the whole hide has played, since SetActive(false) also switches
    // off the button, which is still being animated until then.
    sequence.OnComplete([self] {
        if (auto* state = self.Get()) state->SetActive(false);
    });
    tween = sequence;
    Own(tween);
    return true;
}

void RedecorObjectCollectionItemRandomPurchaseState::Release() {
    if (auto* button = PurchaseButton())
        if (auto* factory = _buttonsFactory.Get()) factory->PushObjectButton(*button);
    // The reference is dropped whether or not there was a factory to take the button, so this
    // state does not go on driving a button that may be handed to another cell.
    _purchaseButton.value.Reset();
}

void RedecorObjectCollectionItemRandomPurchaseState::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_preview);
    remap.Remap(_giftIcon);
    remap.Remap(_itemLabel);
    remap.Remap(_buttonAnchor);
    remap.Remap(_buttonsFactory);
}

}  // namespace Game
