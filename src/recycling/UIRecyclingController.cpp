/*
 * Builds the HUD's recycling button, shows or hides it, flies resources collected in the world to
 * it and opens the recycling screen when it is touched. Build makes the object tree and sets the
 * references; Start then subscribes to the click and to the recycling link and puts the button in
 * its first state without animation. Later changes go through UpdateButton, which asks ShouldShow.
 * A flight can bring in a hidden button, and the last one to land sends it out again if it should
 * not stay. Tutorial parts inside the screen are passed on to the current RecyclingScreen.
 */
#include "recycling/UIRecyclingController.h"

#include <tuple>
#include <utility>

#include "economy/EconomyLinks.h"
#include "economy/FlyingCurrencyFx.h"
#include "economy/Utils.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "game/GameHudTemplate.h"
#include "game/GameManager.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingLink.h"
#include "recycling/RecyclingScreen.h"
#include "recycling/UIRecyclingNotificationBadge.h"
#include "recycling/UIRecyclingNotificationController.h"
#include "screens/ContentParts.h"
#include "screens/NoInternetConnectionPopup.h"
#include "ui/kit/NotificationBadge.h"
#include "ui/kit/TweenPresets.h"

namespace Game {

namespace {

// The cast gives null both when there is no recycling and when it is of another type, so callers
// test one pointer for both cases.
RecyclingLink* Link() { return dynamic_cast<RecyclingLink*>(EconomyLinks::Recycling()); }

}  // namespace

UIRecyclingController& UIRecyclingController::Build(Platform::GameObject& hudRoot) {
    auto& root = GameHudTemplate::Child(hudRoot, "Recycling");
    auto& rootRect = *root.GetComponent<Platform::RectTransform>();
    // Anchors at opposite corners with no size difference make the root fill its parent, so the
    // holder's top right anchor below is the parent's corner.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(GameHudTemplate::SettingsButtonSortingOrder);
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    root.AddComponent<Platform::GraphicRaycaster>();
    // Under the settings button in the screen's top right corner; the button slides out to the
    // right when hidden.
    auto& holder = GameHudTemplate::Child(root, "RecyclingButtonRoot");
    auto& holderRect = *holder.GetComponent<Platform::RectTransform>();
    holderRect.SetAnchors({1, 1}, {1, 1});
    holderRect.SetAnchoredPosition({-100, -270});
    holderRect.SetSizeDelta({140, 140});
    auto& button = GameHudTemplate::Child(holder, "RecyclingButton");
    auto& buttonRect = *button.GetComponent<Platform::RectTransform>();
    buttonRect.SetSizeDelta({140, 140});
    button.AddComponent<Platform::Image>().SetSprite(ContentParts::SpriteNamed("map_button_RecyclingButton"));
    button.AddComponent<Wendax::UI::WenButton>();
    // The label is wider than the button near the screen's edge: it keeps LabelMargin from the edge.
    auto& label = GameHudTemplate::Child(button, "Label");
    ContentParts::Place(label, {-LabelMargin, -80}, {200, 50});
    ContentParts::LocalizedText(label, "recycling_button_key");
    // The badge in the button's top right corner: a view for tools waiting, one for slots to fill.
    auto& badgeObject = GameHudTemplate::Child(button, "NotificationBadge");
    ContentParts::Place(badgeObject, {52, 52}, {56, 56});
    badgeObject.AddComponent<UIRecyclingNotificationBadge>();
    // Both views lie at the same place on the badge and differ in their sprite and notification
    // type.
    for (const auto& [name, type, sprite] : {std::tuple{"Free", Wendax::UI::NotificationType::Free, "notification_badge_free"},
                                            std::tuple{"New", Wendax::UI::NotificationType::New, "notification_badge_new"}}) {
        auto& viewObject = GameHudTemplate::Child(badgeObject, name);
        ContentParts::Place(viewObject, {0, 0}, {56, 56});
        auto& image = viewObject.AddComponent<Platform::Image>();
        image.SetSprite(ContentParts::SpriteNamed(sprite));
        // The badge covers a corner of the button; without this its images could take the touches
        // meant for the button.
        image.SetRaycastTarget(false);
        viewObject.AddComponent<Wendax::UI::NotificationBadgeView>()._notificationType = type;
    }
    // The button bounces within its holder, which the flights aim at.
    root.AddComponent<UIRecyclingNotificationController>()._buttonRoot = &holderRect;
    auto& controller = root.AddComponent<UIRecyclingController>();
    // The holder stays where it is while the button slides inside it. Flights and the tutorial
    // hand aim at the holder, so they head for the button's resting place even while it is still
    // moving in.
    controller._recyclingButtonRoot = &holderRect;
    controller._recyclingButton = &buttonRect;
    return controller;
}

UIRecyclingController* UIRecyclingController::Instance() {
    auto* hud = GameHudManager::Instance();
    return hud ? dynamic_cast<UIRecyclingController*>(hud->UIRecyclingController()) : nullptr;
}

void UIRecyclingController::Start() {
    // The handlers hold an object reference instead of a bare this, so an event that arrives after
    // the controller is destroyed does nothing.
    Platform::ObjectRef<UIRecyclingController> self(this);
    if (auto* rect = _recyclingButton.Get())
        if (auto* button = rect->GetComponent<Wendax::UI::WenButton>())
            _subscriptions.push_back(button->OnClick().Subscribe([self] {
                if (self) self->OpenRecyclingScreen();
            }));
    if (auto* link = Link()) {
        _subscriptions.push_back(link->StateChanged().Subscribe([self](const std::string&, RecyclingObjectState) {
            if (self) self->UpdateButton(true);
        }));
        _subscriptions.push_back(link->ResourceAddedFromWorld().Subscribe([self](Currency currency, std::int32_t amount, Platform::Vector2 at) {
            if (self) self->OnResourceAddedFromWorld(currency, amount, at);
        }));
    }
    // Until this is set, SetRecyclingButtonVisible only records its flag; the update below then
    // applies whatever was recorded.
    _bound = true;
    UpdateButton(false);
}

void UIRecyclingController::OnDestroy() {
    // The slides use the controller as their id and the tutorial's delayed calls use the callback
    // member's address. That lets either group be killed without the other, so both have to be
    // killed here.
    Platform::Tweening::Tweens::Kill(this);
    Platform::Tweening::Tweens::Kill(&_recyclingTutorialCallback);
    _subscriptions.clear();
}

bool UIRecyclingController::ShouldShow() const {
    const auto* recycling = EconomyLinks::Recycling();
    return _isButtonVisible && recycling && recycling->IsRecyclingUnlocked();
}

void UIRecyclingController::SetRecyclingButtonVisible(bool visible, bool animated) {
    if (_isButtonVisible == visible) return;
    _isButtonVisible = visible;
    if (_bound) UpdateButton(animated);
}

void UIRecyclingController::UpdateButton(bool animated) {
    const bool show = ShouldShow();
    if (animated) show ? ShowAnimated() : HideAnimated();
    else show ? ShowImmediate() : HideImmediate();
}

// There is no early return when the button already counts as active, so this also sets the
// position and active flag for the first time. A slide still running is killed first, or it would
// go on moving the button.
void UIRecyclingController::ShowImmediate() {
    _isButtonActive = true;
    Platform::Tweening::Tweens::Kill(this);
    if (auto* button = _recyclingButton.Get()) {
        button->GetGameObject().SetActive(true);
        button->SetAnchoredPosition({0, 0});
    }
}

void UIRecyclingController::HideImmediate() {
    _isButtonActive = false;
    _flyingResourceCount = 0;
    // Marks the flights still in the air as belonging to an earlier showing. Say two are flying
    // under generation 3: the count drops to 0 and the generation becomes 4. Their landings still
    // carry 3 and are ignored, so they cannot use up the count of a new flight started under 4.
    ++_flightsGeneration;
    Platform::Tweening::Tweens::Kill(this);
    if (auto* button = _recyclingButton.Get()) {
        button->SetAnchoredPosition(HiddenButtonOffset);
        button->GetGameObject().SetActive(false);
    }
}

void UIRecyclingController::ShowAnimated() {
    // State changes can come many times while the button is shown; returning here keeps them from
    // restarting the slide.
    if (_isButtonActive) return;
    _isButtonActive = true;
    Platform::Tweening::Tweens::Kill(this);
    auto* button = _recyclingButton.Get();
    if (!button) return;
    button->GetGameObject().SetActive(true);
    Wendax::UI::RectTransformTweenExtensions::DOMoveAnchoredPosition(*button, {0, 0}, Duration)
        .SetEase(Platform::Tweening::Ease::OutSine)
        .SetUpdate(true)
        .SetId(this);
}

void UIRecyclingController::HideAnimated() {
    if (!_isButtonActive) return;
    // Cleared at the start of the slide, not its end, so a show requested halfway is not taken for
    // a repeat and can turn the button back.
    _isButtonActive = false;
    _flyingResourceCount = 0;
    ++_flightsGeneration;
    Platform::Tweening::Tweens::Kill(this);
    auto* button = _recyclingButton.Get();
    if (!button) return;
    Platform::ObjectRef<Platform::RectTransform> held(button);
    Wendax::UI::RectTransformTweenExtensions::DOMoveAnchoredPosition(*button, HiddenButtonOffset, Duration)
        .SetEase(Platform::Tweening::Ease::OutSine)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([held] {
            // Deactivated only once it is out of sight. A show in the meantime kills this slide by
            // its id, so the button that is coming back is not switched off.
            if (held) held->GetGameObject().SetActive(false);
        });
}

// Maps the screen point into this rectangle and from there to a world position, where the flight
// starts. If the point cannot be mapped, there is no flight and the button is left as it was.
void UIRecyclingController::OnResourceAddedFromWorld(Currency currency, std::int32_t amount, Platform::Vector2 screenPoint) {
    auto* own = GetComponent<Platform::RectTransform>();
    auto* target = _recyclingButtonRoot.Get();
    // The camera that draws the HUD (none for an overlay canvas).
    const auto* canvas = GetComponent<Platform::Canvas>();
    const auto* camera = canvas ? canvas->RootCanvas().WorldCamera() : GameManager::UiCamera();
    Platform::Vector2 local;
    if (!own || !target || !Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, screenPoint, camera, local))
        return;
    // Shown without asking ShouldShow, so that the flight has a visible target even when the
    // button is otherwise hidden.
    ShowAnimated();
    ++_flyingResourceCount;
    auto source = own->GetTransform().TransformPoint({local.x, local.y, 0});
    // Given the target's depth, so that the flight starts and ends at the same z.
    source.z = target->GetTransform().Position().z;
    auto options = RecyclingScreen::FlightOptions(currency, amount, &own->GetTransform(), source, target->GetTransform().Position());
    Platform::ObjectRef<UIRecyclingController> self(this);
    options.Callback = [self, generation = _flightsGeneration] {
        // A hide since the flight began already zeroed the count.
        if (!self || generation != self->_flightsGeneration || self->_flyingResourceCount <= 0) return;
        // With two flights in the air the first landing takes the count from 2 to 1 and the button
        // stays; the second takes it to 0 and hides the button, unless ShouldShow wants it there
        // anyway.
        if (--self->_flyingResourceCount == 0 && !self->ShouldShow()) self->HideAnimated();
    };
    FlyingCurrencyFx::Show(std::move(options));
}

