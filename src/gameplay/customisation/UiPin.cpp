/*
 * Places pins on the canvas, passes on their clicks and animates them in and out. LateUpdate runs
 * FollowRoom, which turns the linked position plus offset into an anchored position and a
 * zoom-dependent scale on the pin's own transform. Pops, bounces and shrinks scale the child named
 * Container instead, so following and animating do not overwrite each other. Container tweens
 * carry its transform as id and are killed by that id before a new pop or a hide; the room pin's
 * longer effects carry the pin itself. Hiding clears _canClickPin and showing sets it again.
 */
#include "gameplay/customisation/UiPin.h"

#include <algorithm>

#include "app/AppHost.h"
#include "economy/Utils.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "platform/core/Console.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Shadow.h"
#include "services/ads/AdsService.h"
#include "ui/kit/TweenPresets.h"
#include "ui/kit/UITweens.h"
#include "ui/kit/WenButton.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;
using Wendax::UI::UITweens::Uniform;

// Tween lengths in seconds. HideTime also times the completed icon's landing in UiPin::ShowPin.
constexpr float ShowTime = 0.4f;
constexpr float HideTime = 0.2f;
constexpr float CompletedPopTime = 0.5f;
constexpr float BounceValue = 0.03f;
constexpr float BounceStep = 0.18f;

void SetActive(Platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The component overload switches the whole object the component sits on. For a GameObject pointer
// the plain function above wins, since a non-template is preferred on an equal match.
template <class T>
void SetActive(T* part, bool active) {
    if (part) part->GetGameObject().SetActive(active);
}

/// a = (o − 6) / 9 over the room camera's orthographic size o.
float ZoomShare(float orthographicSize) { return (orthographicSize - 6.0f) / 9.0f; }

}  // namespace

// The shared pin.

ScreenPin::ScreenPin(const ScreenPin& other)
    : Component(other),
      LinkToPos(other.LinkToPos),
      _canClickPin(other._canClickPin),
      _linkedTransform(other._linkedTransform),
      _tranformOffset(other._tranformOffset),
      _uiOffset(other._uiOffset) {}

