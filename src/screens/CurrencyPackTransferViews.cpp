/*
 * Shows pending currency deliveries as a stack of cards placed by the HUD's Bucks counter, with a
 * popup that skips one delivery's wait for gems. The UI controller creates the group, hands it a
 * positioning function and drives it each frame. The group follows the deliveries controller's
 * added and retrieved events, keeps its cards in one ordered list and holds the last card in full
 * view, while a tap expands or collapses the others. Selecting a card opens the popup, and a card
 * leaves the stack when the retrieved event arrives. Callbacks hold object references, so they do
 * nothing once their target is gone.
 */
#include "screens/CurrencyPackTransferViews.h"

#include <algorithm>
#include <string>
#include <utility>

#include "economy/IngamePurchasesHelper.h"
#include "framework/TimeSpanExtensions.h"
#include "framework/host/UICamera.h"
#include "game/GameHudManager.h"
#include "game/GameInputActions.h"
#include "game/GameManager.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Sprite.h"
#include "state/GameSaveData.h"
#include "ui/kit/CurrencyControl.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

// Handed to the HUD for the counter's effect, and separate from the AnimationDuration that times
// the cards.
constexpr float CounterIncreaseDuration = 1.5f;

// Only the alpha changes, so a graphic keeps its tint. Null is accepted because a fade may pass on
// a reference whose graphic has been destroyed.
void SetAlpha(Platform::Graphic* graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

void SetActive(Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

// --- one card

CurrencyPackTransferView::CurrencyPackTransferView(const CurrencyPackTransferView& other)
    : Component(other),
      _button(other._button),
      _root(other._root),
      _content(other._content),
      _back(other._back),
      _transferIcon(other._transferIcon),
      _icon(other._icon),
      _amount(other._amount),
      _timer(other._timer),
      _fullViewColor(other._fullViewColor),
      _fullViewHeight(other._fullViewHeight),
      _shortViewColor(other._shortViewColor),
      _shortViewHeight(other._shortViewHeight),
      _isFullView(other._isFullView) {}

// A copied card takes over the template's references, and this pass redirects them to the copy's
// own objects. A new reference field therefore belongs both here and in the copy constructor. The
// click, the delivery and the controller are not copied; Awake and Initialize supply them.
void CurrencyPackTransferView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_root);
    remap.Remap(_content);
    remap.Remap(_back);
    remap.Remap(_transferIcon);
    remap.Remap(_icon);
    remap.Remap(_amount);
    remap.Remap(_timer);
}

void CurrencyPackTransferView::Awake() {
    Platform::ObjectRef<CurrencyPackTransferView> self(this);
    if (auto* button = _button.Get())
        _click = button->OnClick().Subscribe([self] {
            if (self) self->Select();
        });
    // CentreContent overwrites these offsets during an animation, so they are kept here for
    // SetDefaultContentLayout to put back. They have to be read before the first Show or Hide.
    if (auto* content = _content.Get()) {
        _offsetMin = content->OffsetMin();
        _offsetMax = content->OffsetMax();
    }
}

void CurrencyPackTransferView::OnDestroy() {
    _click.Reset();
    KillTweens();
}

// The height, colour, fade and scale tweens all carry the card as id, so one call ends whichever
// are running. Without it, an old and a new height tween would both write the same height.
void CurrencyPackTransferView::KillTweens() { Tweens::Kill(this, true); }

// The controller is kept as a plain pointer and asked for the time on each timer update, so it has
// to outlive the card. Any currency other than Bucks gets the gems picture.
void CurrencyPackTransferView::Initialize(const CurrencyPackTransfer& transfer, CurrencyPackTransfersController& controller) {
    _transfer = transfer;
    _controller = &controller;
    if (auto* amount = _amount.Get()) amount->SetText(std::to_string(transfer.Amount));
    if (auto* icon = _icon.Get())
        icon->SetSprite(std::make_shared<const Platform::Sprite>(transfer.Currency == Currency::Bucks ? "bucks_small_0" : "gems_small_0"));
    UpdateTimer();
}

void CurrencyPackTransferView::UpdateTimer() {
    auto* timer = _timer.Get();
    if (!timer || !_controller) return;
    // The time left is counted against the controller's clock, the same one that the popup uses
    // for its timer and price.
    timer->SetText(Tovik::TimeSpanExtensions::ToHHMMSS(_transfer.GetTime - _controller->GetCurrentDateTime()));
}

