/*
 * Keeps a HUD column of bundle offer buttons in step with the offers handler. At its deferred
 * start the column makes buttons for the proposed offers it accepts, then subscribes to the
 * handler's added and removed events; additions grow in, removals shrink before their object is
 * destroyed. A button holds its offer data, an optional timer and a view that words the offer, and
 * a tap goes to a process-wide popup opener set from outside. Build assembles the column and its
 * two inactive templates in code, with sizes that must agree with the button animations.
 */
#include "store/UIStoreBundleOffersController.h"

#include <algorithm>
#include <utility>

#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "events/GameEventsController.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameSettings.h"
#include "store/StoreOffers.h"
#include "ui/kit/TweenTimerController.h"
#include "ui/kit/UITweens.h"
#include "ui/kit/UiColours.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

constexpr const char* HudActionSource = "hud_bundle_offer";

// One opener for the whole process, created on first use. The registration beside it can empty it
// again, so callers must cope with an empty function.
UIStoreBundleOfferButton::PopupOpener& Opener() {
    static UIStoreBundleOfferButton::PopupOpener opener;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Store, [] { opener = nullptr; });
    return opener;
}

Tween ScaleTo(Platform::GameObject* object, float scale, Ease ease) {
    // A missing object gets a tween that does nothing for the same duration, so the sequence
    // around it keeps its timing and its callback still comes at the end.
    if (!object) return Tweens::Virtual<float>(0.0f, 0.0f, UIStoreBundleOfferButton::AnimationDuration, [](float) {});
    auto tween = Wendax::UI::UITweens::LocalScaleTo(object->GetTransform(), {scale, scale, scale}, UIStoreBundleOfferButton::AnimationDuration);
    tween.SetEase(ease);
    return tween;
}

// Animates the preferred size as a pair, but the target width is the width at the time of the
// call, so only the height moves unless something else changes the width.
Tween HeightTo(const Platform::ObjectRef<Platform::LayoutElement>& element, float height) {
    Platform::ObjectRef<Platform::LayoutElement> handle = element;
    return Tweens::To<Platform::Vector2>(
        [handle, height] {
            auto* e = handle.Get();
            // With the element gone the getter reports the target height and the setter does
            // nothing, so a tween that outlives its element runs out quietly.
            return e ? Platform::Vector2(e->PreferredWidth, e->PreferredHeight) : Platform::Vector2(0.0f, height);
        },
        [handle](Platform::Vector2 value) {
            if (auto* e = handle.Get()) {
                e->PreferredWidth = value.x;
                e->PreferredHeight = value.y;
            }
        },
        {element.Get() ? element->PreferredWidth : 0.0f, height}, UIStoreBundleOfferButton::AnimationDuration);
}

// Falls back to 0 when there are no settings or the lookup throws: the offer is then still shown,
// with the pack adding nothing to its total.
std::int32_t PackItemsCount(InventoryPackType packType) {
    const auto* settings = GameSettings::NullableInstance();
    if (!settings) return 0;
    try {
        return settings->InventorySettings().GetPackItemsCount(packType);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("Bundle offers: no pack item count: ") + error.what());
        return 0;
    }
}

}  // namespace

// The button view.

std::int32_t BundleOfferButtonView::CountItems(const std::vector<RewardSettings>& rewards) {
    // Sums single items, not rewards. A pack counts as its size times its amount: two packs of a
    // type holding 5 items plus an entity of amount 100 give 5 * 2 + 100 = 110.
    std::int32_t total = 0;
    for (const auto& reward : rewards) {
        const auto entity = EntitiesHelper::GetEntity(reward);
        if (!entity) continue;
        if (const auto* pack = dynamic_cast<const ItemsPackEntity*>(entity.get()))
            total += PackItemsCount(pack->PackType) * pack->Amount();
        else
            total += entity->Amount();
    }
    return total;
}

void BundleOfferButtonView::Initialize(const StoreOfferData& offerData, const std::string& format) {
    auto* description = _description.Get();
    if (!description || offerData.rewards.empty()) return;
    const auto total = CountItems(offerData.rewards);
    _itemsTotal = total;
    // Installed before the key is set, so the text for that key already goes through it. It holds
    // the total by value and so needs neither the view nor the offer data later.
    description->SetFormatter([total](const Platform::CultureInfo& culture, const std::string& text) {
        return Platform::Format(culture, text, total);
    });
    description->SetKey(format, true);
}

// The button.

void UIStoreBundleOfferButton::SetPopupOpener(PopupOpener opener) { Opener() = std::move(opener); }

bool UIStoreBundleOfferButton::HasPopupOpener() { return static_cast<bool>(Opener()); }

