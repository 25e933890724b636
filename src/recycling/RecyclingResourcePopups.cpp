/*
 * Runs two popups of the recycling screen: one that loads or buys a resource for an order slot,
 * and one that hints where resources come from. The load popup holds the options it shows and at
 * most one waiting set, which opens when the hiding animation of the first has ended. Loading
 * takes the resource from the save and passes it to the screen, which brings it to the slot;
 * buying first adds the resource to the save and then takes the same loading path. Both popups tag
 * their animations with their own address, so that a new one can stop those still running.
 */
#include "recycling/RecyclingResourcePopups.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/EntityViews.h"
#include "economy/IngamePurchasesHelper.h"
#include "game/GameFlowLinks.h"
#include "game/GameInputActions.h"
#include "game/GameManager.h"
#include "map/ui/ReconstructionPopup.h"
#include "platform/core/Console.h"
#include "platform/input/InputAction.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "recycling/RecyclingController.h"
#include "recycling/RecyclingScreen.h"
#include "screens/ShortagePopups.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// Changes only the alpha and reads the colour again at each step, so a tint set meanwhile is kept.
// A destroyed image makes the steps do nothing.
Platform::Tweening::Tween FadeTo(Platform::Image& image, float alpha, float duration, const void* id) {
    Platform::ObjectRef<Platform::Image> held(&image);
    return Tweens::To<float>([held] { return held ? held->GetColor().a : 0.0f; },
                             [held](float a) {
                                 if (!held) return;
                                 auto color = held->GetColor();
                                 color.a = a;
                                 held->SetColor(color);
                             },
                             alpha, duration)
        .SetUpdate(true)
        .SetId(id);
}

void SetSprite(const Platform::ObjectRef<Platform::Image>& image, const std::string& sprite) {
    if (auto* view = image.Get()) {
        view->SetSprite(NamedSprite(sprite));
        view->SetPreserveAspect(true);
    }
}

}  // namespace

// Scales evenly: the x scale is the starting value and is written to all three axes.
Platform::Tweening::Tween RecyclingScaleTo(Platform::GameObject& object, float scale, float duration, Ease ease, const void* id) {
    Platform::ObjectRef<Platform::GameObject> held(&object);
    return Tweens::To<float>([held] { return held ? held->GetTransform().LocalScale().x : 0.0f; },
                             [held](float value) {
                                 if (held) held->GetTransform().SetLocalScale({value, value, value});
                             },
                             scale, duration)
        .SetEase(ease)
        .SetUpdate(true)
        .SetId(id);
}

// ---- Load popup

std::string RecyclingResourceLoadPopup::CounterText(std::int32_t held, std::int32_t missing, const Platform::Color& notEnough) {
    // Holding 3 of 5 gives "3/5" with only the 3 coloured; holding 7 of 5 gives a plain "7/5".
    if (held < missing)
        return "<color=#" + RenovationResourceCell::HexRgb(notEnough) + ">" + std::to_string(held) + "</color>/" +
               std::to_string(missing);
    return std::to_string(held) + "/" + std::to_string(missing);
}

void RecyclingResourceLoadPopup::Awake() {
    // Scale 0 is the starting point from which the first Open grows the content.
    if (auto* content = _content.Get()) {
        content->GetGameObject().SetActive(false);
        content->GetTransform().SetLocalScale({0, 0, 0});
    }
    Platform::ObjectRef<RecyclingResourceLoadPopup> self(this);
    if (auto* button = _purchaseButton.Get())
        _subscriptions.push_back(button->OnClick().Subscribe([self] {
            if (self) self->PurchaseResources();
        }));
    if (auto* button = _loadButton.Get())
        _subscriptions.push_back(button->OnClick().Subscribe([self] {
            if (self) self->LoadResources();
        }));
    // Taps come from the game's input and not from a button, because a tap beside the popup has to
    // close it.
    auto* game = GameManager::Instance();
    if (auto* input = game ? game->InputActions() : nullptr) {
        auto general = input->General();
        auto& position = general.TapPosition();
        _subscriptions.push_back(general.Tap().Started().Subscribe([self, &position](const Platform::InputAction::Context&) {
            if (self) self->OnTapStarted(position.ReadVector2());
        }));
        _subscriptions.push_back(general.Tap().Performed().Subscribe([self, &position](const Platform::InputAction::Context&) {
            if (self) self->OnTapCompleted(position.ReadVector2());
        }));
    }
}