// Looks the child up on each call and caches nothing; null when either the child or the component
// is missing, so callers test the result.
template <class T>
T* ScreenPin::Part(const char* name) const {
    auto* object = GetGameObject().Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The template's body is in this source file, so other files that use Part, also through the
// header's inline PriceText and Icon, link against these two instantiations. A further component
// type used elsewhere needs its own line here.
template Platform::Text* ScreenPin::Part<Platform::Text>(const char*) const;
template Platform::Image* ScreenPin::Part<Platform::Image>(const char*) const;

// Cached on first use. The copy constructor leaves _root out, so a cloned pin finds its own
// transform instead of moving the one it was copied from.
Platform::RectTransform* ScreenPin::Root() const {
    if (!_root.Get()) _root = GetComponent<Platform::RectTransform>();
    return _root.Get();
}

void ScreenPin::Awake() {
    if (auto* button = GetComponent<Wendax::UI::WenButton>()) {
        // The subscription has no end of its own, so it holds an ObjectRef and a click that comes
        // after the pin is gone does nothing.
        const Platform::ObjectRef<ScreenPin> self(*this);
        button->OnClick().SubscribeForever([self] {
            if (auto* pin = self.Get()) pin->HandleClick();
        });
    }
}

// Outside listeners of Clicked run before the pin kind's own OnClicked.
void ScreenPin::HandleClick() {
    if (!Enabled() || !_canClickPin) return;
    Clicked.Raise();
    OnClicked();
}

Platform::Transform* ScreenPin::Container() const {
    auto* container = GetGameObject().Find("Container");
    return container ? &container->GetTransform() : nullptr;
}

// With the pin at (5, 2, 0) and the link at (4, 0, 0) the offset is (1, 2, 0); once the link moves
// to (6, 0, 0), FollowRoom aims at (7, 2, 0).
void ScreenPin::LinkToTransform(Platform::Transform& link, Platform::Vector3 pinPosition) {
    GetTransform().SetPosition(pinPosition);
    _linkedTransform = &link.GetGameObject();
    _tranformOffset = pinPosition - link.Position();
}

void ScreenPin::FollowRoom() {
    auto* level = Level::Current();
    auto* roomCamera = level ? level->GetRoomCamera() : nullptr;
    auto* camera = roomCamera ? roomCamera->RealCamera() : nullptr;
    auto* canvas = GetComponentInParent<Platform::Canvas>(true);
    auto* root = Root();
    if (!camera || !canvas || !root) return;
    // Without a live link LinkToPos keeps its last value, so a pin can also be held at a fixed
    // world point by setting that field.
    if (auto* link = _linkedTransform.Get()) LinkToPos = link->GetTransform().Position() + _tranformOffset;
    const auto point = Utils::WorldSpaceToCanvasSpace(*camera, *canvas, LinkToPos);
    const Platform::Vector2 placed = Platform::Vector2{point.x, point.y} + _uiOffset;
    // The comparison is between squared lengths: UiPin's 0.1 ignores shifts up to about 0.32
    // canvas units, which keeps it from jittering, while the default of -1 lets even a zero shift
    // through. The scale below is set regardless.
    if ((placed - root->AnchoredPosition()).SqrMagnitude() > MoveThreshold()) root->SetAnchoredPosition(placed);
    GetTransform().SetLocalScale(Uniform(ScaleFor(camera->OrthographicSize())));
}

void PinTweens::PopInAndBounce(Platform::Transform& part, float delay, float duration, float startScale) {
    // The start scale is set at once, so the part already waits at it during the delay.
    part.SetLocalScale(Uniform(startScale));
    Wendax::UI::UITweens::LocalScaleTo(part, Uniform(1.0f), duration).SetEase(Ease::OutBack).SetDelay(delay).SetId(&part);
    const Platform::ObjectRef<Platform::GameObject> handle(part.GetGameObject());
    // The bounce starts only when the pop has ended, as both drive the same scale. Sharing the id
    // means that killing the part's tweens during the pop also cancels this pending call.
    Tweens::DelayedCall(delay + duration, [handle] {
        if (auto* object = handle.Get()) Wendax::UI::TweenPresets::DOBounceInfinite(object->GetTransform(), BounceValue, BounceStep);
    }).SetId(&part);
}

void PinTweens::ShrinkOut(Platform::Transform& part, std::function<void()> hidden) {
    // The endless bounce would otherwise go on writing the scale during the shrink.
    Tweens::Kill(&part);
    Wendax::UI::UITweens::LocalScaleTo(part, Uniform(0.0f), HideTime).SetEase(Ease::Linear).SetId(&part).OnComplete(std::move(hidden));
}

void ScreenPin::PopContainer(float delay, float duration, float startScale) {
    if (auto* container = Container()) PinTweens::PopInAndBounce(*container, delay, duration, startScale);
}

// Also the last step of HidePinWithAnimation, so both ways of hiding end in the same state.
void ScreenPin::HidePin() {
    _canClickPin = false;
    if (auto* container = Container()) Tweens::Kill(container);
    GetGameObject().SetActive(false);
}

void ScreenPin::HidePinWithAnimation() {
    // Cleared before the shrink starts, so clicks during the animation are already ignored.
    _canClickPin = false;
    auto* container = Container();
    if (!container) return HidePin();
    const Platform::ObjectRef<ScreenPin> self(*this);
    PinTweens::ShrinkOut(*container, [self] {
        if (auto* pin = self.Get()) pin->HidePin();
    });
}

// Covers the ids in use: the pin itself for room effects, its own transform, and the container for
// pops and bounces.
void ScreenPin::OnDestroy() {
    Tweens::Kill(this);
    Tweens::Kill(&GetTransform());
    if (auto* container = Container()) Tweens::Kill(container);
}

// UiPin.

float UiPin::PinScale(float orthographicSize) {
    // At size 10.5 the share is 0.5, giving 0.9 - 0.125 = 0.775. A negative share, below size 6,
    // stays at 0.9, and the min stops the shrinking at size 15.
    const float a = ZoomShare(orthographicSize);
    return a < 0 ? 0.9f : 0.9f - 0.25f * std::min(a, 1.0f);
}

void UiPin::Awake() {
    ScreenPin::Awake();
    // The price stays hidden until ShowPrice(true) is called.
    ShowPrice(false);
}

void UiPin::OnClicked() {
    // The ads service is asked for only while the app host exists; without either, the click
    // passes with no ad.
    if (auto* ads = Vornis::AppHost::Instance() ? Wendax::AdsService::Instance() : nullptr)
        ads->ShowInterstitial(ClickInterstitialPlacement, {});
}

void UiPin::SetCustomIcon(std::shared_ptr<const Platform::Sprite> sprite) {
    if (!sprite) return;
    if (auto* icon = Icon()) icon->SetSprite(std::move(sprite));
}

void UiPin::SetView(PinType type) {
    _currentType = type;
    auto* mainBg = Part<Platform::Image>("Container/MainBg");
    // This background is toggled through its Image component, the other parts through their
    // objects.
    if (mainBg) mainBg->SetEnabled(false);
    auto* blue = GetGameObject().Find("Container/BlueBg");
    auto* green = GetGameObject().Find("Container/GreenBg");
    auto* icon = GetGameObject().Find("Container/Icon");
    auto* completed = GetGameObject().Find("Container/CompletedIcon");
    // Everything is switched off first, so each case lists only what it shows and nothing stays on
    // from the previous type.
    for (auto* part : {blue, green, icon, completed, GetGameObject().Find("Container/UpdateIcon")}) SetActive(part, false);
    switch (type) {
        case PinType::Brush:
        case PinType::Custom:
            SetActive(blue, true);
            SetActive(icon, true);
            break;
        case PinType::Done:
            SetActive(green, true);
            SetActive(icon, true);
            SetActive(completed, true);
            break;
        case PinType::Skotch:
            if (mainBg) mainBg->SetEnabled(true);
            SetActive(icon, true);
            // The tape's sprite replaces whatever icon was set before, so a custom icon for this
            // type has to be set after SetView or ShowPin.
            if (auto* image = Icon())
                if (auto* tape = Part<Platform::Image>("Container/SkotchSprite")) image->SetSprite(tape->GetSprite());
            break;
        case PinType::None:
            break;
    }
}

void UiPin::ShowPin(PinType pinType, float delay) {
    // Read before SetView, which overwrites _currentType; the completion pop depends on the old
    // type.
    const PinType previous = _currentType;
    _canClickPin = true;
    SetView(pinType);
    auto* container = Container();
    // Also stops a shrink still running from HidePinWithAnimation, whose completion would
    // deactivate the pin just shown.
    if (container) Tweens::Kill(container);
    GetGameObject().SetActive(true);
    if (!container) return;
    // Showing Done again, or as the first type after None, takes the plain pop.
    const bool justCompleted =
        pinType == PinType::Done && (previous == PinType::Brush || previous == PinType::Skotch || previous == PinType::Custom);
    if (!justCompleted) {
        PopContainer(delay, ShowTime);
        return;
    }
    auto* completedObject = GetGameObject().Find("Container/CompletedIcon");
    // Kept at nothing while the container pops, so that the icon can land afterwards.
    if (completedObject) completedObject->GetTransform().SetLocalScale(Uniform(0.0f));
    const Platform::ObjectRef<Platform::GameObject> completed(completedObject);
    PopContainer(delay, CompletedPopTime, 2.0f);
    // With no delay the container shrinks from 2 to 1 until 0.5 s, then the icon does the same
    // until 0.7 s. The container's id lets hiding the pin cancel a landing that has not begun.
    Tweens::DelayedCall(delay + CompletedPopTime, [completed] {
        auto* icon = completed.Get();
        if (!icon) return;
        icon->GetTransform().SetLocalScale(Uniform(2.0f));
        Wendax::UI::UITweens::LocalScaleTo(icon->GetTransform(), Uniform(1.0f), HideTime).SetEase(Ease::OutBack);
    }).SetId(container);
}

void UiPin::SetNoItemsMarkVisible(bool visible) { SetActive(GetGameObject().Find("Container/NoItemsIcon"), visible); }

// Reads the mark's own flag, so the answer does not depend on whether the pin itself is active.
bool UiPin::IsNoItemsMarkVisible() const {
    auto* mark = GetGameObject().Find("Container/NoItemsIcon");
    return mark && mark->ActiveSelf();
}

void UiPin::SetPrice(const std::string& text) {
    if (auto* price = PriceText()) price->SetText(text);
}

void UiPin::ShowPrice(bool show) { SetActive(PriceText(), show); }

void UiPin::SetPriceColor(Platform::Color color) {
    auto* price = PriceText();
    if (!price) return;
    price->SetColor(color);
    // The outline is an opaque fifth of the text colour: yellow (1, 0.85, 0.2) gives (0.2, 0.17,
    // 0.04).
    if (auto* outline = price->GetComponent<Platform::Outline>())
        outline->SetEffectColor({color.r * 0.2f, color.g * 0.2f, color.b * 0.2f, 1.0f});
}

// UiRoomPin.

void UiRoomPin::SetActive(Platform::Component* part, bool active) {
    // Within the class this name hides the file's helpers, which is why calls for a GameObject are
    // written ::Game::SetActive.
    if (part) part->GetGameObject().SetActive(active);
}

void UiRoomPin::SetLockedState(bool isLocked, int unlockUserLevel) {
    ::Game::SetActive(GetGameObject().Find("NormalPinContent"), !isLocked);
    ::Game::SetActive(GetGameObject().Find("LockedPinContent"), isLocked);
    auto* lockText = Part<Platform::Text>("LockedPinContent/LockTxt");
    // Locked with level 0 shows the locked content without a text; locked with 5 shows "Lv 5".
    SetActive(lockText, isLocked && unlockUserLevel > 0);
    if (lockText && unlockUserLevel >= 1) lockText->SetText("Lv " + std::to_string(unlockUserLevel));
}

// The lock state is not stored in a field but read back from the scene; a pin without locked
// content counts as open.
bool UiRoomPin::IsLocked() const {
    auto* locked = GetGameObject().Find("LockedPinContent");
    return locked && locked->ActiveSelf();
}

void UiRoomPin::ShakeLockedState() {
    auto* locked = GetGameObject().Find("LockedPinContent");
    if (!locked) return;
    const Platform::ObjectRef<Platform::GameObject> handle(*locked);
    auto rotate = [handle](float from, float to, Ease ease) {
        return Tweens::Virtual<float>(from, to, 0.15f, [handle](float z) {
                   if (auto* object = handle.Get()) object->GetTransform().SetLocalEulerAngles({0, 0, z});
               })
            .SetEase(ease);
    };
    // Each leg starts at the angle where the last one ended, so there is no jump, and the final 0
    // leaves the content upright after 0.75 s.
    auto sequence = Tweens::CreateSequence();
    sequence.Append(rotate(0, 25, Ease::OutSine))
        .Append(rotate(25, -25, Ease::InOutSine))
        .Append(rotate(-25, 20, Ease::InOutSine))
        .Append(rotate(20, -15, Ease::InOutSine))
        .Append(rotate(-15, 0, Ease::InOutSine));
    sequence.SetUpdate(true).SetId(this);
}

void UiRoomPin::SetRoomIcon(std::shared_ptr<const Platform::Sprite> icon) {
    if (!icon) return;
    if (auto* image = Part<Platform::Image>("Container/Icon")) image->SetSprite(std::move(icon));
}

void UiRoomPin::SetProgress(float fraction) {
    if (auto* progress = Part<Platform::Image>("Container/Progress")) progress->SetFillAmount(fraction);
}

void UiRoomPin::SetDecorationScoreProgress(bool isDecorStarted, bool isRoomCompleted, bool isUserOffice) {
    auto* marker = Part<Platform::Image>("Container/NoDecorMarker");
    auto* completed = Part<Platform::Image>("Container/CompletedIcon");
    // Marker and completed icon exclude each other through isRoomCompleted, and the user's office
    // gets neither.
    SetActive(marker, isDecorStarted && !isRoomCompleted && !isUserOffice);
    SetActive(completed, isRoomCompleted && !isUserOffice);
    // A mark counts only if it exists, is active and has its Image enabled; otherwise the room
    // icon stays, so the pin is not left without a picture.
    auto shown = [](Platform::Image* image) { return image && image->GetGameObject().ActiveSelf() && image->Enabled(); };
    SetActive(Part<Platform::Image>("Container/Icon"), !shown(marker) && !shown(completed));
    if (auto* progress = Part<Platform::Image>("Container/Progress")) progress->SetColor(isRoomCompleted ? _completedColor : _progressColor);
}

void UiRoomPin::ShowPin(float delay) {
    _canClickPin = true;
    if (auto* container = Container()) Tweens::Kill(container);
    GetGameObject().SetActive(true);
    PopContainer(delay, ShowTime);
}

// Restarts the pop from scale 0, even in the middle of an earlier one.
void UiRoomPin::BounceFx() {
    if (auto* container = Container()) Tweens::Kill(container);
    PopContainer(0.0f, ShowTime);
}

void UiRoomPin::ShowCompletedFX(bool isUserOffice) {
    auto* completed = Part<Platform::Image>("Container/CompletedIcon");
    // Puts the pin back to its unfinished look, so the fill plays from empty even if the completed
    // icon was already showing.
    SetActive(completed, false);
    SetActive(Part<Platform::Image>("Container/Icon"), true);
    SetProgress(0.0f);
    const Platform::ObjectRef<UiRoomPin> self(*this);
    Tweens::Virtual<float>(0.0f, 1.0f, 1.0f, [self](float fill) {
        if (auto* pin = self.Get()) pin->SetProgress(fill);
    })
        .SetDelay(0.5f)
        .SetId(this)
        .OnComplete([self, isUserOffice] {
            auto* pin = self.Get();
            if (!pin) return;
            pin->BounceFx();
            SetActive(pin->Part<Platform::Image>("Container/CompletedIcon"), !isUserOffice);
            SetActive(pin->Part<Platform::Image>("Container/Icon"), isUserOffice);
        });
}

void UiRoomPin::ShowUnlockFX(float duration) {
    auto* locked = Part<Platform::Image>("LockedPinContent");
    if (!locked) return;
    auto& transform = locked->GetTransform();
    // The target is relative to the scale at the time of the call. Only the look is animated here;
    // SetLockedState switches the contents.
    Wendax::UI::UITweens::LocalScaleTo(transform, transform.LocalScale() * 3.0f, duration).SetEase(Ease::OutSine).SetId(this);
    Wendax::UI::UITweens::ColorTo(*locked, {0, 0, 0, 0}, duration).SetEase(Ease::OutSine).SetId(this);
}

void UiRoomPin::OnDestroy() {
    ScreenPin::OnDestroy();
    if (auto* root = Root()) Tweens::Kill(root);
}

// UiOfficePin.

float UiOfficePin::PinScale(float orthographicSize) {
    // At size 10.5 the share is 0.5 and the scale 1.5.
    const float a = ZoomShare(orthographicSize);
    return a < 0 ? 2.0f : 2.0f - std::min(a, 1.0f);
}

void UiOfficePin::ShowPin(float delay) {
    _canClickPin = true;
    GetGameObject().SetActive(true);
    BounceFx(delay);
}

void UiOfficePin::BounceFx(float delay) {
    if (auto* container = Container()) Tweens::Kill(container);
    PopContainer(delay, ShowTime);
}

// Unlike the base version, the vector is a distance from the link, not a world position: (0, 2, 0)
// keeps the pin two units above it. The new place takes effect at the next FollowRoom.
void UiOfficePin::LinkToTransform(Platform::Transform& link, Platform::Vector3 offset) {
    _linkedTransform = &link.GetGameObject();
    _tranformOffset = offset;
}

void UiOfficePin::SetIcon(std::shared_ptr<const Platform::Sprite> sprite) {
    if (auto* icon = Part<Platform::Image>("Container/Icon")) icon->SetSprite(std::move(sprite));
}

void UiOfficePin::SetNotificationVisible(bool value) { ::Game::SetActive(GetGameObject().Find("Container/Notification"), value); }

bool UiOfficePin::HasNotifications() const {
    auto* badge = GetGameObject().Find("Container/Notification");
    return badge && badge->ActiveSelf();
}

void UiOfficePin::CreateNotificationBadge(const std::string& badgeType) {
    auto* badge = GetGameObject().Find("Container/Notification");
    if (!badge) return;
    // An empty name is a normal request for no badge, so it is handled before the lookup and not
    // logged.
    if (badgeType.empty()) {
        badge->SetActive(false);
        return;
    }
    const auto kind = Platform::ComponentTypes::Find(badgeType);
    if (!kind) {
        Platform::Console::LogError("UiOfficePin: no notification badge kind '" + badgeType + "'.");
        badge->SetActive(false);
        return;
    }
    badge->SetActive(true);
    kind->AddTo(*badge);
}

}  // namespace Game
