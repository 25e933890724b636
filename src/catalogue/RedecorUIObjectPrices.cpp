/*
 * Supplies the price labels and purchase buttons of catalogue cells, together with their
 * animations, the rising price label and a coloured toggle. Each factory picks a configuration by
 * price type, reuses a pushed piece or clones the template, then initializes and stretches it;
 * pushing files the piece under the type it was last initialized with. Animations carry their own
 * object as tween id, so starting one replaces the one before, and destruction stops whatever
 * still runs. Button handlers are subscribed in Awake and released in OnDestroy.
 */
#include "catalogue/RedecorUIObjectPrices.h"

#include <string>

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::AlphaTo;
using Wendax::UI::UITweens::ColorTo;
using Wendax::UI::UITweens::LocalScaleTo;
using Wendax::UI::UITweens::Uniform;

/// The pose at once on a piece's canvas group (alpha and scale together).
void GroupPose(Platform::CanvasGroup* group, bool shown) { CellTweens::Pose(group, shown); }

/// A piece's show: from the hidden pose, fade in and grow to 1 (OutBack); unscaled, the piece as id.
template <class T>
Tween ShowPiece(T& piece, float duration) {
    // An earlier show or hide would otherwise go on writing the same alpha and scale.
    Tweens::Kill(&piece);
    Platform::ObjectRef<T> handle(&piece);
    auto sequence = Tweens::CreateSequence();
    // The hidden pose is applied when the sequence plays, not when it is built, so a piece whose
    // show is delayed keeps its look until then. The handle is resolved at that moment because the
    // piece may be gone by then.
    sequence.AppendCallback([handle] {
        if (auto* held = handle.Get()) held->HideImmediate();
    });
    if (auto* group = piece._canvasGroup.Get()) {
        sequence.Append(AlphaTo(*group, 1.0f, duration));
        auto grow = LocalScaleTo(group->GetTransform(), Uniform(1.0f), duration);
        // OutBack overshoots the final scale slightly before settling on 1.
        grow.SetEase(Ease::OutBack);
        sequence.Join(grow);
    }
    // The id is what lets Kill find this sequence from the next show or hide and from OnDestroy.
    sequence.SetUpdate(true).SetId(&piece);
    return sequence;
}

// A piece's hide: fades out and shrinks to 0 from whatever pose it has now, so a show cut short
// turns back without a jump. The game object stays active and is not returned to its factory; that
// is left to the caller. Without a canvas group the sequence is empty.
template <class T>
Tween HidePiece(T& piece, float duration) {
    Tweens::Kill(&piece);
    auto sequence = Tweens::CreateSequence();
    if (auto* group = piece._canvasGroup.Get()) {
        sequence.Append(AlphaTo(*group, 0.0f, duration));
        auto shrink = LocalScaleTo(group->GetTransform(), Uniform(0.0f), duration);
        // InBack swells the piece a little before it shrinks.
        shrink.SetEase(Ease::InBack);
        sequence.Join(shrink);
    }
    sequence.SetUpdate(true).SetId(&piece);
    return sequence;
}

/// Stretches a pulled piece over its new parent.
void Stretch(Platform::RectTransform* root) {
    if (!root) return;
    // A reused piece still has the offsets and size it had under its last parent. With the anchors
    // at the parent's corners, zero position and zero size delta make it cover the new parent
    // exactly.
    root->SetAnchoredPosition({0.0f, 0.0f});
    root->SetAnchorMin({0.0f, 0.0f});
    root->SetAnchorMax({1.0f, 1.0f});
    root->SetSizeDelta({0.0f, 0.0f});
}

/// The pooled piece of the list's end (last pushed), alive; dead entries are dropped.
template <class T>
T* TakeLast(std::vector<Platform::ObjectRef<T>>& pooled) {
    // Takes from the back, so the latest pushed piece is reused first. An object marked for
    // destruction can still resolve, hence the second test. For a list of A, a dead B and a C
    // pending destruction, C and B are discarded, A is returned and the list ends empty. Null
    // tells the caller to clone the template.
    while (!pooled.empty()) {
        auto* piece = pooled.back().Get();
        pooled.pop_back();
        if (piece && !piece->IsDestroyPending()) return piece;
    }
    return nullptr;
}

}  // namespace

// ---- price views

void RedecorUIObjectPriceBase::Initialize(RedecorObjectPriceType objectPriceType, std::int32_t) { PriceType = objectPriceType; }