// Tells a pending tutorial step that it failed. The callback is taken out before it is called, so
// it can't run twice; the waiting options are asked only when the shown ones hold none.
void RecyclingResourceLoadPopup::AbortTutorial() {
    auto callback = _active ? std::exchange(_active->loadTutorialCallback, nullptr) : nullptr;
    if (!callback && _next) callback = std::exchange(_next->loadTutorialCallback, nullptr);
    if (callback) callback(false);
}

void RecyclingResourceLoadPopup::OnDestroy() {
    // Comes first, while the options still exist, so that a tutorial isn't left waiting for a
    // popup that is gone.
    AbortTutorial();
    Tweens::Kill(this);
    _subscriptions.clear();
}

void RecyclingResourceLoadPopup::Open(Options options) {
    // Different options wait in _next until the shown ones are hidden. The same options change
    // nothing while the popup stands open, but during a transition they go on below and open it
    // again, which also turns back a running hide.
    if (_active) {
        if (!_active->SameAs(options)) {
            _next = std::move(options);
            Hide();
            return;
        }
        if (!_inTransition) return;
    }
    _inTransition = true;
    _hiding = false;
    Place(options);
    ShowValues(options);
    // Moved only now, since Place and ShowValues still read the options.
    _active = std::move(options);
    auto* content = _content.Get();
    if (!content) return;
    // Stops a running hide, whose end would otherwise switch the content off and clear the options
    // just set.
    Tweens::Kill(this);
    content->GetGameObject().SetActive(true);
    Platform::ObjectRef<RecyclingResourceLoadPopup> self(this);
    RecyclingScaleTo(content->GetGameObject(), 1.0f, AnimationDuration, Ease::OutBack, this).OnComplete([self] {
        if (!self) return;
        self->_inTransition = false;
        // The highlight waits for the full size, so it isn't put on a button that is still
        // growing.
        if (self->TutorialActive()) self->Highlight();
    });
}

void RecyclingResourceLoadPopup::Place(const Options& options) {
    auto* content = _content.Get();
    if (!content) return;
    // The shift a goes into both the pivot and the arrow, so the body moves aside while the arrow
    // keeps to the slot.
    const float a = options.horizontalAlignment == HorizontalAlignment::Right  ? _pointerHorizontalOffset
                    : options.horizontalAlignment == HorizontalAlignment::Left ? -_pointerHorizontalOffset
                                                                               : 0.0f;
    const float b = options.verticalAlignment == VerticalAlignment::Bottom ? options.verticalOffset
                    : options.verticalAlignment == VerticalAlignment::Top  ? -options.verticalOffset
                                                                           : 0.0f;
    const float w = content->GetRect().width;
    const float p = options.verticalAlignment == VerticalAlignment::Top      ? 1.0f
                    : options.verticalAlignment == VerticalAlignment::Bottom ? 0.0f
                                                                             : 0.5f;
    // With a width of 400 and a shift of 100 the pivot is (100 + 200) / 400 = 0.75, which puts
    // more of the body to the left of the slot. A width of 0 falls back to the middle instead of
    // dividing by it. The vertical pivot lets the body grow away from the slot: up from it for
    // Bottom, down from it for Top.
    content->SetPivot({w > 0 ? (a + w / 2) / w : 0.5f, p});
    if (auto* pointer = _pointer.Get()) {
        // The arrow on the edge that faces the slot.
        const float y = std::abs(pointer->AnchoredPosition().y);
        const bool below = options.verticalAlignment == VerticalAlignment::Bottom;
        pointer->SetAnchoredPosition({a, below ? -y : y});
        pointer->GetTransform().SetLocalScale({1, below ? -1.0f : 1.0f, 1});
    }
    // The screen point is converted to the root's coordinates; if there is no root or the
    // conversion fails, the popup keeps its last position.
    Platform::Vector2 local;
    if (auto* root = _root.Get();
        root && Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, options.screenPoint, GameManager::UiCamera(), local))
        content->SetAnchoredPosition({local.x, local.y + b});
}