Platform::Vector3 CurrencyPackTransferView::CurrencyIconPosition() const {
    if (auto* icon = _icon.Get()) return icon->GetTransform().Position();
    return GetTransform().Position();
}

float CurrencyPackTransferView::Height() const {
    const auto* root = _root.Get();
    return root ? root->PreferredHeight : 0.0f;
}

void CurrencyPackTransferView::SetHeight(float height) {
    auto* root = _root.Get();
    if (!root) return;
    root->PreferredHeight = height;
    // The height is written straight into a layout field, so the parent has to be marked for
    // rebuild; otherwise the neighbouring cards would not move along with the change.
    if (auto* parent = root->GetComponent<Platform::RectTransform>() ? root->GetComponent<Platform::RectTransform>()->ParentRect() : nullptr)
        Platform::LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

// A call that asks for the view already set returns at once and touches neither the height nor the
// colour. Otherwise running tweens are ended first, as they would write over the values set here.
void CurrencyPackTransferView::SetIsFullViewImmediate(bool isFullView) {
    if (_isFullView == isFullView) return;
    KillTweens();
    _isFullView = isFullView;
    SetHeight(isFullView ? _fullViewHeight : _shortViewHeight);
    if (auto* back = _back.Get()) back->SetColor(isFullView ? _fullViewColor : _shortViewColor);
    for (Platform::Graphic* graphic : {_transferIcon.Get(), static_cast<Platform::Graphic*>(_timer.Get())}) {
        // The alpha goes to 0 along with the deactivation, so that a later animated change to full
        // view fades in from 0 and does not appear at once.
        SetAlpha(graphic, isFullView ? 1.0f : 0.0f);
        SetActive(graphic, isFullView);
    }
}

void CurrencyPackTransferView::SetIsFullView(bool isFullView, float duration) {
    if (_isFullView == isFullView) return;
    KillTweens();
    // The flag changes when the animation starts, not when it ends. A repeated call with the same
    // value therefore returns early and does not restart the tweens.
    _isFullView = isFullView;
    Platform::ObjectRef<CurrencyPackTransferView> self(this);
    Tweens::To<float>([self] { return self ? self->Height() : 0.0f; },
                      [self](float height) {
                          if (self) self->SetHeight(height);
                      },
                      isFullView ? _fullViewHeight : _shortViewHeight, duration)
        .SetEase(Ease::OutSine)
        .SetUpdate(true)
        .SetId(this);
    if (auto* back = _back.Get()) {
        Platform::ObjectRef<Platform::Graphic> target(back);
        Tweens::To<Platform::Color>([target] { return target ? target->GetColor() : Platform::Color::white; },
                                    [target](Platform::Color color) {
                                        if (target) target->SetColor(color);
                                    },
                                    isFullView ? _fullViewColor : _shortViewColor, duration)
            .SetUpdate(true)
            .SetId(this);
    }
    for (Platform::Graphic* graphic : {_transferIcon.Get(), static_cast<Platform::Graphic*>(_timer.Get())}) {
        if (!graphic) continue;
        Platform::ObjectRef<Platform::Graphic> target(graphic);
        // Activation comes before the fade-in, since an inactive object would not show it. For the
        // short view the order is reversed: the object is switched off only when its fade-out has
        // completed.
        if (isFullView) SetActive(graphic, true);
        auto fade = Tweens::To<float>([target] { return target ? target->GetColor().a : 0.0f; },
                                      [target](float alpha) { SetAlpha(target.Get(), alpha); }, isFullView ? 1.0f : 0.0f,
                                      duration);
        fade.SetUpdate(true).SetId(this);
        if (!isFullView)
            fade.OnComplete([target] { SetActive(target.Get(), false); });
    }
}

void CurrencyPackTransferView::CentreContent() {
    auto* content = _content.Get();
    if (!content) return;
    // Size and position are read before the anchors change, because the size delta means something
    // else afterwards. Content that fills a card 300 wide has a delta of 0 while stretched, but
    // needs 300 once both anchors meet in the middle; with 0 it would collapse. Centred like this,
    // the content keeps its size while the card's height is animated.
    const auto size = content->GetRect();
    const auto position = content->GetTransform().LocalPosition();
    content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content->SetSizeDelta({size.width, size.height});
    content->SetAnchoredPosition({position.x, position.y});
}

void CurrencyPackTransferView::SetDefaultContentLayout() {
    auto* content = _content.Get();
    if (!content) return;
    // Anchors first, then offsets: the offsets are measured from the anchors, so in the other
    // order the anchor change could disturb them.
    content->SetAnchors({0, 0}, {1, 1});
    content->SetOffsetMin(_offsetMin);
    content->SetOffsetMax(_offsetMax);
}

// The given height is where the card starts; it always grows to the full view's height, so the
// caller puts the card into full view beforehand. The content scales up from nothing at the same
// time, and the callback runs when the height tween completes.
void CurrencyPackTransferView::Show(float height, float duration, std::function<void(CurrencyPackTransferView&)> callback) {
    KillTweens();
    SetHeight(height);
    Platform::ObjectRef<CurrencyPackTransferView> self(this);
    if (auto* content = _content.Get()) {
        CentreContent();
        content->GetTransform().SetLocalScale({0, 0, 0});
        Platform::ObjectRef<Platform::RectTransform> target(content);
        Tweens::To<Platform::Vector3>([target] { return target ? target->GetTransform().LocalScale() : Platform::Vector3{1, 1, 1}; },
                                      [target](Platform::Vector3 scale) {
                                          if (target) target->GetTransform().SetLocalScale(scale);
                                      },
                                      Platform::Vector3{1, 1, 1}, duration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetId(this)
            .OnComplete([self] {
                // The content goes back to following the card's size only after it has finished
                // growing.
                if (self) self->SetDefaultContentLayout();
            });
    }
    Tweens::To<float>([self] { return self ? self->Height() : 0.0f; },
                      [self](float value) {
                          if (self) self->SetHeight(value);
                      },
                      _fullViewHeight, duration)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([self, callback = std::move(callback)] {
            if (self && callback) callback(*self);
        });
}

// The reverse of Show: here the given height is where the card ends. The callback hangs on the
// height tween, so it runs even for a card without content. The content is left centred, which
// suits a card that is destroyed afterwards.
void CurrencyPackTransferView::Hide(float height, float duration, std::function<void(CurrencyPackTransferView&)> callback) {
    KillTweens();
    Platform::ObjectRef<CurrencyPackTransferView> self(this);
    if (auto* content = _content.Get()) {
        CentreContent();
        Platform::ObjectRef<Platform::RectTransform> target(content);
        Tweens::To<Platform::Vector3>([target] { return target ? target->GetTransform().LocalScale() : Platform::Vector3{}; },
                                      [target](Platform::Vector3 scale) {
                                          if (target) target->GetTransform().SetLocalScale(scale);
                                      },
                                      Platform::Vector3{0, 0, 0}, duration)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetId(this);
    }
    Tweens::To<float>([self] { return self ? self->Height() : 0.0f; },
                      [self](float value) {
                          if (self) self->SetHeight(value);
                      },
                      height, duration)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete([self, callback = std::move(callback)] {
            if (self && callback) callback(*self);
        });
}

// --- the stack

CurrencyPackTransferViewsGroup::CurrencyPackTransferViewsGroup(const CurrencyPackTransferViewsGroup& other)
    : Component(other),
      _packsRoot(other._packsRoot),
      _packsLayoutGroup(other._packsLayoutGroup),
      _packViewTemplate(other._packViewTemplate),
      _expandedPacksSpacing(other._expandedPacksSpacing),
      _collapsedPacksSpacing(other._collapsedPacksSpacing) {}

void CurrencyPackTransferViewsGroup::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_packsRoot);
    remap.Remap(_packsLayoutGroup);
    remap.Remap(_packViewTemplate);
}