void RedecorUIObjectPriceBase::SetActive(bool active) { GetGameObject().SetActive(active); }
void RedecorUIObjectPriceBase::ShowImmediate() { GroupPose(_canvasGroup.Get(), true); }
void RedecorUIObjectPriceBase::HideImmediate() { GroupPose(_canvasGroup.Get(), false); }
Tween RedecorUIObjectPriceBase::Show(float duration) { return ShowPiece(*this, duration); }
Tween RedecorUIObjectPriceBase::Hide(float duration) { return HidePiece(*this, duration); }

void RedecorUIObjectPriceBase::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_canvasGroup);
}

// The tweens write to this piece's canvas group and must not outlive it.
void RedecorUIObjectPriceBase::OnDestroy() { Tweens::Kill(this); }

void RedecorUIObjectMoneyPrice::Initialize(RedecorObjectPriceType objectPriceType, std::int32_t amount) {
    // The base stores the price type, which PushObjectPrice later uses as the pool key.
    RedecorUIObjectPriceBase::Initialize(objectPriceType, amount);
    if (auto* text = _amount.Get()) text->SetText(std::to_string(amount));
}

void RedecorUIObjectMoneyPrice::RemapReferences(const Platform::ObjectRemap& remap) {
    RedecorUIObjectPriceBase::RemapReferences(remap);
    remap.Remap(_amount);
}

// Returns null when no configuration has the price type, or when nothing is pooled and the
// configuration has no template, so callers must check the result.
RedecorUIObjectPriceBase* RedecorUIObjectPricesFactory::PullObjectPrice(RedecorObjectPriceType priceType, std::int32_t amount,
                                                                        Platform::RectTransform& parent) {
    const RedecorUIObjectPriceConfig* config = nullptr;
    // The first matching entry wins; a later one with the same type has no effect.
    for (const auto& entry : _objectPriceConfigs)
        if (entry.priceType == priceType) {
            config = &entry;
            break;
        }
    if (!config) return nullptr;
    RedecorUIObjectPriceBase* price = nullptr;
    // Looked up with find because operator[] would add an empty list for a type that was never
    // pushed.
    if (auto found = objectPricesByType.find(priceType); found != objectPricesByType.end()) price = TakeLast(found->second);
    if (price) {
        price->GetGameObject().SetActive(true);
        // Passing false keeps the local values instead of preserving the world position; Stretch
        // then sets the final layout.
        price->GetTransform().SetParent(&parent.GetTransform(), false);
    } else {
        auto* original = config->objectPriceTemplate.Get();
        if (!original) return nullptr;
        price = &Platform::Object::Instantiate(*original, &parent.GetTransform());
    }
    // Runs for reused and new pieces alike, so the amount from an earlier use is overwritten.
    price->Initialize(priceType, amount);
    Stretch(price->Root());
    return price;
}

// Push a piece once per pull: the list does not look for duplicates, and a piece listed twice
// could be handed to two cells.
void RedecorUIObjectPricesFactory::PushObjectPrice(RedecorUIObjectPriceBase& objectPrice) {
    objectPricesByType[objectPrice.PriceType].emplace_back(&objectPrice);
    // Without a pool root the piece stays under its last parent, merely inactive.
    if (auto* root = _objectPricesRoot.Get()) objectPrice.GetTransform().SetParent(&root->GetTransform(), false);
    objectPrice.GetGameObject().SetActive(false);
}

void RedecorUIObjectPricesFactory::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& config : _objectPriceConfigs) remap.Remap(config.objectPriceTemplate);
    remap.Remap(_objectPricesRoot);
}

// ---- purchase buttons

void RedecorUIObjectButtonBase::Initialize(const RedecorObjectPrice& objectPrice, RedecorObjectsCatalogSource objectsCatalogSource, bool) {
    source = objectsCatalogSource;
    // Has to be set on each use, since PushObjectButton files the button under this type.
    PriceType = objectPrice.Type();
}

void RedecorUIObjectButtonBase::SetActive(bool active) { GetGameObject().SetActive(active); }
void RedecorUIObjectButtonBase::ShowImmediate() { GroupPose(_canvasGroup.Get(), true); }
void RedecorUIObjectButtonBase::HideImmediate() { GroupPose(_canvasGroup.Get(), false); }
Tween RedecorUIObjectButtonBase::Show(float duration) { return ShowPiece(*this, duration); }
Tween RedecorUIObjectButtonBase::Hide(float duration) { return HidePiece(*this, duration); }