void RecyclingResourceLoadPopup::ShowValues(const Options& options) {
    auto* save = GameSaveData::Instance();
    // Without a save the counter shows 0 held.
    const auto held = save ? save->GetCurrency(options.resourceType) : 0;
    SetSprite(_resourceIcon, options.resourceIcon);
    if (auto* counter = _resourceCounter.Get()) counter->SetText(CounterText(held, options.resourceCount, _notEnoughResourceColor));
    if (const auto* controller = options.recyclingScreen ? dynamic_cast<RecyclingScreen*>(options.recyclingScreen.Get())->Controller() : nullptr)
        SetSprite(_priceIcon, controller->GetResourceIcon(options.price.currency));
    if (auto* price = _priceAmount.Get()) price->SetText(std::to_string(options.price.value));
}

void RecyclingResourceLoadPopup::Highlight() {
    auto* button = _loadButton.Get();
    if (!button) return;
    if (auto* screen = Screen()) screen->SetInteractable(true);
    RecyclingScreen::Highlight(button->GetGameObject().GetTransform(), 0.0f, this);
}

// The options stay in place until the animation ends, so _hiding is what keeps late clicks on the
// buttons from acting on them.
void RecyclingResourceLoadPopup::Hide() {
    _inTransition = true;
    _hiding = true;
    auto* content = _content.Get();
    Tweens::Kill(this);
    Platform::ObjectRef<RecyclingResourceLoadPopup> self(this);
    const auto hidden = [self] {
        if (!self) return;
        self->_inTransition = false;
        self->_hiding = false;
        if (auto* body = self->_content.Get()) body->GetGameObject().SetActive(false);
        // Must be emptied before the waiting options open: Open would otherwise compare them with
        // the old ones, put them back to wait and hide again.
        self->_active.reset();
        if (auto next = std::exchange(self->_next, std::nullopt)) self->Open(std::move(*next));
    };
    // With no content there is nothing to animate, so the closing steps run at once.
    if (!content) return hidden();
    RecyclingScaleTo(content->GetGameObject(), 0.0f, AnimationDuration, Ease::InBack, this).OnComplete(hidden);
}

void RecyclingResourceLoadPopup::OnTapCompleted(Platform::Vector2 position) {
    // A tutorial step can't be dismissed by tapping beside the popup.
    if (!_active || TutorialActive()) return;
    // While the shortage popup is up, taps are meant for it and must not close this one.
    if (Wendax::UIScreenLayout::FindScreen<NotEnoughCurrencyPopup>()) return;
    // Compares squared lengths, which spares the root. A finger that moved further was dragging,
    // not tapping.
    const auto moved = position - _startTapPosition;
    if (moved.x * moved.x + moved.y * moved.y > MaxTapDistance * MaxTapDistance) return;
    auto* content = _content.Get();
    if (!content) return;
    Platform::Vector2 local;
    if (Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*content, position, GameManager::UiCamera(), local) &&
        content->GetRect().Contains(local))
        return;
    Hide();
}

RecyclingScreen* RecyclingResourceLoadPopup::Screen() const {
    return _active ? dynamic_cast<RecyclingScreen*>(_active->recyclingScreen.Get()) : nullptr;
}

// Checked again at each click, because the order may have left Loading or the slot may have filled
// since the popup opened. The index is tested for negatives before the cast, which would turn -1
// into a huge number.
bool RecyclingResourceLoadPopup::IsLoadResourcesAvailable() const {
    if (!_active) return false;
    const auto* screen = Screen();
    auto* controller = screen ? screen->Controller() : nullptr;
    const auto* object = controller ? controller->GetRecyclingObject(_active->recyclingObject) : nullptr;
    return object && object->State == RecyclingObjectState::Loading && _active->slotIndex >= 0 &&
           object->IsSlotBelowTarget(static_cast<std::size_t>(_active->slotIndex));
}

