/*
 * Presents a contest before it is entered and starts its level, free or after a purchase, and
 * builds the reward tiles shown there. The scene builder wires the parts into the popup, OnLoaded
 * fills them from the contest and subscribes the buttons, and StartEvent closes the popup and
 * launches the level. Tiles are cloned from one inactive template, then each is initialized with
 * experience or a reward. Taps count only while the popup is interactable, which begins when the
 * entrance animation ends. Every way of closing passes through Close, whose flag also stops a
 * start requested after it.
 */
#include "contests/liveops/LiveOpsStartPopup.h"

#include <exception>
#include <utility>

#include "contests/ContestViewLibraries.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsModel.h"
#include "contests/liveops/LiveOpsScreens.h"
#include "economy/Descriptors.h"
#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/EntityViews.h"
#include "economy/IngamePurchasesHelper.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "map/InputsHelper.h"
#include "platform/core/Console.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/tween/Tweens.h"
#include "screens/ContentParts.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/localization/LocalizationService.h"
#include "state/GameSaveData.h"
#include "ui/kit/UITweens.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

// Falls back to the key itself while the localization service is not ready.
std::string Localized(const std::string& key) {
    auto& localization = Wendax::Localization::LocalizationService::Instance();
    return localization.IsReady() ? localization.GetLocalizedString(key) : key;
}

// Sets the sprite before activating the object, since the tile's images are built inactive. An
// empty reference is skipped.
void ShowSprite(const Platform::ObjectRef<Platform::Image>& image, std::shared_ptr<const Platform::Sprite> sprite) {
    auto* shown = image.Get();
    if (!shown) return;
    shown->SetSprite(std::move(sprite));
    shown->GetGameObject().SetActive(true);
}

template <class T>
void SetActive(const Platform::ObjectRef<T>& part, bool active) {
    if (auto* object = part.Get()) object->GetGameObject().SetActive(active);
}

}  // namespace

// --- reward tile ---

LiveopsRewardItem::LiveopsRewardItem(const LiveopsRewardItem& other)
    : Component(other),
      _hidenIcon(other._hidenIcon),
      _rewardIcon(other._rewardIcon),
      _amount(other._amount),
      _xpAmount(other._xpAmount),
      _background(other._background),
      _xpContainer(other._xpContainer),
      _rect(other._rect),
      _targetScale(other._targetScale) {}

// The copy constructor copies the template's references, so a clone would keep pointing at the
// template's parts without this step. A new reference field has to be added both there and here.
// The entity is left out of the copy, and a clone has none until Initialize.
void LiveopsRewardItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_hidenIcon);
    remap.Remap(_rewardIcon);
    remap.Remap(_amount);
    remap.Remap(_xpAmount);
    remap.Remap(_background);
    remap.Remap(_xpContainer);
    remap.Remap(_rect);
}

// The scale is also kept in _targetScale, because AnimateInPreparation sets the transform to 0 and
// an entrance needs to know where to end. Big tiles are drawn without their background.
void LiveopsRewardItem::SetSize(bool bigState) {
    _targetScale = Wendax::UI::UITweens::Uniform(bigState ? BigScale : 1.0f);
    GetTransform().SetLocalScale(_targetScale);
    if (auto* background = _background.Get()) background->SetEnabled(!bigState);
}

void LiveopsRewardItem::Initialize(std::int32_t xpAmount, bool bigState) {
    SetSize(bigState);
    if (auto* text = _xpAmount.Get()) text->SetText(std::to_string(xpAmount));
    SetActive(_xpContainer, true);
    _entity = EntitiesHelper::GetEntity(RewardSettings::Create(EntityType::Experience, "", xpAmount));
}