void CurrencyPackTransferViewsGroup::Awake() {
    // The position set in the scene becomes a fixed offset from the bound counter. It has to be
    // read before the first UpdatePosition, which overwrites the anchored position.
    if (auto* rect = GetComponent<Platform::RectTransform>()) _bindOffset = rect->AnchoredPosition();
    auto* game = GameManager::Instance();
    // Without the game or its input actions there is no tap subscription, and taps then neither
    // expand nor collapse the stack.
    if (auto* input = game ? game->InputActions() : nullptr) {
        auto general = input->General();
        auto& position = general.TapPosition();
        Platform::ObjectRef<CurrencyPackTransferViewsGroup> self(this);
        _subscriptions.push_back(general.Tap().Started().Subscribe([self, &position](const Platform::InputAction::Context&) {
            if (self) self->OnTapStarted(position.ReadVector2());
        }));
    }
}

void CurrencyPackTransferViewsGroup::OnDestroy() {
    Tweens::Kill(this);
    _subscriptions.clear();
    _packSubscriptions.clear();
}

void CurrencyPackTransferViewsGroup::Initialize(CurrencyPackTransfersController& controller, Platform::RectTransform* bindTo,
                                                RelativePosition relativePosition) {
    // The pointer is passed on to the cards and the skip popup, so the controller has to outlive
    // the group.
    _transfersController = &controller;
    Platform::ObjectRef<CurrencyPackTransferViewsGroup> self(this);
    _subscriptions.push_back(controller.CurrencyPackTransferAdded.Subscribe(
        [self](CurrencyPackTransfersController& source, const CurrencyPackTransfer& transfer) {
            if (self) self->AddPack(transfer, source);
        }));
    _subscriptions.push_back(controller.CurrencyPackTransferRetrieved.Subscribe(
        [self](CurrencyPackTransfersController&, const CurrencyPackTransfer& transfer) {
            if (self) self->OnTransferRetrieved(transfer);
        }));
    _bindTo = bindTo;
    _relativePositionFunc = std::move(relativePosition);
    const auto transfers = controller.GetCurrencyPackTransfers();
    for (std::size_t index = 0; index < transfers.size(); ++index) {
        auto& pack = CreatePack(transfers[index], controller);
        // Only the last card starts in full view: of three deliveries, cards 0 and 1 are short and
        // card 2 is full. A single delivery is full, and with none the loop does not run.
        pack.SetIsFullViewImmediate(index + 1 == transfers.size());
        _packs.push_back(&pack);
    }
    UpdatePosition();
}