void UIRecyclingController::OpenRecyclingScreen() {
    auto* link = Link();
    if (!link || !link->IsRecyclingAvailable()) {
        Platform::Console::Log("Recycling: recycling is not available now; the no-internet notice opens");
        NoInternetConnectionPopup::Open({}, {});
        return;
    }
    Platform::Console::Log("Recycling: the recycling button is touched");
    // Read before the exchange below empties the callback. A touch made for the tutorial opens the
    // screen not interactable; SetRecyclingScreenInteractable can change that later.
    const bool tutorial = static_cast<bool>(_recyclingTutorialCallback);
    // Taken out before it is called, so it runs for one touch only. It ends the highlight before
    // the screen is opened.
    if (auto callback = std::exchange(_recyclingTutorialCallback, nullptr)) callback();
    link->OpenRecyclingScreen(RecyclingScreenInput{.Interactable = !tutorial}, {});
}

void UIRecyclingController::ShowOpenRecyclingScreenTutorial(std::function<void()> callback) {
    auto* root = _recyclingButtonRoot.Get();
    if (!root) return;
    Platform::Console::Log("Recycling: the recycling button is highlighted");
    // A repeated request drops the earlier one's delayed shade and input switch; both calls below
    // carry this same id.
    Platform::Tweening::Tweens::Kill(&_recyclingTutorialCallback);
    const Platform::ObjectRef<Platform::GameObject> held(&root->GetGameObject());
    Platform::Tweening::Tweens::DelayedCall(TutorialDelay, [held] {
        auto* tutorials = GameFlowLinks::Tutorials();
        if (auto* object = held.Get(); object && tutorials) tutorials->ShowShadeOver(&object->GetTransform(), {});
    }, true).SetId(&_recyclingTutorialCallback);
    Utils::DelayedCall(TutorialDelay, [] { InputsHelper::SetInputsEnabled(InputType::UI, true); }, &_recyclingTutorialCallback);
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->ShowClickHandAtUiObject(&root->GetTransform(), {}, TutorialDelay);
    // The wrapper is stored even when the given callback is empty, so OpenRecyclingScreen still
    // sees a tutorial touch and still ends the highlight.
    _recyclingTutorialCallback = [done = std::move(callback)] {
        RecyclingScreen::EndHighlight(nullptr, false);
        if (done) done();
    };
}

