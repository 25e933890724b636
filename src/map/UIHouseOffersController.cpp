/*
 * Shows a column of buttons for the houses on sale, one for each offer that is waiting for a buyer
 * or ready to be answered. The list builds buttons for the offers that exist when it starts, then
 * follows the offers controller's events to add, refresh or collapse them. A button keeps the
 * house id and looks the offer record up again when it needs it, so the time text, the height and
 * the tap follow the current state. Its animations carry the button as their id, which lets one
 * call stop them together. The last part builds the list and its inactive button template in code,
 * with sizes that match the heights the animations use.
 */
#include "map/UIHouseOffersController.h"

#include <utility>

#include "app/TaskExtensions.h"
#include "economy/CharactersLibrary.h"
#include "economy/EntityViews.h"
#include "economy/FeedbacksLibrary.h"
#include "map/HouseOfferCountdown.h"
#include "map/HouseOffersController.h"
#include "map/HousesViewLibrary.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameSaveData.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Sequence;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

/// The scale of a part to `scale` in 0.2 s with `ease`; an inert tween without the part.
Tween ScaleTo(const Platform::ObjectRef<Platform::GameObject>& part, float scale, Ease ease, float delay = 0.0f) {
    // A missing part still gets a tween with the same duration and delay, so a sequence built from
    // it keeps its timing and the steps after it need no special case.
    auto* object = part.Get();
    if (!object) return Tweens::Virtual<float>(0.0f, 0.0f, UIHouseOfferButton::AnimationDuration, [](float) {}).SetDelay(delay);
    auto tween = Wendax::UI::UITweens::LocalScaleTo(object->GetTransform(), {scale, scale, scale}, UIHouseOfferButton::AnimationDuration);
    tween.SetEase(ease).SetDelay(delay);
    return tween;
}

Tween PreferredSizeTo(const Platform::ObjectRef<Platform::LayoutElement>& element, Platform::Vector2 size) {
    // The handle is copied because the lambdas outlive this call and the reference passed in. Both
    // resolve it on use: once the element is gone the getter reports the target size and the
    // setter does nothing, so a running tween never touches a destroyed element.
    Platform::ObjectRef<Platform::LayoutElement> handle = element;
    return Tweens::To<Platform::Vector2>(
        [handle, size] {
            auto* e = handle.Get();
            return e ? Platform::Vector2(e->PreferredWidth, e->PreferredHeight) : size;
        },
        [handle](Platform::Vector2 value) {
            if (auto* e = handle.Get()) {
                e->PreferredWidth = value.x;
                e->PreferredHeight = value.y;
            }
        },
        size, UIHouseOfferButton::AnimationDuration);
}

void SetScale(const Platform::ObjectRef<Platform::GameObject>& part, float scale) {
    if (auto* object = part.Get()) object->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace

// The button.

UIHouseOfferButton::UIHouseOfferButton(const UIHouseOfferButton& other)
    : Component(other),
      _button(other._button),
      _icon(other._icon),
      _layoutElement(other._layoutElement),
      _content(other._content),
      _remainingTime(other._remainingTime),
      _offerOwnerContainer(other._offerOwnerContainer),
      _avatarRoot(other._avatarRoot),
      _avatar(other._avatar),
      _messageRoot(other._messageRoot),
      _offerIsNewNotification(other._offerIsNewNotification),
      _offset(other._offset),
      _waitingOfferHeight(other._waitingOfferHeight),
      _offerIsReadyHeight(other._offerIsReadyHeight) {}

// A copied button starts with handles to the template's own parts, and the remap points them at
// the copy's parts. A new part handle has to be added both here and in the copy constructor, or
// copies would lose it or go on driving the template. The house id, subscription, countdown and
// tweens are left out of the copy constructor, so a copy starts without them.
void UIHouseOfferButton::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_icon);
    remap.Remap(_layoutElement);
    remap.Remap(_content);
    remap.Remap(_remainingTime);
    remap.Remap(_offerOwnerContainer);
    remap.Remap(_avatarRoot);
    remap.Remap(_avatar);
    remap.Remap(_messageRoot);
    remap.Remap(_offerIsNewNotification);
}