void RedecorUIObjectButtonBase::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_canvasGroup);
    remap.Remap(_vfxTemplate);
}

void RedecorUIObjectButtonBase::OnDestroy() { Tweens::Kill(this); }

void RedecorUIObjectSimpleButton::SetInteractable(bool interactable) {
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
}

void RedecorUIObjectSimpleButton::RemapReferences(const Platform::ObjectRemap& remap) {
    RedecorUIObjectButtonBase::RemapReferences(remap);
    remap.Remap(_button);
}

void RedecorUIObjectSimpleButton::Awake() {
    // The handler captures this, so the subscription is held in a member and released in
    // OnDestroy.
    if (auto* button = _button.Get()) _click.value = button->OnClick().Subscribe([this] { OnButtonClick(); });
}

void RedecorUIObjectSimpleButton::OnDestroy() {
    // Released before the base cleanup so that no click can reach a button being torn down.
    _click.value.Reset();
    RedecorUIObjectButtonBase::OnDestroy();
}

void RedecorUIObjectMoneyButton::Initialize(const RedecorObjectPrice& objectPrice, RedecorObjectsCatalogSource objectsCatalogSource,
                                            bool isRandomObject) {
    RedecorUIObjectSimpleButton::Initialize(objectPrice, objectsCatalogSource, isRandomObject);
    if (auto* text = _priceAmount.Get()) text->SetText(std::to_string(objectPrice.Amount()));
    // The rising label is optional; when present it shows the same amount as the button.
    if (auto* label = GetComponentInChildren<RedecorUIObjectButtonVFX>(false)) label->Initialize(objectPrice);
}

void RedecorUIObjectMoneyButton::RemapReferences(const Platform::ObjectRemap& remap) {
    RedecorUIObjectSimpleButton::RemapReferences(remap);
    remap.Remap(_priceAmount);
}

// Rewarded video placement for each place the catalogue is opened from. A source without an entry
// here makes Initialize throw for an object that is not random.
const std::map<RedecorObjectsCatalogSource, std::string> RedecorUIObjectComplexButton::RewardVideoPlacements = {
    {RedecorObjectsCatalogSource::Ingame, "ad_rewarded_get_furniture_level"},
    {RedecorObjectsCatalogSource::Meta, "ad_rewarded_get_furniture_meta"},
    {RedecorObjectsCatalogSource::Store, "ad_rewarded_get_furniture_store"},
};

void RedecorUIObjectComplexButton::Initialize(const RedecorObjectPrice& objectPrice, RedecorObjectsCatalogSource objectsCatalogSource,
                                              bool isRandomObject) {
    RedecorUIObjectButtonBase::Initialize(objectPrice, objectsCatalogSource, isRandomObject);
    std::string placement;
    // A random object uses one placement whatever the source, so the table is not consulted and an
    // unlisted source does not throw.
    if (isRandomObject) {
        placement = RandomObjectPlacement;
    } else {
        const auto found = RewardVideoPlacements.find(objectsCatalogSource);
        if (found == RewardVideoPlacements.end())
            throw Platform::KeyNotFoundException::ForKey(std::to_string(static_cast<std::int32_t>(objectsCatalogSource)));
        placement = found->second;
    }
    if (auto* button = _button.Get()) button->Initialize({placement, placement}, true);
}

void RedecorUIObjectComplexButton::SetInteractable(bool interactable) {
    if (auto* button = _button.Get()) button->SetInteractable(interactable);
}

void RedecorUIObjectComplexButton::RemapReferences(const Platform::ObjectRemap& remap) {
    RedecorUIObjectButtonBase::RemapReferences(remap);
    remap.Remap(_button);
}

void RedecorUIObjectComplexButton::Awake() {
    if (auto* button = _button.Get())
        _useCompleted.value = button->UseCompleted().Subscribe([this](Wendax::UI::ComplexButton&, Wendax::UI::ButtonContainerBase&, bool success) {
            // A use that ends without success raises no click, so listeners hear of completed uses
            // alone.
            if (success) RaiseClicked();
        });
}

void RedecorUIObjectComplexButton::OnDestroy() {
    _useCompleted.value.Reset();
    RedecorUIObjectButtonBase::OnDestroy();
}