// With a current screen the return ends the method, so the callback that was moved from is not
// used again. Without one, false is answered at once and the lesson is not left waiting; the two
// parts below do the same.
void UIRecyclingController::ShowLoadResourceTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> callback) {
    if (auto* screen = RecyclingScreen::Current()) return screen->ShowLoadResourceTutorial(objectIndex, slotIndex, std::move(callback));
    if (callback) callback(false);
}

void UIRecyclingController::ShowProcessingSkipTutorial(std::function<void(std::int32_t)> getSkipResources,
                                                       std::function<void(bool)> callback) {
    if (auto* screen = RecyclingScreen::Current()) return screen->ShowProcessingSkipTutorial(std::move(getSkipResources), std::move(callback));
    if (callback) callback(false);
}

void UIRecyclingController::ShowClaimToolTutorial(std::int32_t objectIndex, std::int32_t slotIndex, std::function<void(bool)> callback) {
    if (auto* screen = RecyclingScreen::Current()) return screen->ShowClaimToolTutorial(objectIndex, slotIndex, std::move(callback));
    if (callback) callback(false);
}

void UIRecyclingController::ForceCloseRecyclingScreen() {
    if (auto* screen = RecyclingScreen::Current()) screen->ForceClose();
}

// The wish is not remembered: without a current screen the call does nothing, and a screen opened
// later starts with the value from its own input.
void UIRecyclingController::SetRecyclingScreenInteractable(bool interactable) {
    if (auto* screen = RecyclingScreen::Current()) screen->SetInteractable(interactable);
}

}  // namespace Game