void UIHouseOfferButton::Awake() {
    if (auto* button = _button.Get()) {
        // The click holds a handle and not a bare pointer, so a press that arrives after the
        // button is destroyed does nothing.
        Platform::ObjectRef<UIHouseOfferButton> self(this);
        _click = button->OnClick().Subscribe([self] {
            if (auto* me = self.Get()) me->ShowOfferPopup();
        });
    }
}

void UIHouseOfferButton::OnDestroy() {
    // The tweens and the countdown both run outside this object, so they are stopped here.
    // Cancelling the token also ends a countdown that is in the middle of its delay, without
    // waiting for the next tick.
    Tweens::Kill(this);
    _countdown.Cancel();
    _click.Reset();
}

// Null when there is no offers controller or it holds no record for this house. Callers check for
// that, and the pointer is used at once and not stored.
const HouseOfferData* UIHouseOfferButton::Record() const {
    auto* offers = HouseOffersController::Current();
    return offers ? offers->GetHouseOfferData(_houseId) : nullptr;
}

HouseOfferState UIHouseOfferButton::State() const {
    const auto* record = Record();
    // Without a record the button counts as waiting, so it gets the lower height and no buyer.
    return record ? record->State : HouseOfferState::WaitingOffer;
}

void UIHouseOfferButton::Initialize(const HouseOfferData& houseOfferData) {
    UpdateOfferIcon(houseOfferData);
    UpdateOfferValues(houseOfferData);
    // A second call refreshes the picture and the values but leaves the running countdown alone;
    // otherwise two loops would write the same text.
    if (_countdownRunning) return;
    _countdownRunning = true;
    auto task = RunCountdown(Platform::ObjectRef<UIHouseOfferButton>(this), _countdown.Token());
    (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(task);
}

// Static, with the handle passed by value, because the button may be destroyed while the coroutine
// is suspended. The handle is resolved again on each pass. The remaining time is also read afresh,
// so a changed offer time shows at the next tick, and the wait is chosen from what is left.
// Reaching zero does not end the loop.
Platform::Task<void> UIHouseOfferButton::RunCountdown(Platform::ObjectRef<UIHouseOfferButton> self, Platform::CancellationToken token) {
    for (;;) {
        auto* button = self.Get();
        if (!button) co_return;
        const auto remaining = button->GetRemainingTime();
        button->UpdateRemainingTimeValue(remaining);
        const double interval = GetUpdateInterval(remaining);
        try {
            // Cancellation is the normal end of the loop, so it is caught here and does not reach
            // the exception logger attached in Initialize.
            co_await Platform::DelaySeconds(interval, token);
        } catch (const Platform::OperationCanceledException&) {
            co_return;  // the button is gone
        }
    }
}

void UIHouseOfferButton::UpdateOfferIcon(const HouseOfferData& houseOfferData) {
    auto* icon = _icon.Get();
    if (!icon) return;
    const auto* library = HousesViewLibrary::Instance();
    const auto* descriptor = library ? library->FindDescriptor(houseOfferData.HouseId) : nullptr;
    const auto* save = GameSaveData::Instance();
    const auto* house = save ? save->GetHouseData(houseOfferData.HouseId) : nullptr;
    const auto variant = house ? house->OutfitVariant : 0;
    // Outfits count from 1 and the icons from 0: with three icons, outfit 3 takes index 2, while 0
    // and 4 are out of range. A house missing from the save gives 0 and so lands here too. The
    // picture is then cleared, so that no earlier one stays, and the warning is written when the
    // library itself is there.
    if (!descriptor || variant < 1 || static_cast<std::size_t>(variant) > descriptor->skinIcons.size()) {
        icon->SetSprite(nullptr);
        if (library)
            Platform::Console::LogWarning("House offers: no picture of '" + houseOfferData.HouseId + "' for outfit " +
                                          std::to_string(variant) + ".");
        return;
    }
    icon->SetSprite(NamedSprite(descriptor->skinIcons[static_cast<std::size_t>(variant - 1)]));
}

void UIHouseOfferButton::UpdateOfferValues(const HouseOfferData& houseOfferData) {
    // The id must be set first, since the remaining time on the next line is found through it. On
    // a fresh button the lookup would otherwise search for an empty id.
    _houseId = houseOfferData.HouseId;
    UpdateRemainingTimeValue(GetRemainingTime());
    const bool offerReady = houseOfferData.State == HouseOfferState::OfferIsReady;
    if (auto* container = _offerOwnerContainer.Get()) container->SetActive(offerReady);
    // A waiting offer has no buyer to draw. The avatar keeps its old sprite, but its container has
    // just been switched off, so it is not seen.
    if (!offerReady) return;
    auto* avatar = _avatar.Get();
    if (!avatar) return;
    const auto* library = CharactersLibrary::Instance();
    const auto* descriptor = library ? library->FindDescriptor(houseOfferData.OfferOwner) : nullptr;
    if (library && !descriptor)
        Platform::Console::LogWarning("House offers: no avatar of character " +
                                      std::to_string(static_cast<std::int32_t>(houseOfferData.OfferOwner)) + ".");
    // An unknown character clears the avatar, so the face of a previous buyer does not stay on the
    // new offer.
    avatar->SetSprite(descriptor ? NamedSprite(descriptor->avatar) : nullptr);
}

Platform::TimeSpan UIHouseOfferButton::GetRemainingTime() const {
    const auto* record = Record();
    return record ? HouseOfferCountdown::RemainingTime(record->OfferTime) : Platform::TimeSpan::Zero();
}

void UIHouseOfferButton::UpdateRemainingTimeValue(Platform::TimeSpan remainingTime) {
    if (auto* text = _remainingTime.Get()) text->SetText(HouseOfferCountdown::Text(remainingTime));
}

double UIHouseOfferButton::GetUpdateInterval(Platform::TimeSpan remainingTime) {
    return HouseOfferCountdown::UpdateInterval(remainingTime);
}

Platform::Vector2 UIHouseOfferButton::GetLayoutSize() const {
    const auto* element = _layoutElement.Get();
    const float width = element ? element->PreferredWidth : 0.0f;
    // Every state other than waiting uses the taller height. With the template's values a waiting
    // button takes 150 + 12 = 162 and a ready one 210 + 12 = 222, while the width stays at the
    // element's 160.
    const float height = State() == HouseOfferState::WaitingOffer ? _waitingOfferHeight : _offerIsReadyHeight;
    return {width, height + _offset};
}

void UIHouseOfferButton::SetIsNew(bool isNew) {
    // Stops the previous badge tween alone, so two quick changes do not pull the scale both ways
    // while the button's other animations go on.
    _notificationBadgeTween.Kill();
    _notificationBadgeTween = ScaleTo(_offerIsNewNotification, isNew ? 1.0f : 0.0f, isNew ? Ease::OutBack : Ease::InBack);
    _notificationBadgeTween.SetUpdate(true).SetId(this);
}

void UIHouseOfferButton::Show() {
    // Opens the space in the column first, then grows the content into it. For a ready offer the
    // avatar, message and badge follow with longer delays of 0.1, 0.2 and 0.3 s. It relies on
    // HideImmediate having set the starting pose; parts already at full scale would show no
    // growth.
    Tweens::Kill(this);
    const auto* record = Record();
    auto sequence = Tweens::CreateSequence();
    sequence.Append(PreferredSizeTo(_layoutElement, GetLayoutSize()));
    sequence.Append(ScaleTo(_content, 1.0f, Ease::OutBack));
    if (record && record->State == HouseOfferState::OfferIsReady) {
        sequence.Join(ScaleTo(_avatarRoot, 1.0f, Ease::OutBack, 0.1f));
        sequence.Join(ScaleTo(_messageRoot, 1.0f, Ease::OutBack, 0.2f));
        if (record->IsNew) sequence.Join(ScaleTo(_offerIsNewNotification, 1.0f, Ease::OutBack, 0.3f));
    }
    sequence.SetUpdate(true).SetId(this);
}

void UIHouseOfferButton::Hide(std::function<void()> callback) {
    Tweens::Kill(this);
    const auto* element = _layoutElement.Get();
    auto sequence = Tweens::CreateSequence();
    // The width is passed back unchanged, so just the height collapses and the buttons below slide
    // up. The content shrinks at the same time, and the callback comes after both.
    sequence.Append(PreferredSizeTo(_layoutElement, {element ? element->PreferredWidth : 0.0f, 0.0f}));
    sequence.Join(ScaleTo(_content, 0.0f, Ease::InBack));
    if (callback) sequence.AppendCallback(std::move(callback));
    sequence.SetUpdate(true).SetId(this);
}

void UIHouseOfferButton::HideImmediate() {
    Tweens::Kill(this);
    // Zero height takes the button's space out of the column, and zero scale hides the parts,
    // which is where Show starts from.
    if (auto* element = _layoutElement.Get()) element->PreferredHeight = 0.0f;
    for (const auto* part : {&_content, &_avatarRoot, &_messageRoot, &_offerIsNewNotification}) SetScale(*part, 0.0f);
}

void UIHouseOfferButton::UpdateOffer(const HouseOfferData& houseOfferData) {
    // Kills the previous update's sequence by its own handle, so a second update does not run
    // against the first.
    _offerTween.Kill();
    const std::string houseId = houseOfferData.HouseId;
    auto sequence = Tweens::CreateSequence();
    sequence.Append(ScaleTo(_avatarRoot, 0.0f, Ease::InBack));
    sequence.Join(PreferredSizeTo(_layoutElement, GetLayoutSize()));
    sequence.Join(ScaleTo(_messageRoot, 0.0f, Ease::InBack));
    sequence.Join(ScaleTo(_offerIsNewNotification, 0.0f, Ease::InBack));
    Platform::ObjectRef<UIHouseOfferButton> self(this);
    // Runs between shrinking and growing, when the avatar and message are at scale zero, so the
    // change of buyer is not seen. This step also switches the owner container on when a waiting
    // offer becomes ready. The record is looked up again here, because the offer may have changed
    // or gone during the animation.
    sequence.AppendCallback([self] {
        auto* me = self.Get();
        if (const auto* record = me ? me->Record() : nullptr) me->UpdateOfferValues(*record);
    });
    sequence.Append(ScaleTo(_avatarRoot, 1.0f, Ease::OutBack));
    sequence.Join(ScaleTo(_messageRoot, 1.0f, Ease::OutBack, 0.1f));
    // Whether the offer is new is read when the update starts. The message feedback plays at once,
    // while the badge waits for the parts to grow back.
    if (houseOfferData.IsNew) {
        if (auto* feedbacks = FeedbacksLibrary::Instance())
            if (auto* message = feedbacks->PhoneMessage()) message->Play(nullptr, true);
        sequence.Join(ScaleTo(_offerIsNewNotification, 1.0f, Ease::OutBack, 0.2f));
    }
    sequence.SetUpdate(true).SetId(this);
    _offerTween = sequence;
}

void UIHouseOfferButton::ShowOfferPopup() {
    auto* offers = HouseOffersController::Current();
    const auto* record = offers ? offers->GetHouseOfferData(_houseId) : nullptr;
    if (!record) return;
    // The state at the moment of the tap decides the screen. A house not yet on sale, or one whose
    // offer is accepted, opens nothing, which covers a tap on a button that is still collapsing. A
    // state outside the four throws, so a new one has to be handled here.
    switch (record->State) {
        case HouseOfferState::WaitingOffer:
            offers->OpenHouseOnSaleWaitingOfferScreen(_houseId, {});
            return;
        case HouseOfferState::OfferIsReady:
            offers->OpenHouseOnSaleOfferScreen(_houseId, HouseOffersController::HudButtonSource);
            return;
        case HouseOfferState::ReadyToPutOn:
        case HouseOfferState::OfferAccepted:
            return;
        default:
            throw Platform::ArgumentOutOfRangeException("State");
    }
}

// The list.

void UIHouseOffersController::DeferredStart() {
    auto* offers = HouseOffersController::Current();
    // With the auction disabled nothing is subscribed either, so the list stays empty even if the
    // auction is enabled later, unless this runs again.
    if (!offers || !offers->IsAuctionEnabled()) return;
    for (const auto& offer : offers->GetHouseOffers())
        if (offer.State == HouseOfferState::WaitingOffer || offer.State == HouseOfferState::OfferIsReady) CreateOfferButton(offer);
    Platform::ObjectRef<UIHouseOffersController> self(this);
    // Wraps a handler so that it runs with the list resolved from its handle. Once the list is
    // destroyed, an event that still arrives is dropped.
    auto on = [self](auto handle) {
        return [self, handle](HouseOfferData& offer) {
            if (auto* me = self.Get()) handle(*me, offer);
        };
    };
    _subscriptions.push_back(offers->HousePutUpOnAuction().Subscribe(
        on([](UIHouseOffersController& me, HouseOfferData& offer) { me.CreateOfferButton(offer); })));
    _subscriptions.push_back(offers->HouseOfferReady().Subscribe(on([](UIHouseOffersController& me, HouseOfferData& offer) {
        if (auto* button = me.FindButton(offer.HouseId)) button->UpdateOffer(offer);
    })));
    _subscriptions.push_back(offers->HouseOfferAccepted().Subscribe(on([](UIHouseOffersController& me, HouseOfferData& offer) {
        auto* button = me.FindButton(offer.HouseId);
        if (!button) return;
        Platform::ObjectRef<UIHouseOffersController> list(&me);
        Platform::ObjectRef<UIHouseOfferButton> hidden(button);
        // The button leaves the list after its collapse ends, so until then FindButton still
        // returns it. Both captures are handles because either object may be destroyed during the
        // animation.
        button->Hide([list, hidden] {
            // It stays in the scene, collapsed.
            if (auto* owner = list.Get()) std::erase(owner->_offerButtons, hidden);
        });
    })));
    _subscriptions.push_back(offers->HouseOfferNewStateChanged().Subscribe(on([](UIHouseOffersController& me, HouseOfferData& offer) {
        auto* button = me.FindButton(offer.HouseId);
        // Handles just the clearing of the mark; the badge is brought in by Show and UpdateOffer.
        if (button && !offer.IsNew) button->SetIsNew(false);
    })));
}

UIHouseOfferButton* UIHouseOffersController::CreateOfferButton(const HouseOfferData& houseOfferData) {
    auto* templateButton = _houseOfferButtonTemplate.Get();
    if (!templateButton) {
        Platform::Console::LogError("House offers: the list has no button template.");
        return nullptr;
    }
    auto* root = _houseOfferButtonsRoot.Get();
    // Without a buttons root the copy goes under the list itself.
    auto& button = Platform::Object::Instantiate(*templateButton, root ? &root->GetTransform() : &GetTransform());
    button.GetGameObject().SetName("HouseOffer_" + houseOfferData.HouseId);
    button.GetGameObject().SetActive(true);
    // The order matters: Initialize stores the house id that Show needs to find the record, and
    // HideImmediate collapses the copy so that Show has something to open. Skipping Initialize
    // would make a ready offer open as a waiting one.
    button.Initialize(houseOfferData);
    button.HideImmediate();
    button.Show();
    _offerButtons.emplace_back(&button);
    return &button;
}

UIHouseOfferButton* UIHouseOffersController::FindButton(const std::string& houseId) const {
    // Handles whose button was destroyed resolve to null and are passed over, so the list needs no
    // cleaning when the scene goes.
    for (const auto& handle : _offerButtons)
        if (auto* button = handle.Get(); button && button->HouseOfferId() == houseId) return button;
    return nullptr;
}

}  // namespace Game