// Makes and wires a card but does not add it to _packs or choose its view; both are left to the
// caller, as the starting list and a later addition need different looks.
CurrencyPackTransferView& CurrencyPackTransferViewsGroup::CreatePack(const CurrencyPackTransfer& transfer,
                                                                     CurrencyPackTransfersController& controller) {
    auto* parent = _packsRoot.Get();
    auto& pack = Platform::Object::Instantiate(*_packViewTemplate.Get(), parent ? &parent->GetTransform() : &GetTransform());
    pack.GetGameObject().SetActive(true);
    pack.Initialize(transfer, controller);
    Platform::ObjectRef<CurrencyPackTransferViewsGroup> self(this);
    _packSubscriptions.push_back(pack.Selected.Subscribe([self](CurrencyPackTransferView& selected) {
        if (self) self->OnPackSelected(selected);
    }));
    return pack;
}

void CurrencyPackTransferViewsGroup::ProcessUpdate() {
    // A card being removed has already left the list, so its timer stands still while it shrinks.
    for (auto* pack : _packs) pack->UpdateTimer();
}

void CurrencyPackTransferViewsGroup::UpdatePosition() {
    auto* bindTo = _bindTo.Get();
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!bindTo || !rect || !_relativePositionFunc) return;
    const auto current = bindTo->GetRect();
    // The flag lets the first call through even if the counter's rectangle happens to equal the
    // initial value of _bindToRect. After that, an unchanged rectangle skips the calculation.
    if (_bindToRectKnown && current == _bindToRect) return;
    _bindToRect = current;
    _bindToRectKnown = true;
    rect->SetAnchoredPosition(_relativePositionFunc(*bindTo) + _bindOffset);
}

float CurrencyPackTransferViewsGroup::Spacing() const {
    const auto* layout = _packsLayoutGroup.Get();
    return layout ? layout->Spacing : 0.0f;
}