// A target of 10 with 4 loaded gives 6. A slot beyond the loaded list counts as 0 loaded, one
// beyond the targets misses nothing. Without shown options Screen() is null, so the result is 0
// before the options are touched.
std::int32_t RecyclingResourceLoadPopup::Missing() const {
    const auto* screen = Screen();
    auto* controller = screen ? screen->Controller() : nullptr;
    const auto* object = controller ? controller->GetRecyclingObject(_active->recyclingObject) : nullptr;
    if (!object || _active->slotIndex < 0) return 0;
    const auto slot = static_cast<std::size_t>(_active->slotIndex);
    if (slot >= object->TargetResources.size()) return 0;
    const auto loaded = slot < object->LoadedResources.size() ? object->LoadedResources[slot].count : 0;
    return std::max(0, object->TargetResources[slot].count - loaded);
}

void RecyclingResourceLoadPopup::LoadResources(std::optional<Platform::Vector3> source) {
    // Once hiding, the options are on their way out: a late tap must not load or pay again.
    if (_hiding || !IsLoadResourcesAvailable()) return;
    auto options = *_active;
    auto* save = GameSaveData::Instance();
    auto* screen = Screen();
    auto* slot = dynamic_cast<UIRecyclingObjectSlot*>(options.recyclingObjectSlot.Get());
    if (!save || !screen || !slot) return;
    // The smallest of offer, stock and need: offered 5, held 3 and missing 4 load 3. This keeps
    // the save from going below zero and the slot from being overfilled.
    const auto amount = std::max(0, std::min({options.resourceCount, save->GetCurrency(options.resourceType), Missing()}));
    if (amount > 0) {
        // The resource leaves the save before the effect starts, so it can't be spent twice while
        // it flies.
        const auto total = save->ChangeCurrency(options.resourceType, -amount, Placement);
        Wendax::Analytics::AnalyticsHelper::OnResourceChanged(static_cast<std::int32_t>(options.resourceType), total, -amount, Placement);
        if (source) screen->LoadResourceWithFx(options.resourceType, *source, amount, options.recyclingObject, *slot);
        else screen->LoadResourceWithFx(options.resourceType, amount, options.recyclingObject, *slot);
    }
    // Taken out before the call, so neither a second click nor AbortTutorial can report the step
    // again. The highlight ends first and can't undo what the callback sets up.
    if (auto callback = std::exchange(_active->loadTutorialCallback, nullptr)) {
        RecyclingScreen::EndHighlight(screen, true);
        callback(true);
    }
    if (amount >= 1) {
        Hide();
        _resourceLoaded.Raise(true);
    } else {
        // Nothing was loaded: the popup stays open and listeners are told so.
        _resourceLoaded.Raise(false);
    }
}

void RecyclingResourceLoadPopup::PurchaseResources() {
    if (_hiding || !IsLoadResourcesAvailable()) return;
    const auto& options = *_active;
    auto* screen = Screen();
    auto* controller = screen ? screen->Controller() : nullptr;
    if (!controller) return;
    // What the slot misses now, never more than the popup offered.
    const auto count = std::min(options.resourceCount, Missing());
    // If the slot needs less than was offered, say 3 of 5, the price is asked anew for 3;
    // otherwise the price on display is the one charged.
    const auto price = count == options.resourceCount ? options.price : controller->GetResourcePrice(options.resourceType, count);
    Platform::ObjectRef<RecyclingResourceLoadPopup> self(this);
    const auto type = options.resourceType;
    // Type and count are captured by value, because the options they come from may be gone when
    // the purchase completes.
    IngamePurchasesHelper::TryPurchase(price.currency, price.value, Placement, Placement, [self, type, count] {
        if (!self) return;
        // The bought amount goes into the save first, since LoadResources takes it from there. If
        // the popup has closed meanwhile, loading stops at its checks and the player keeps the
        // resource.
        if (auto* save = GameSaveData::Instance()) save->ChangeCurrency(type, count, Placement);
        Platform::Console::Log("Recycling: " + std::to_string(count) + " " + CurrencyInfo::Name(type) + " bought");
        std::optional<Platform::Vector3> source;
        if (auto* icon = self->_resourceIcon.Get()) source = icon->GetGameObject().GetTransform().Position();
        self->LoadResources(source);
    });
}