// The entity is made before the hidden check, so a hidden tile still carries its reward for
// callers of Entity().
void LiveopsRewardItem::Initialize(const LiveOpsEventRewardSettings& eventReward, bool bigState) {
    SetSize(bigState);
    try {
        // A reward that cannot be turned into an entity is logged and leaves the tile without one,
        // so the remaining tiles are still made.
        _entity = EntitiesHelper::GetEntity(eventReward.Reward);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("LiveopsRewardItem: the reward does not show: ") + error.what());
        _entity.reset();
    }
    if (eventReward.IsHiden) {
        SetActive(_hidenIcon, true);
        return;
    }
    // With no entity, no sprite view or no icon, the tile keeps only its background and shows no
    // amount either.
    const auto* view = _entity ? dynamic_cast<const ISpriteView*>(_entity->View()) : nullptr;
    if (!view || !view->Icon()) return;
    ShowSprite(_rewardIcon, view->Icon());
    // A single item gets no label; an amount of 2 reads "x2".
    if (_entity->Amount() >= 2)
        if (auto* text = _amount.Get()) {
            text->SetText("x" + std::to_string(_entity->Amount()));
            text->GetGameObject().SetActive(true);
        }
}

void LiveopsRewardItem::AnimateInPreparation() { GetTransform().SetLocalScale(Wendax::UI::UITweens::Uniform(0)); }

void LiveopsRewardItem::Hide() { GetGameObject().SetActive(false); }

Platform::RectTransform* LiveopsRewardItem::Rect() {
    if (auto* set = _rect.Get()) return set;
    return GetGameObject().GetComponent<Platform::RectTransform>();
}

// The result is in display order with experience first: three rewards give four tiles, and an
// empty list still gives one. The pointers do not own the tiles, which live in the scene under the
// root.
std::vector<LiveopsRewardItem*> LiveopsRewardItems::Create(LiveopsRewardItem& templateItem, Platform::Transform& root, std::int32_t xp,
                                                           const std::vector<LiveOpsEventRewardSettings>& rewards, bool bigState) {
    std::vector<LiveopsRewardItem*> items;
    auto clone = [&]() -> LiveopsRewardItem& {
        auto& item = Platform::Object::Instantiate(templateItem, &root);
        // The popup deactivates its template before cloning, so each copy is switched on here.
        item.GetGameObject().SetActive(true);
        items.push_back(&item);
        return item;
    };
    clone().Initialize(xp, bigState);
    for (const auto& reward : rewards) clone().Initialize(reward, bigState);
    return items;
}

LiveopsRewardItem& LiveopsRewardItems::Build(Platform::GameObject& root) {
    auto& item = root.AddComponent<LiveopsRewardItem>();
    ContentParts::Place(root, {0, 0}, {200, 200});
    // A tile made from the template tells its row to lay it out; the tile is only shown, never touched.
    root.AddComponent<Platform::LayoutElement>();
    // Uses a child of that name if the scene document already has one and creates it otherwise;
    // either way it is placed anew.
    auto part = [&](const char* name, Platform::Vector2 at, Platform::Vector2 size, Platform::GameObject* parent = nullptr) -> Platform::GameObject& {
        auto& under = parent ? *parent : root;
        auto* found = under.Find(name);
        auto& object = found ? *found : under.CreateChild(name);
        ContentParts::Place(object, at, size);
        return object;
    };
    item._background = &part("Background", {0, 0}, {200, 200}).AddComponent<Wendax::UI::RoundedRectImage>();
    item._background->SetRaycastTarget(false);
    auto& hidden = part("Hidden", {0, 0}, {160, 160});
    item._hidenIcon = &hidden.AddComponent<Platform::Image>();
    item._hidenIcon->SetRaycastTarget(false);
    // This part, the icon, the amount and the experience block all start inactive, and Initialize
    // turns on just those its tile needs.
    hidden.SetActive(false);
    auto& icon = part("Icon", {0, 20}, {140, 140});
    item._rewardIcon = &icon.AddComponent<Platform::Image>();
    item._rewardIcon->SetRaycastTarget(false);
    icon.SetActive(false);
    // The amounts in ink on the light tile, below the icon.
    auto& amount = part("Amount", {50, -72}, {120, 50});
    item._amount = &amount.AddComponent<Platform::Text>();
    item._amount->SetColor(Wendax::UI::UiColours::Ink);
    item._amount->SetRaycastTarget(false);
    amount.SetActive(false);
    auto& xp = part("Xp", {0, 0}, {200, 200});
    item._xpContainer = &Wendax::ScreenDocument::Rect(xp);
    // Created under the "Xp" object, so it is separate from the tile's own "Amount" and appears
    // and disappears with the experience block.
    auto& xpAmount = part("Amount", {0, -60}, {160, 60}, &xp);
    item._xpAmount = &xpAmount.AddComponent<Platform::Text>();
    item._xpAmount->SetColor(Wendax::UI::UiColours::Ink);
    item._xpAmount->SetRaycastTarget(false);
    xp.SetActive(false);
    return item;
}