void CurrencyPackTransferViewsGroup::SetSpacing(float spacing) {
    if (auto* layout = _packsLayoutGroup.Get()) {
        layout->Spacing = spacing;
        if (auto* rect = layout->GetComponent<Platform::RectTransform>()) Platform::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

// Expanding makes the cards selectable only once the spacing tween has completed, so the tap that
// opens the stack does not also pick a card. Collapsing takes this away at once.
void CurrencyPackTransferViewsGroup::SetIsExpanded(bool isExpanded) {
    if (_isExpanded == isExpanded) return;
    Tweens::Kill(this);
    _isExpanded = isExpanded;
    Platform::ObjectRef<CurrencyPackTransferViewsGroup> self(this);
    auto spacing = Tweens::To<float>([self] { return self ? self->Spacing() : 0.0f; },
                                     [self](float value) {
                                         if (self) self->SetSpacing(value);
                                     },
                                     isExpanded ? _expandedPacksSpacing : _collapsedPacksSpacing, AnimationDuration);
    spacing.SetEase(Ease::OutSine).SetUpdate(true).SetId(this);
    if (isExpanded)
        spacing.OnComplete([self] {
            if (self) self->_isInteractable = true;
        });
    else
        _isInteractable = false;
    // Writing index + 1 < size leaves out the last card, which stays full in both states, and also
    // copes with an empty list, where size - 1 would wrap around to a huge number.
    for (std::size_t index = 0; index + 1 < _packs.size(); ++index) _packs[index]->SetIsFullView(isExpanded, AnimationDuration);
}

void CurrencyPackTransferViewsGroup::SetIsExpandedImmediate(bool isExpanded) {
    Tweens::Kill(this);
    _isExpanded = isExpanded;
    SetSpacing(isExpanded ? _expandedPacksSpacing : _collapsedPacksSpacing);
    for (std::size_t index = 0; index + 1 < _packs.size(); ++index) _packs[index]->SetIsFullViewImmediate(isExpanded);
}

void CurrencyPackTransferViewsGroup::AddPack(const CurrencyPackTransfer& transfer, CurrencyPackTransfersController& controller) {
    // The former last card is taken before the new one is appended, because it is the one that may
    // have to shrink.
    auto* last = _packs.empty() ? nullptr : _packs.back();
    auto& pack = CreatePack(transfer, controller);
    pack.SetIsFullViewImmediate(true);
    _packs.push_back(&pack);
    // Starting at minus the spacing cancels the gap that comes with one more card: with a spacing
    // of 20 the height starts at -20, and the two add up to 0. The view has to be set before this
    // call, since setting it ends running tweens and writes the height.
    pack.Show(-Spacing(), AnimationDuration);
    // In an expanded stack every card is full, so the former last card shrinks only when the stack
    // is collapsed.
    if (!_isExpanded && last) last->SetIsFullView(false, AnimationDuration);
}

void CurrencyPackTransferViewsGroup::RemovePack(CurrencyPackTransferView& pack) {
    const auto found = std::find(_packs.begin(), _packs.end(), &pack);
    if (found == _packs.end()) return;
    // Worked out before the erase, which invalidates the iterator.
    const bool wasLast = found + 1 == _packs.end();
    _packs.erase(found);
    // Keeps the rule that the last card is full. In an expanded stack the new last card is full
    // already, and the call returns at once.
    if (wasLast && !_packs.empty()) _packs.back()->SetIsFullView(true, AnimationDuration);
    // The object outlives its place in the list until it has shrunk to minus the spacing, where it
    // takes no room, and is destroyed then.
    pack.Hide(-Spacing(), AnimationDuration, [](CurrencyPackTransferView& hidden) { Platform::Object::Destroy(&hidden.GetGameObject()); });
}

void CurrencyPackTransferViewsGroup::OnPackSelected(CurrencyPackTransferView& pack) {
    // In a collapsed stack a press only serves to expand it. A lone card has nothing to expand, so
    // it can be selected at any time.
    if (!_isInteractable && _packs.size() > 1) return;
    // While the popup is open, taps on it would otherwise count as taps beside the stack and
    // collapse it. The flag is cleared when the popup closes.
    _isSkipPopupActive = true;
    Platform::ObjectRef<CurrencyPackTransferViewsGroup> self(this);
    CurrencyPackTransferSkipPopup::Open({pack.Transfer(), _transfersController}, [self] {
        if (self) self->_isSkipPopupActive = false;
    });
}

void CurrencyPackTransferViewsGroup::OnTransferRetrieved(const CurrencyPackTransfer& transfer) {
    // Cards are matched by the delivery's value. A retrieved delivery without a card changes
    // nothing here and starts no HUD effect.
    const auto found = std::find_if(_packs.begin(), _packs.end(), [&](auto* pack) { return pack->Transfer() == transfer; });
    if (found == _packs.end()) return;
    auto* pack = *found;
    if (auto* hud = GameHudManager::Instance()) {
        const auto currency = transfer.Currency;
        // The balance is read when the HUD asks for it, not now, and the currency is captured by
        // value because the delivery's reference may be gone by then. The icon's position is taken
        // before RemovePack starts to shrink the card.
        hud->SetCurrencyWithFx(
            currency, transfer.Amount,
            [currency] {
                auto* save = GameSaveData::Instance();
                return save ? save->GetCurrency(currency) : 0;
            },
            pack->CurrencyIconPosition(), CounterIncreaseDuration);
    }
    RemovePack(*pack);
}

void CurrencyPackTransferViewsGroup::OnTapStarted(Platform::Vector2 screenPosition) {
    if (_isSkipPopupActive) return;
    auto* root = _packsRoot.Get();
    if (!root) return;
    const auto* uiCamera = Wendax::UICamera::Instance();
    Platform::Vector2 local;
    // The second test relies on the point that the first one fills in, so the order matters. A tap
    // inside the cards' root expands the stack and one outside collapses it; SetIsExpanded ignores
    // a repeat.
    const bool hit = Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                         *root, screenPosition, uiCamera ? uiCamera->Camera() : nullptr, local) &&
                     root->GetRect().Contains(local);
    SetIsExpanded(hit);
}

// --- the controller

void CurrencyPackTransfersUIController::Initialize(CurrencyPackTransfersController& controller) {
    // A repeated call replaces the existing group, so two stacks are not left side by side.
    Deinit();
    auto* hud = GameHudManager::Instance();
    auto* counter = hud ? hud->GetCurrencyControl(Currency::Bucks) : nullptr;
    try {
        auto& object = Platform::Assets::SceneObjectResources::Instantiate(GroupPath, &GetTransform());
        auto* group = object.GetComponent<CurrencyPackTransferViewsGroup>();
        if (!group) {
            Platform::Console::LogError(std::string("CurrencyPackTransfersUIController: '") + GroupPath + "' has no group.");
            Platform::Object::Destroy(&object);
            return;
        }
        // Stored before the group is initialized, so that Deinit can still destroy the object if
        // initialization throws. Such an exception is logged below and goes no further.
        _packsGroup = group;
        Platform::ObjectRef<CurrencyPackTransfersUIController> self(this);
        // Without a counter the group gets null and UpdatePosition returns early, so the stack
        // stays where the scene put it.
        group->Initialize(controller, counter ? counter->RectTransform() : nullptr, [self](Platform::RectTransform& bindTo) {
            return self ? self->CalculateRelativePosition(bindTo) : Platform::Vector2{};
        });
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("CurrencyPackTransfersUIController: ") + error.what());
    }
}