UIStoreBundleOfferButton::UIStoreBundleOfferButton(const UIStoreBundleOfferButton& other)
    : Component(other),
      _button(other._button),
      _layoutElement(other._layoutElement),
      _content(other._content),
      _viewRoot(other._viewRoot),
      _timerView(other._timerView),
      _offerHeight(other._offerHeight) {}

void UIStoreBundleOfferButton::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_layoutElement);
    remap.Remap(_content);
    remap.Remap(_viewRoot);
    remap.Remap(_timerView);
}

void UIStoreBundleOfferButton::Awake() {
    auto* button = _button.Get();
    if (!button) return;
    Platform::ObjectRef<UIStoreBundleOfferButton> self(this);
    _click = button->OnClick().Subscribe([self] {
        if (auto* me = self.Get()) me->ShowOfferPopup();
    });
}

void UIStoreBundleOfferButton::OnDestroy() {
    // Show and Hide tag their sequences with `this`, so this ends whichever one is still running.
    Tweens::Kill(this);
    if (_timer) _timer->Dispose();
    _click.Reset();
}

void UIStoreBundleOfferButton::Initialize(const StoreOfferData& offerData, const BundleOfferButtonView* buttonView,
                                          const std::string& format) {
    _offerData = offerData;
    if (buttonView) {
        auto* root = _viewRoot.Get();
        auto& view = Platform::Object::Instantiate(*buttonView, root ? &root->GetTransform() : &GetTransform());
        view.GetGameObject().SetActive(true);
        view.Initialize(offerData, format);
        _view = &view;
    }
    auto* timerView = _timerView.Get();
    // The timer object that Build makes is inactive, so leaving here keeps it hidden, both for
    // offers without a timer and for those with no end date.
    if (!timerView || !offerData.isTimerEnabled || !offerData.endDateTime) return;
    timerView->GetGameObject().SetActive(true);
    _timer = std::make_shared<Wendax::UI::TweenTimerController>();
    timerView->Attach(_timer.get());
    _timer->Start(*offerData.endDateTime, std::nullopt, false, false);
}

bool UIStoreBundleOfferButton::IsTimerShown() const {
    const auto* view = _timerView.Get();
    return view && view->GetGameObject().ActiveSelf() && _timer;
}

void UIStoreBundleOfferButton::ShowOfferPopup() {
    if (auto& opener = Opener())
        opener(_offerData.offerId, HudActionSource);
    else
        Platform::Console::LogWarning("Bundle offers: no offer popup to open for '" + _offerData.offerId + "'.");
}

void UIStoreBundleOfferButton::Show() {
    Tweens::Kill(this);
    auto sequence = Tweens::CreateSequence();
    sequence.Append(HeightTo(_layoutElement, _offerHeight));
    // Appended, not joined: the column first makes room, then the card pops up, two animation
    // durations in all.
    sequence.Append(ScaleTo(_content.Get(), 1.0f, Ease::OutBack));
    sequence.SetUpdate(true).SetId(this);
}

void UIStoreBundleOfferButton::Hide(std::function<void()> callback) {
    Tweens::Kill(this);
    auto sequence = Tweens::CreateSequence();
    sequence.Append(HeightTo(_layoutElement, 0.0f));
    // Joined, so the card shrinks while the gap closes, one duration in all; the callback is
    // appended and runs after both.
    sequence.Join(ScaleTo(_content.Get(), 0.0f, Ease::InBack));
    if (callback) sequence.AppendCallback(std::move(callback));
    sequence.SetUpdate(true).SetId(this);
}

void UIStoreBundleOfferButton::HideImmediate() {
    Tweens::Kill(this);
    if (auto* element = _layoutElement.Get()) element->PreferredHeight = 0.0f;
    if (auto* content = _content.Get()) content->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

// The column.

UIStoreBundleOffersController::UIStoreBundleOffersController(const UIStoreBundleOffersController& other)
    : DeferredBehaviour(other),
      _offerButtonsRoot(other._offerButtonsRoot),
      _offerButtonTemplate(other._offerButtonTemplate),
      _buttonViewTemplate(other._buttonViewTemplate),
      _isLevelSpecificOffers(other._isLevelSpecificOffers) {}

void UIStoreBundleOffersController::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_offerButtonsRoot);
    remap.Remap(_offerButtonTemplate);
    remap.Remap(_buttonViewTemplate);
}