// --- start popup ---

void LiveopsEventStartPopup::OnLoaded(const LiveopsEventStartPopupInput& parameters) {
    _parameters = parameters;
    UIScreen::OnLoaded(parameters);
    const auto& contest = _parameters.LiveOpsEvent;
    // Everything below reads the contest, so the popup closes here before any button is
    // subscribed.
    if (!contest) {
        Platform::Console::LogError("LiveopsEventStartPopup: opened without a contest");
        InternalClose();
        return;
    }
    // The view is given a raw pointer; the shared pointer in _parameters keeps the controller
    // alive alongside the popup.
    if (auto* timer = _timerView.Get(); timer && _parameters.TimerController) timer->Attach(_parameters.TimerController.get());
    // Translated first and then upper-cased by the current culture, as the key itself is not
    // display text.
    if (auto* title = _title.Get())
        title->SetText(Platform::CultureCatalog::CurrentCulture().TextInfo().ToUpper(Localized(contest->TitleKey)));
    if (auto* description = _description.Get()) description->SetText(Localized(contest->DescriptionKey));
    if (auto* views = LiveOpsEventsViewLibrary::Instance())
        if (const auto* view = views->GetViewSettingsByEventId(contest->PreviewId))
            if (auto* preview = _eventPreview.Get()) preview->SetSprite(std::make_shared<Platform::Sprite>(view->View));

    // A contest without a slot counts as free.
    const auto slot = contest->Slot();
    const bool forPrice = slot && slot->Queue().IsPriceQueue;
    if (forPrice) {
        const auto price = contest->EventPrice();
        auto* library = ResourcesLibrary::Instance();
        if (const auto* pile = library ? library->GetResourceDescriptor(price.currency, ResourcePackType::Pack0) : nullptr)
            if (auto* icon = _priceButtonIcon.Get()) icon->SetSprite(std::make_shared<Platform::Sprite>(pile->smallIcon));
        if (auto* count = _priceButtonCount.Get()) count->SetText(std::to_string(price.value));
    }
    // Exactly one of the two start buttons is active; they occupy the same place in the window.
    SetActive(_priceStartEventButton, forPrice);
    SetActive(_freeStartEventButton, !forPrice);

    // Hidden before cloning so that the template itself does not show beside its copies.
    if (auto* tile = _rewardTemplate.Get(); tile && _rewardRoot) {
        tile->GetGameObject().SetActive(false);
        _rewardItems = LiveopsRewardItems::Create(*tile, _rewardRoot->GetTransform(), contest->RewardXp, contest->RewardsSettings, false);
    }

    Platform::ObjectRef<LiveopsEventStartPopup> self(this);
    // Each handler holds an ObjectRef and not the popup itself, and ignores taps while the popup
    // is not interactable. The subscriptions are kept in _clicks until Close clears them.
    const auto onClick = [&](const Platform::ObjectRef<Wendax::UI::WenButton>& button, void (LiveopsEventStartPopup::*handler)()) {
        if (auto* pressed = button.Get()) _clicks.push_back(pressed->OnClick().Subscribe([self, handler] {
            if (auto* popup = self.Get(); popup && popup->Interactable()) (popup->*handler)();
        }));
    };
    onClick(_closeButton, &LiveopsEventStartPopup::InternalClose);
    onClick(_shadeButton, &LiveopsEventStartPopup::InternalClose);
    onClick(_freeStartEventButton, &LiveopsEventStartPopup::StartEvent);
    onClick(_priceStartEventButton, &LiveopsEventStartPopup::StartEventForPrice);
    onClick(_infoButton, &LiveopsEventStartPopup::OpenTutorial);

    // Taps are blocked until the entrance has finished, or not at all if there is no animation.
    SetInteractable(false);
    if (auto* animation = _viewAnimation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0, [self] {
            // A popup that began closing during its entrance must not become interactable again.
            if (auto* popup = self.Get(); popup && !popup->_closing) popup->SetInteractable(true);
        });
    } else {
        SetInteractable(true);
    }
    // Comes after the buttons are set up, because it hides the info button and points at the free
    // start button.
    TutorialActions();
    Wendax::Analytics::AnalyticsHelper::TrackLiveopsPreviewScreenOpen(contest->AnalyticsEvent());
}