// Works like PullObjectPrice: first configuration of the type, then a pooled button, then a clone
// of the template. Null means that the type is not configured or has no template to clone.
RedecorUIObjectButtonBase* RedecorUIObjectButtonsFactory::PullObjectButton(const RedecorObjectPrice& objectPrice, RedecorObjectsCatalogSource source,
                                                                           bool isRandomObject, Platform::RectTransform& parent) {
    const RedecorUIObjectButtonConfig* config = nullptr;
    for (const auto& entry : _objectButtonsConfigs)
        if (entry.priceType == objectPrice.Type()) {
            config = &entry;
            break;
        }
    if (!config) return nullptr;
    RedecorUIObjectButtonBase* button = nullptr;
    if (auto found = _objectButtonsByType.find(objectPrice.Type()); found != _objectButtonsByType.end()) button = TakeLast(found->second);
    if (button) {
        button->GetGameObject().SetActive(true);
        button->GetTransform().SetParent(&parent.GetTransform(), false);
    } else {
        auto* original = config->objectButtonTemplate.Get();
        if (!original) return nullptr;
        button = &Platform::Object::Instantiate(*original, &parent.GetTransform());
    }
    button->Initialize(objectPrice, source, isRandomObject);
    // Stretch sets only the two-dimensional layout, so a depth offset left on the root is cleared
    // here. It comes first because setting the local position also moves the rectangle, and
    // Stretch must have the last word.
    if (auto* root = button->Root()) root->GetTransform().SetLocalPosition(Platform::Vector3::zero);
    Stretch(button->Root());
    return button;
}

// The same rule as for prices: one push per pull, and only after Initialize has set the price type
// that serves as key.
void RedecorUIObjectButtonsFactory::PushObjectButton(RedecorUIObjectButtonBase& objectButton) {
    _objectButtonsByType[objectButton.PriceType].emplace_back(&objectButton);
    if (auto* root = _objectButtonsRoot.Get()) objectButton.GetTransform().SetParent(&root->GetTransform(), false);
    objectButton.GetGameObject().SetActive(false);
}

void RedecorUIObjectButtonsFactory::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& config : _objectButtonsConfigs) remap.Remap(config.objectButtonTemplate);
    remap.Remap(_objectButtonsRoot);
}

// ---- rising label

void RedecorUIObjectButtonVFX::Initialize(const RedecorObjectPrice& objectPrice) {
    if (auto* text = _priceAmount.Get()) text->SetText(std::to_string(objectPrice.Amount()));
}

// Restores full alpha and scale as well as activity, since HideVFXImmediate changes all three.
void RedecorUIObjectButtonVFX::ShowVFXImmediate() {
    GroupPose(_contentGroup.Get(), true);
    if (auto* group = _contentGroup.Get()) group->GetGameObject().SetActive(true);
}

void RedecorUIObjectButtonVFX::HideVFXImmediate() {
    GroupPose(_contentGroup.Get(), false);
    if (auto* group = _contentGroup.Get()) group->GetGameObject().SetActive(false);
}

// Plays the label once and then destroys its game object, so call it on an instance that may be
// used up. Over half a second the label rises by 50 units and doubles in size, staying opaque for
// the first 0.25 seconds and fading during the second. Without a content group only the callbacks
// remain, and the object is destroyed as soon as the sequence plays.
Tween RedecorUIObjectButtonVFX::ShowVFX() {
    Tweens::Kill(this);
    Platform::ObjectRef<RedecorUIObjectButtonVFX> self(this);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback([self] {
        if (auto* label = self.Get()) label->ShowVFXImmediate();
    });
    if (auto* group = _contentGroup.Get()) {
        // Pause and fade form one nested step of 0.5 seconds, so that the rise and the growth
        // joined to it start with the pause. Appended separately, they would line up with the fade
        // alone and begin 0.25 seconds late.
        auto fade = Tweens::CreateSequence();
        fade.AppendInterval(0.25f);
        fade.Append(AlphaTo(*group, 0.0f, 0.25f));
        sequence.Append(fade);
        Platform::ObjectRef<Platform::CanvasGroup> content(group);
        // Read when the sequence is built, in world space: a label at height 200 ends at 250.
        // Moving it vertically before playback has no lasting effect.
        const float startY = group->GetTransform().Position().y;
        auto rise = Tweens::Virtual<float>(startY, startY + 50.0f, 0.5f, [content](float y) {
            if (auto* held = content.Get()) {
                // Only the height is replaced; the position is read again at each step so that
                // sideways movement from elsewhere survives.
                auto position = held->GetTransform().Position();
                position.y = y;
                held->GetTransform().SetPosition(position);
            }
        });
        rise.SetEase(Ease::OutSine);
        sequence.Join(rise);
        auto grow = LocalScaleTo(group->GetTransform(), Uniform(2.0f), 0.5f);
        grow.SetEase(Ease::OutSine);
        sequence.Join(grow);
    }
    sequence.AppendCallback([self] {
        if (auto* label = self.Get()) Platform::Object::Destroy(&label->GetGameObject());
    });
    sequence.SetUpdate(true).SetId(this);
    return sequence;
}