void UIStoreBundleOffersController::DeferredStart() {
    auto* handler = StoreOffersHandler::Current();
    if (!handler) return;
    if (_isLevelSpecificOffers) {
        // An empty set is not the same as no set: without one the column lets every offer through,
        // while a level-specific column with no ids for its scene's event accepts none.
        _availableOffers.emplace();
        if (const auto* offers = handler->EventOffers()) {
            const auto eventId = offers->Events().GetEventIdForLevelScene(GetGameObject().GetScene().Name());
            if (const auto ids = offers->GetEventBundlesOffers(eventId)) _availableOffers->insert(ids->begin(), ids->end());
        }
    }
    // Offers already proposed appear at full size at once; only later additions are animated.
    for (const auto& offer : handler->GetProposedBundleOffers())
        if (!_availableOffers || _availableOffers->contains(offer.offerId)) CreateOfferButton(offer);
    Platform::ObjectRef<UIStoreBundleOffersController> self(this);
    _subscriptions.push_back(handler->BundleOfferAddedToHud().Subscribe([self](StoreOffersHandler&, const StoreOfferData& data) {
        if (auto* me = self.Get()) me->OnAdded(data);
    }));
    _subscriptions.push_back(handler->BundleOfferRemovedFromHud().Subscribe([self](StoreOffersHandler&, const StoreOfferData& data) {
        if (auto* me = self.Get()) me->OnRemoved(data);
    }));
}

// Returns the localization key for the button's words. The descriptor of a downloadable event that
// owns the offer wins; if there is none, BundleOfferViewsLibrary decides, and an offer unknown to
// both yields nullopt.
std::optional<std::string> UIStoreBundleOffersController::GetOfferButtonView(const std::string& offerId) const {
    const auto* handler = StoreOffersHandler::Current();
    if (handler && handler->EventOffers()) {
        const auto owner = handler->BundlesOwners().find(offerId);
        const auto& offers = *handler->EventOffers();
        if (owner != handler->BundlesOwners().end() && offers.IsEventContentDownloadable(owner->second))
            if (const auto* descriptor = offers.GetEventOfferViewDescriptor(owner->second, offerId)) return descriptor->ButtonView;
    }
    if (const auto* descriptor = BundleOfferViewsLibrary::Instance().Find(offerId)) return descriptor->ButtonView;
    return std::nullopt;
}

// Null, with an error logged, when the template or the offer's view is missing, so callers must
// check it. The button comes out at the template's full size and is already in the list; a caller
// that wants it to grow in must collapse it first.
UIStoreBundleOfferButton* UIStoreBundleOffersController::CreateOfferButton(const StoreOfferData& offerData) {
    auto* templateButton = _offerButtonTemplate.Get();
    if (!templateButton) {
        Platform::Console::LogError("Bundle offers: the column has no button template.");
        return nullptr;
    }
    const auto format = GetOfferButtonView(offerData.offerId);
    if (!format) {
        Platform::Console::LogError("Bundle offers: the offer '" + offerData.offerId + "' has no view; it gets no button.");
        return nullptr;
    }
    auto* root = _offerButtonsRoot.Get();
    auto& button = Platform::Object::Instantiate(*templateButton, root ? &root->GetTransform() : &GetTransform());
    button.GetGameObject().SetName("BundleOffer_" + offerData.offerId);
    button.GetGameObject().SetActive(true);
    button.Initialize(offerData, _buttonViewTemplate.Get(), *format);
    _offerButtons.emplace_back(&button);
    return &button;
}

void UIStoreBundleOffersController::OnAdded(const StoreOfferData& offerData) {
    if (_availableOffers && !_availableOffers->contains(offerData.offerId)) return;
    auto* button = CreateOfferButton(offerData);
    if (!button) return;
    // Without this the button would start at the template's full height and scale, and Show would
    // have nothing to grow.
    button->HideImmediate();
    button->Show();
}

void UIStoreBundleOffersController::OnRemoved(const StoreOfferData& offerData) {
    auto found = std::find_if(_offerButtons.begin(), _offerButtons.end(), [&](const auto& handle) {
        return handle.Get() && handle->OfferData().offerId == offerData.offerId;
    });
    if (found == _offerButtons.end()) return;
    Platform::ObjectRef<UIStoreBundleOffersController> self(this);
    // A copy of the handle, as the iterator may be invalid by the time the callback runs. Until
    // then the button stays in the list, so a second removal of the same offer finds it and
    // restarts the hiding.
    Platform::ObjectRef<UIStoreBundleOfferButton> hidden = *found;
    (*found)->Hide([self, hidden] {
        if (auto* me = self.Get()) std::erase(me->_offerButtons, hidden);
        if (auto* button = hidden.Get()) Platform::Object::Destroy(&button->GetGameObject());
    });
}

// Skips the level filter and the handler's events, but still needs a view for this id: without one
// CreateOfferButton logs an error and no button appears.
void UIStoreBundleOffersController::AddTestBundle() {
    StoreOfferData data;
    data.offerId = "test_offer";
    if (auto* button = CreateOfferButton(data)) {
        button->HideImmediate();
        button->Show();
    }
}