namespace Game::UIHouseOffersTemplate {

namespace {

Platform::GameObject& Part(Platform::GameObject& parent, const char* name) {
    auto& object = parent.CreateChild(name);
    // Added at once because TopPart, Stretch and Build use the part's rect without checking for
    // null.
    object.AddComponent<Platform::RectTransform>();
    return object;
}

/// A part held to its parent's top edge: `top` below it, `size` big, centred across.
Platform::GameObject& TopPart(Platform::GameObject& parent, const char* name, float top, Platform::Vector2 size) {
    auto& object = Part(parent, name);
    auto& rect = *object.GetComponent<Platform::RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    // The pivot and both anchors sit on the top edge, so a positive `top` moves the part down. The
    // time plate at 104 with height 40 covers 104 to 144, just under the 100 high icon.
    rect.SetAnchoredPosition({0, -top});
    rect.SetSizeDelta(size);
    return object;
}

void Stretch(Platform::GameObject& object) {
    auto& rect = *object.GetComponent<Platform::RectTransform>();
    // Anchors on opposite corners with no size difference make the part follow its parent's size,
    // whatever that becomes.
    rect.SetAnchors(Platform::Vector2::zero, Platform::Vector2::one);
    rect.SetSizeDelta(Platform::Vector2::zero);
}

}  // namespace

UIHouseOffersController& Build(Platform::GameObject& parent) {
    auto& list = Part(parent, "HouseOffers");
    auto& controller = list.AddComponent<UIHouseOffersController>();
    // The buttons stacked from the list's top, each as high as its state makes it.
    auto& root = Part(list, "Buttons");
    Stretch(root);
    auto& column = root.AddComponent<Platform::VerticalLayoutGroup>();
    // The column sizes the buttons from their preferred sizes, which is what makes the height
    // tweens move the buttons below. Forced expansion stays off, or spare room would be shared out
    // among them and a collapsed button could still take space.
    column.ChildControlWidth = column.ChildControlHeight = true;
    column.ChildForceExpandWidth = column.ChildForceExpandHeight = false;
    controller._houseOfferButtonsRoot = root.GetComponent<Platform::RectTransform>();

    auto& templateObject = Part(list, "HouseOfferButton");
    // The template stays inactive so that it is neither shown nor laid out; CreateOfferButton
    // activates the copies.
    templateObject.SetActive(false);
    auto& button = templateObject.AddComponent<UIHouseOfferButton>();
    button._button = &templateObject.AddComponent<Wendax::UI::WenButton>();
    auto& element = templateObject.AddComponent<Platform::LayoutElement>();
    element.PreferredWidth = 160.0f;
    button._layoutElement = &element;
    // The house's picture, the time to the next buyer on a plate of one line below it, and the
    // buyer's avatar and message below that once an offer is made.
    auto& content = Part(templateObject, "Content");
    Stretch(content);
    button._content = &content;
    auto& icon = TopPart(content, "Icon", 0, {120, 100});
    button._icon = &icon.AddComponent<Platform::Image>();
    button._icon->SetPreserveAspect(true);
    auto& plate = TopPart(content, "TimePlate", 104, {160, 40});
    auto& back = plate.AddComponent<Platform::Image>();
    back.SetSprite(std::make_shared<const Platform::Sprite>("progress_back"));
    // The plate, the time text and the avatar do not take touches, so a press on them reaches the
    // button behind.
    back.SetRaycastTarget(false);
    auto& time = Part(plate, "RemainingTime");
    Stretch(time);
    // Must follow Stretch, which resets the size difference. On the 160 by 40 plate it leaves 148
    // by 36 for the text.
    time.GetComponent<Platform::RectTransform>()->SetSizeDelta({-12, -4});
    button._remainingTime = &time.AddComponent<Platform::Text>();
    button._remainingTime->SetColor(Wendax::UI::UiColours::OnDark);
    button._remainingTime->SetRaycastTarget(false);
    auto& owner = TopPart(content, "OfferOwner", 150, {160, 60});
    button._offerOwnerContainer = &owner;
    auto& avatarRoot = Part(owner, "Avatar");
    auto& avatarRect = *avatarRoot.GetComponent<Platform::RectTransform>();
    avatarRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    avatarRect.SetAnchoredPosition({30, 0});
    avatarRect.SetSizeDelta({56, 56});
    button._avatarRoot = &avatarRoot;
    auto& picture = Part(avatarRoot, "Picture");
    Stretch(picture);
    button._avatar = &picture.AddComponent<Platform::Image>();
    button._avatar->SetRaycastTarget(false);
    auto& message = Part(owner, "Message");
    auto& messageRect = *message.GetComponent<Platform::RectTransform>();
    messageRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    messageRect.SetAnchoredPosition({-48, 0});
    messageRect.SetSizeDelta({90, 50});
    button._messageRoot = &message;
    // The badge sits inside the owner container, so it cannot be seen while the offer is waiting,
    // whatever its scale.
    auto& badge = Part(owner, "NewBadge");
    auto& badgeRect = *badge.GetComponent<Platform::RectTransform>();
    badgeRect.SetAnchors({1, 1}, {1, 1});
    badgeRect.SetSizeDelta({40, 40});
    button._offerIsNewNotification = &badge;
    // These heights follow the layout above: the owner block starts at 150, where a waiting
    // button's content ends, and is 60 high, which gives 210 for a ready one. The offset is added
    // to both as a gap below the button, and it closes with the button. Moving or resizing a part
    // means changing these too.
    button._offset = 12.0f;
    button._waitingOfferHeight = 150.0f;
    button._offerIsReadyHeight = 210.0f;
    controller._houseOfferButtonTemplate = &button;
    return controller;
}

}  // namespace Game::UIHouseOffersTemplate