// Does nothing outside the contests' tutorial stage. In it, the player is led to the free start
// button by a shade and a hand.
void LiveopsEventStartPopup::TutorialActions() {
    const auto& manager = LiveOpsManager::Instance();
    if (!manager || !manager->IsTutorialStage()) return;
    Wendax::Analytics::AnalyticsHelper::TrackTutorialStep("530_liveops_click");
    SetActive(_infoButton, false);
    // Done before the check below, so inputs are enabled even when there is no tutorial view or
    // start button.
    InputsHelper::SetInputsEnabled(InputType::All, true);
    auto* tutorials = GameFlowLinks::Tutorials();
    auto* start = _freeStartEventButton.Get();
    if (!tutorials || !start) return;
    tutorials->HideAll();
    Platform::ObjectRef<LiveopsEventStartPopup> self(this);
    // A tap through the shade starts the contest under the same interactable check as the button.
    tutorials->ShowShadeOver(&start->GetTransform(), [self] {
        if (auto* popup = self.Get(); popup && popup->Interactable()) popup->StartEvent();
    });
    tutorials->ShowClickHandAtUiObject(&start->GetTransform(), {}, 0.5f);
}

// Asks for the purchase at the contest's price and leaves the rest to StartEvent, which runs from
// the purchase callback. By then the popup may have gone, hence the ObjectRef.
void LiveopsEventStartPopup::StartEventForPrice() {
    if (_closing || !_parameters.LiveOpsEvent) return;
    const auto price = _parameters.LiveOpsEvent->EventPrice();
    Platform::ObjectRef<LiveopsEventStartPopup> self(this);
    IngamePurchasesHelper::TryPurchase(price.currency, price.value, Placement, Placement, [self] {
        if (auto* popup = self.Get()) popup->StartEvent();
    });
}

// Shared by the free button, the tutorial shade and the purchase callback. Because InternalClose
// sets _closing, a second call does nothing.
void LiveopsEventStartPopup::StartEvent() {
    if (_closing || !_parameters.LiveOpsEvent) return;
    auto contest = _parameters.LiveOpsEvent;
    // The tutorial step is tracked once per save; the flag set here keeps later starts from
    // repeating it.
    if (auto* save = GameSaveData::Instance(); save && !save->LiveOps.IsFirstLiveOpsLevelStarted) {
        Wendax::Analytics::AnalyticsHelper::TrackTutorialStep("540_liveops_start");
        save->LiveOps.IsFirstLiveOpsLevelStarted = true;
    }
    if (const auto& manager = LiveOpsManager::Instance()) manager->UserEntersEvent(*contest);
    // Copied to a local, like the contest, before closing: without an animation the screen closes
    // at once, and the members should not be read after that.
    auto* unload = _parameters.SceneToUnload;
    InternalClose();
    if (auto* game = GameManager::Instance()) game->StartLiveOpsEventLevelAsync(contest, Source, unload);
}

void LiveopsEventStartPopup::OpenTutorial() { LiveOpsTutorialScreen::Open({}); }

void LiveopsEventStartPopup::InternalClose() { Close(std::any{}); }

// Hides the tutorial overlay and drops the click subscriptions straight away, but the base class
// closes the screen only after the exit animation, or immediately when there is none.
void LiveopsEventStartPopup::Close(const std::any& result) {
    if (_closing) return;
    _closing = true;
    if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    ClosingStarted();
    _clicks.clear();
    auto* animation = _viewAnimation.Get();
    if (!animation) {
        UIScreen::Close(result);
        return;
    }
    // The callback runs later, so it takes its own copy of the result and checks that the popup
    // still exists.
    Platform::ObjectRef<LiveopsEventStartPopup> self(this);
    animation->AnimateOut(0, [self, result] {
        if (self) self->UIScreen::Close(result);
    });
}