// Returns an empty tween and changes nothing, as ShowVFX fades and removes the label by itself.
Tween RedecorUIObjectButtonVFX::HideVFX(float) { return {}; }

void RedecorUIObjectButtonVFX::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_contentGroup);
    remap.Remap(_priceAmount);
}

// Also stops a sequence cut short by the label being destroyed early, for example together with
// its parent.
void RedecorUIObjectButtonVFX::OnDestroy() { Tweens::Kill(this); }

// ---- toggle

void RedecorObjectCatalogButton::Awake() {
    // Each click flips the state, so two clicks lead back to where the toggle began.
    if (auto* button = _button.Get()) _click.value = button->OnClick().Subscribe([this] { SwitchState(); });
}

void RedecorObjectCatalogButton::OnDestroy() {
    _click.value.Reset();
    Tweens::Kill(this);
}

void RedecorObjectCatalogButton::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_outline);
    remap.Remap(_background);
    remap.Remap(_label);
}

// Clears the flag together with the look; otherwise the next click would switch off a toggle that
// already looks off.
void RedecorObjectCatalogButton::Reset() {
    _isActive = false;
    DeactivateImmediate();
}

void RedecorObjectCatalogButton::SetColors(bool active) {
    if (auto* g = _outline.Get()) g->SetColor(active ? _activeOutlineColor : _inactiveOutlineColor);
    if (auto* g = _background.Get()) g->SetColor(active ? _activeBackgroundColor : _inactiveBackgroundColor);
    if (auto* g = _label.Get()) g->SetColor(active ? _activeLabelColor : _inactiveLabelColor);
}

// Sets the colours only and leaves _isActive alone, so a caller that uses it directly does not
// change what the next click does. Running tweens are stopped first because they would paint over
// the new colours.
void RedecorObjectCatalogButton::ActivateImmediate() {
    Tweens::Kill(this);
    SetColors(true);
}

void RedecorObjectCatalogButton::DeactivateImmediate() {
    Tweens::Kill(this);
    SetColors(false);
}

// Pulses the toggle while its colours move to the target state. Both start from the current
// values, so a quick second click turns the colours back without a jump, and a pulse cut short
// still ends at scale 1.
void RedecorObjectCatalogButton::AnimateTo(bool active) {
    Tweens::Kill(this);
    auto sequence = Tweens::CreateSequence();
    // The two halves of the pulse are nested so that the colour tweens joined below start with its
    // growth and not with its return.
    auto pulse = Tweens::CreateSequence();
    auto grow = LocalScaleTo(GetTransform(), Uniform(PulseScale), PulseHalfDuration);
    grow.SetEase(Ease::OutSine);
    pulse.Append(grow);
    auto back = LocalScaleTo(GetTransform(), Uniform(1.0f), PulseHalfDuration);
    back.SetEase(Ease::InSine);
    pulse.Append(back);
    sequence.Append(pulse);
    if (auto* g = _outline.Get()) sequence.Join(ColorTo(*g, active ? _activeOutlineColor : _inactiveOutlineColor, ColorDuration));
    if (auto* g = _background.Get()) sequence.Join(ColorTo(*g, active ? _activeBackgroundColor : _inactiveBackgroundColor, ColorDuration));
    if (auto* g = _label.Get()) sequence.Join(ColorTo(*g, active ? _activeLabelColor : _inactiveLabelColor, ColorDuration));
    sequence.SetUpdate(true).SetId(this);
}

// These two animate the look without touching _isActive; SwitchState sets the flag before calling
// them.
void RedecorObjectCatalogButton::Activate() { AnimateTo(true); }
void RedecorObjectCatalogButton::Deactivate() { AnimateTo(false); }

void RedecorObjectCatalogButton::SwitchState() {
    if (_isActive) {
        _isActive = false;
        Deactivate();
    } else {
        _isActive = true;
        Activate();
    }
}

}  // namespace Game