// ---- Hint popup

void RecyclingResourceHintPopup::Awake() {
    if (auto* content = _content.Get()) {
        content->GetGameObject().SetActive(false);
        content->GetTransform().SetLocalScale({0, 0, 0});
    }
    if (auto* shade = _shade.Get()) {
        // The original colour is kept before its alpha is cleared; Show needs that alpha as the
        // value to fade to.
        _shadeColor = shade->GetColor();
        auto clear = _shadeColor;
        clear.a = 0;
        shade->SetColor(clear);
        shade->GetGameObject().SetActive(false);
    }
    Platform::ObjectRef<RecyclingResourceHintPopup> self(this);
    for (const auto& button : {_touchBlocker, _closeButton})
        if (auto* b = button.Get())
            _clicks.push_back(b->OnClick().Subscribe([self] {
                if (self) self->Hide();
            }));
    if (auto* b = _toMapButton.Get())
        _clicks.push_back(b->OnClick().Subscribe([self] {
            if (self) self->MoveToMap();
        }));
}

void RecyclingResourceHintPopup::OnDestroy() {
    Tweens::Kill(this);
    _clicks.clear();
}

// The template itself stays hidden and serves only for copying. Every call adds its copies to the
// root without removing earlier ones.
void RecyclingResourceHintPopup::Initialize(const std::vector<std::string>& icons) {
    auto* templ = _resourcesIconTemplate.Get();
    auto* root = _resourcesRoot.Get();
    if (!templ || !root) return;
    templ->GetGameObject().SetActive(false);
    for (const auto& icon : icons) {
        auto& copy = Platform::Object::Instantiate(*templ, &root->GetTransform());
        copy.SetSprite(NamedSprite(icon));
        copy.SetPreserveAspect(true);
        copy.GetGameObject().SetActive(true);
    }
}

void RecyclingResourceHintPopup::Show() {
    // Ends a running Hide, whose completion would switch the shade and content off again. The new
    // animations start from the current alpha and scale, so reversing midway doesn't jump.
    Tweens::Kill(this);
    _shown = true;
    if (auto* shade = _shade.Get()) {
        shade->GetGameObject().SetActive(true);
        FadeTo(*shade, _shadeColor.a, _animationDuration, this);
    }
    if (auto* content = _content.Get()) {
        content->GetGameObject().SetActive(true);
        RecyclingScaleTo(content->GetGameObject(), 1.0f, _animationDuration, Ease::OutBack, this);
    }
}

void RecyclingResourceHintPopup::Hide() {
    Tweens::Kill(this);
    _shown = false;
    if (auto* shade = _shade.Get()) {
        Platform::ObjectRef<Platform::Image> held(shade);
        // The objects are switched off only after the fade, and through handles, as they may be
        // destroyed before it ends.
        FadeTo(*shade, 0.0f, _animationDuration, this).OnComplete([held] {
            if (held) held->GetGameObject().SetActive(false);
        });
    }
    if (auto* content = _content.Get()) {
        Platform::ObjectRef<Platform::GameObject> body(&content->GetGameObject());
        RecyclingScaleTo(content->GetGameObject(), 0.0f, _animationDuration, Ease::InBack, this).OnComplete([body] {
            if (body) body->SetActive(false);
        });
    }
}

// Only starts the hiding and raises the event; the move to the map is up to the listeners, who are
// called while the popup is still fading.
void RecyclingResourceHintPopup::MoveToMap() {
    Hide();
    _moveToMap.Raise();
}

}  // namespace Game