void LiveopsEventStartPopup::OnDestroy() {
    Platform::Tweening::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

// --- content ---

void LiveOpsStartPopupContent::Register() {
    Wendax::ScreenDocument::RegisterScene(LiveopsEventStartPopup::SceneName, "assets/Local/LiveopsEventStartPopup.json", BuildStartPopup);
}

void LiveOpsStartPopupContent::BuildStartPopup(Platform::GameObject& root) {
    auto& popup = root.AddComponent<LiveopsEventStartPopup>();
    ContentParts::ScreenRoot(root);
    const ContentParts::Elements parts(root, LiveopsEventStartPopup::SceneName,
                                       {"Shade", "Window", "Window/Title", "Window/Description", "Window/Preview", "Window/Timer",
                                        "Window/Rewards", "Window/RewardTemplate", "Window/FreeButton", "Window/PriceButton",
                                        "Window/PriceButton/Icon", "Window/PriceButton/Count", "Window/InfoButton", "Window/CloseButton"});
    // With an element missing, the popup's references stay empty; OnLoaded tests them before use.
    if (!parts.Complete()) return;
    // The returned element is what OnLoaded plays for the entrance and Close for the exit.
    popup._viewAnimation = &ContentParts::PopupWindow(root, parts["Shade"], parts["Window"], {960, 1400});
    // The whole shade acts as a button, so a tap outside the window closes the popup like the
    // close button.
    popup._shadeButton = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();
    // The title between the info and close buttons; the preview clear of the timer below it.
    ContentParts::Place(parts["Window/Title"], {0, 600}, {660, 120});
    popup._title = &parts["Window/Title"].AddComponent<Platform::Text>();
    popup._title->SetRaycastTarget(false);
    ContentParts::Place(parts["Window/Description"], {0, 460}, {880, 140});
    popup._description = &parts["Window/Description"].AddComponent<Platform::Text>();
    popup._description->SetRaycastTarget(false);
    ContentParts::Place(parts["Window/Preview"], {0, 140}, {800, 480});
    popup._eventPreview = &parts["Window/Preview"].AddComponent<Platform::Image>();
    ContentParts::Place(parts["Window/Timer"], {0, -160}, {400, 80});
    auto& timer = parts["Window/Timer"].AddComponent<Wendax::UI::TextTimerView>();
    timer._timerText = &parts["Window/Timer"].AddComponent<Platform::Text>();
    timer._timerText->SetRaycastTarget(false);
    popup._timerView = &timer;
    ContentParts::Place(parts["Window/Rewards"], {0, -330}, {880, 220});
    popup._rewardRoot = &Wendax::ScreenDocument::Rect(parts["Window/Rewards"]);
    // Tiles are built 200 wide: four of them with three gaps of 20 take 860 of the row's 880.
    auto& layout = parts["Window/Rewards"].AddComponent<Platform::HorizontalLayoutGroup>();
    layout.Spacing = 20;
    // The template sits beside the reward row and not inside it; Create puts the clones into the
    // row.
    popup._rewardTemplate = &LiveopsRewardItems::Build(parts["Window/RewardTemplate"]);
    ContentParts::Place(parts["Window/FreeButton"], {0, -560}, {480, 160});
    popup._freeStartEventButton = &ContentParts::Button(parts["Window/FreeButton"], "liveops_start_free_key");
    // Same position and size as the free button, which works because OnLoaded shows one of the
    // two.
    ContentParts::Place(parts["Window/PriceButton"], {0, -560}, {480, 160});
    popup._priceStartEventButton = &ContentParts::Button(parts["Window/PriceButton"], "");
    // Icon and count are children of the price button, so they are hidden with it for a free
    // contest.
    ContentParts::Place(parts["Window/PriceButton/Icon"], {-120, 0}, {90, 90});
    popup._priceButtonIcon = &parts["Window/PriceButton/Icon"].AddComponent<Platform::Image>();
    ContentParts::Place(parts["Window/PriceButton/Count"], {60, 0}, {200, 100});
    popup._priceButtonCount = &parts["Window/PriceButton/Count"].AddComponent<Platform::Text>();
    ContentParts::Place(parts["Window/InfoButton"], {-400, 620}, {100, 100});
    popup._infoButton = &ContentParts::Button(parts["Window/InfoButton"], "");
    ContentParts::Place(parts["Window/CloseButton"], {400, 620}, {100, 100});
    popup._closeButton = &ContentParts::Button(parts["Window/CloseButton"], "");
}

}  // namespace Game