std::vector<UIStoreBundleOfferButton*> UIStoreBundleOffersController::Buttons() const {
    std::vector<UIStoreBundleOfferButton*> buttons;
    for (const auto& handle : _offerButtons)
        if (auto* button = handle.Get()) buttons.push_back(button);
    return buttons;
}

}  // namespace Game

namespace Game::UIStoreBundleOffersTemplate {

namespace {

Platform::GameObject& Part(Platform::GameObject& parent, const char* name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<Platform::RectTransform>();
    return object;
}

/// Over the whole parent but `inset` at each side, `bottom` more at the bottom.
void Inside(Platform::GameObject& object, float inset, float bottom = 0) {
    auto& rect = *object.GetComponent<Platform::RectTransform>();
    rect.SetAnchors(Platform::Vector2::zero, Platform::Vector2::one);
    // For the view's inset 10 and bottom 36 in a 160 by 160 card this gives 140 by 104. Moved up
    // by 18 about a centred pivot, it spans 46 to 150 from the card's foot, above the timer plate,
    // which ends at 6 + 36 = 42.
    rect.SetSizeDelta({-2 * inset, -2 * inset - bottom});
    rect.SetAnchoredPosition({0, bottom / 2});
}

}  // namespace

UIStoreBundleOffersController& Build(Platform::GameObject& parent, bool levelSpecific) {
    auto& column = Part(parent, "BundleOffers");
    auto& controller = column.AddComponent<UIStoreBundleOffersController>();
    controller._isLevelSpecificOffers = levelSpecific;
    // The buttons stacked from the column's top, each as high as its animation makes it.
    auto& root = Part(column, "Buttons");
    Inside(root, 0);
    auto& stack = root.AddComponent<Platform::VerticalLayoutGroup>();
    // Children are sized by their preferred sizes and not stretched, so the preferred height that
    // HeightTo animates moves the buttons below.
    stack.ChildControlWidth = stack.ChildControlHeight = true;
    stack.ChildForceExpandWidth = stack.ChildForceExpandHeight = false;
    stack.Spacing = 12;
    controller._offerButtonsRoot = root.GetComponent<Platform::RectTransform>();

    // A sibling of the stack, not a child, so the template takes no place among the buttons. It
    // stays inactive; CreateOfferButton switches its copies on.
    auto& templateObject = Part(column, "BundleOfferButton");
    templateObject.SetActive(false);
    auto& button = templateObject.AddComponent<UIStoreBundleOfferButton>();
    button._button = &templateObject.AddComponent<Wendax::UI::WenButton>();
    auto& element = templateObject.AddComponent<Platform::LayoutElement>();
    element.PreferredWidth = 160.0f;
    element.PreferredHeight = 160.0f;
    button._layoutElement = &element;
    // A card: the offer's words over it, its time left on a plate at its foot.
    auto& content = Part(templateObject, "Content");
    Inside(content, 0);
    auto& card = content.AddComponent<Platform::Image>();
    card.SetSprite(std::make_shared<const Platform::Sprite>(Wendax::UI::UiColours::CardSprite));
    card.SetColor(Wendax::UI::UiColours::Paper);
    button._content = &content;
    button._viewRoot = content.GetComponent<Platform::RectTransform>();
    auto& timer = Part(content, "Timer");
    auto& timerRect = *timer.GetComponent<Platform::RectTransform>();
    timerRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    timerRect.SetPivot({0.5f, 0});
    timerRect.SetAnchoredPosition({0, 6});
    timerRect.SetSizeDelta({148, 36});
    timer.SetActive(false);
    auto& timerText = timer.AddComponent<Platform::Text>();
    timerText.SetColor(Wendax::UI::UiColours::Ink);
    timerText.SetRaycastTarget(false);
    auto& timerView = timer.AddComponent<Wendax::UI::TextTimerView>();
    timerView._timerText = &timerText;
    button._timerView = &timerView;
    // Must match the layout element's height above: buttons made at the start keep that one, while
    // those added later grow to this one.
    button._offerHeight = 160.0f;
    controller._offerButtonTemplate = &button;

    auto& viewObject = Part(column, "BundleOfferButtonView");
    // Made inside a button's card, above its timer.
    Inside(viewObject, 10, 36);
    viewObject.SetActive(false);
    auto& view = viewObject.AddComponent<BundleOfferButtonView>();
    auto& words = viewObject.AddComponent<Wendax::Localization::UIText>();
    words.SetColor(Wendax::UI::UiColours::Ink);
    words.SetRaycastTarget(false);
    view._description = &viewObject.AddComponent<Wendax::Localization::LocalizedTextModule>();
    controller._buttonViewTemplate = &view;
    return controller;
}

}  // namespace Game::UIStoreBundleOffersTemplate