void CurrencyPackTransfersUIController::Deinit() {
    if (auto* group = _packsGroup.Get()) Platform::Object::Destroy(&group->GetGameObject());
    _packsGroup = nullptr;
}

void CurrencyPackTransfersUIController::SetOnTop(bool onTop) {
    if (auto* canvas = _canvas.Get()) canvas->SetSortingOrder(onTop ? _onTopSorting : _defaultSorting);
}

Platform::Vector2 CurrencyPackTransfersUIController::CalculateRelativePosition(Platform::RectTransform& bindTo) const {
    const auto* own = GetComponent<Platform::RectTransform>();
    const auto bounds = own ? bindTo.RectIn(*own) : bindTo.GetRect();
    const auto centre = bounds.Center();
    // Takes the right edge and the lower edge of the bounds: a centre of (100, 50) with a size of
    // 40 x 20 gives (120, 40). The group adds its own offset to this.
    return {centre.x + bounds.width / 2, centre.y - bounds.height / 2};
}

void CurrencyPackTransfersUIController::Update() {
    if (auto* group = _packsGroup.Get()) group->ProcessUpdate();
}

void CurrencyPackTransfersUIController::LateUpdate() {
    if (auto* group = _packsGroup.Get()) group->ProcessLateUpdate();
}

// --- the skip popup

void CurrencyPackTransferSkipPopup::Open(Input input, std::function<void()> closed) {
    Show(std::move(input), [closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
}

void CurrencyPackTransferSkipPopup::OnLoaded(const Input& parameters) {
    _transfer = parameters.Transfer;
    _controller = parameters.TransfersController;
    // A caller may leave the controller out; the game's own is used then.
    if (!_controller)
        if (auto* game = GameManager::Instance()) _controller = game->CurrencyPackTransfers();
    if (!_contentMissing && !_controller) {
        Platform::Console::LogError("CurrencyPackTransferSkipPopup: there is no deliveries controller.");
        Wendax::UIScreen<CurrencyPackTransferSkipPopup, Input, std::any>::Close({});
        return;
    }
    if (_controller) {
        Platform::ObjectRef<CurrencyPackTransferSkipPopup> self(this);
        _retrieved = _controller->CurrencyPackTransferRetrieved.Subscribe(
            [self](CurrencyPackTransfersController& controller, const CurrencyPackTransfer&) {
                // The event may concern another delivery, so the popup looks at its own due time.
                // If a different delivery is retrieved while this one still has time left, the
                // popup stays open.
                if (self && self->_transfer.IsReady(controller.GetCurrentDateTime())) self->Close({});
            });
        if (auto* amount = _amount.Get()) amount->SetText(std::to_string(_transfer.Amount));
        // Has to be set before UpdateValues, which returns without it. It also stands for a
        // controller being present, which UpdateValues and SkipPrice use without a check.
        _loaded = true;
        UpdateValues();
    }
    if (!Load(parameters)) return;
    CloseOn(_closeButton.Get(), {});
    CloseOn(_touchBlocker.Get(), {});
    if (auto* button = _skipButton.Get()) {
        Platform::ObjectRef<CurrencyPackTransferSkipPopup> self(this);
        _skipClick = button->OnClick().Subscribe([self] {
            if (self) self->Skip();
        });
    }
}

// A result of -1 means the price could not be worked out and is distinct from 0, which is free.
// The popup then shows an empty price and Skip does nothing, while a price of 0 still goes through
// the purchase.
std::int32_t CurrencyPackTransferSkipPopup::SkipPrice() const {
    const auto remaining = (_transfer.GetTime - _controller->GetCurrentDateTime()).TotalSeconds();
    try {
        // A delivery already due costs nothing; a negative price would pay the player.
        return std::max(0, _controller->GetCurrencyPackTransferSkipAmount(_transfer.Currency, remaining));
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("CurrencyPackTransferSkipPopup: ") + error.what());
        return -1;
    }
}

void CurrencyPackTransferSkipPopup::UpdateValues() {
    if (!_loaded) return;
    if (auto* timer = _timer.Get())
        timer->SetText(Tovik::TimeSpanExtensions::ToHHMMSS(_transfer.GetTime - _controller->GetCurrentDateTime()));
    if (auto* price = _skipPrice.Get()) {
        const auto amount = SkipPrice();
        price->SetText(amount < 0 ? std::string() : std::to_string(amount));
    }
}

void CurrencyPackTransferSkipPopup::Update() { UpdateValues(); }

void CurrencyPackTransferSkipPopup::Skip() {
    if (!_loaded || !Interactable()) return;
    // The price is worked out again at the click, so it fits the time left at that moment and not
    // the text last shown. The delivery is retrieved and the popup closed only in the purchase's
    // callback.
    const auto price = SkipPrice();
    if (price < 0) return;
    Platform::ObjectRef<CurrencyPackTransferSkipPopup> self(this);
    IngamePurchasesHelper::TryPurchase(Currency::Gems, price, Placement, Placement, [self] {
        if (!self || !self->_controller) return;
        self->_controller->RetrieveCurrencyPackTransfer(self->_transfer, true);
        self->Close({});
    });
}

void CurrencyPackTransferSkipPopup::OnDestroy() {
    // The popup's own subscriptions are dropped before the base class cleans up, so neither event
    // can reach a half-destroyed popup.
    _retrieved.Reset();
    _skipClick.Reset();
    NoticePopup::OnDestroy();
}

}  // namespace Game
