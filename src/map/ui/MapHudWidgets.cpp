/*
 * Drives the map's HUD pieces: side buttons with an optional countdown, the control of the house
 * being renovated, the house progress bar and the play button's energy and level views.
 * ActiveHousesController listens to the map model, picks the house and tells ActiveHouseControl to
 * show, hide or change it; the energy views refresh on the energy controller's event. Animations
 * carry their component as id, so a new one or the component's destruction can stop the running
 * one. Callbacks hold an ObjectRef and look the component up when they run.
 */
#include "map/ui/MapHudWidgets.h"

#include <algorithm>
#include <cmath>

#include "app/TaskExtensions.h"
#include "economy/EconomyLinks.h"
#include "economy/EnergyController.h"
#include "game/GameFlowLinks.h"
#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "game/ILevelScene.h"
#include "map/MapObjectsController.h"
#include "map/ui/ActiveHouseNotificationBadge.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/NotificationBadgeKinds.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/TweenTimerController.h"
#include "ui/kit/UITweens.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::Tweening::Tweens;

using Wendax::UI::UITweens::Uniform;

void SetShown(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

EnergyController* Energy() { return EconomyLinks::Energy(); }

}  // namespace

// The active house.

// The HUD's side buttons.

namespace {

// Holds the one source all side buttons share. The registration is made on the first call and
// empties the source when the process state of the map layer is reset.
HudButton::EventEndTimes& EndTimes() {
    static HudButton::EventEndTimes source;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { source = {}; });
    return source;
}

}  // namespace

void HudButton::SetEventEndTimes(EventEndTimes source) { EndTimes() = std::move(source); }

HudButton::HudButton() = default;
// Takes the references and layout values only. The click subscription and the timer are left out,
// so a clone subscribes for itself in Awake and starts its own countdown.
HudButton::HudButton(const HudButton& other)
    : Platform::Component(other), _button(other._button), _layoutElement(other._layoutElement), _content(other._content),
      _viewRoot(other._viewRoot), _timerView(other._timerView), _height(other._height), _animationDuration(other._animationDuration) {}
HudButton::~HudButton() = default;

void HudButton::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_layoutElement);
    remap.Remap(_content);
    remap.Remap(_viewRoot);
    remap.Remap(_timerView);
}

void HudButton::Awake() {
    auto* button = _button.Get();
    if (!button) return;
    Platform::ObjectRef<HudButton> self(this);
    _click.value = button->OnClick().Subscribe([self] {
        if (auto* hudButton = self.Get()) hudButton->OnButtonClicked();
    });
}

void HudButton::OnDestroy() {
    // Stops the tweens tagged with this button before it goes, since the button's address is their
    // id.
    Tweens::Kill(this);
    _click.value.Reset();
    if (auto& timer = _timer.value) timer->Dispose();
}

void HudButton::SetContentScale(float scale) {
    if (auto* content = _content.Get()) content->GetTransform().SetLocalScale(Uniform(scale));
}

void HudButton::ShowImmediate() {
    // Without this, a Show or Hide still running would overwrite the height and scale set here.
    Tweens::Kill(this);
    if (auto* layout = _layoutElement.Get()) layout->PreferredHeight = _height;
    SetContentScale(1);
}

void HudButton::HideImmediate() {
    Tweens::Kill(this);
    if (auto* layout = _layoutElement.Get()) layout->PreferredHeight = 0;
    SetContentScale(0);
}

namespace {

/// The layout element's preferred height to `height`.
Tween HeightTo(const Platform::ObjectRef<Platform::LayoutElement>& layout, float height, float duration) {
    // The element is looked up on each read and write, so a tween outliving it reads 0 and writes
    // nothing.
    return Tweens::To<float>([layout] { return layout ? layout->PreferredHeight : 0.0f; },
                             [layout](float value) {
                                 if (auto* element = layout.Get()) element->PreferredHeight = value;
                             },
                             height, duration);
}

Tween ScaleTo(const Platform::ObjectRef<Platform::RectTransform>& content, float scale, float duration) {
    // Reads x alone and writes all axes from it, so the content's scale is treated as uniform.
    return Tweens::To<float>([content] { return content ? content->GetTransform().LocalScale().x : 0.0f; },
                             [content](float value) {
                                 if (auto* rect = content.Get()) rect->GetTransform().SetLocalScale(Uniform(value));
                             },
                             scale, duration);
}

}  // namespace

// Opens the layout slot first and then pops the content into it, so the whole takes two animation
// durations. The tweens start from the current height and scale, which lets it take over from a
// Hide cut short.
void HudButton::Show() {
    Tweens::Kill(this);
    auto sequence = Tweens::CreateSequence();
    sequence.Append(HeightTo(_layoutElement, _height, _animationDuration))
        .Append(ScaleTo(_content, 1, _animationDuration).SetEase(Ease::OutBack));
    sequence.SetUpdate(true).SetId(this);
}

// Unlike Show, height and scale run together here, so it takes one animation duration. The
// callback is appended after both and may be empty.
void HudButton::Hide(std::function<void()> callback) {
    Tweens::Kill(this);
    auto sequence = Tweens::CreateSequence();
    sequence.Append(HeightTo(_layoutElement, 0, _animationDuration))
        .Join(ScaleTo(_content, 0, _animationDuration).SetEase(Ease::InBack))
        .AppendCallback([callback = std::move(callback)] {
            if (callback) callback();
        });
    sequence.SetUpdate(true).SetId(this);
}

// Swells to 1.1, dips to 0.95 and settles at 1 in 0.15 + 0.2 + 0.1 = 0.45 s. It shares the id of
// Show and Hide, so either of them ends it.
void HudButton::Bounce() {
    auto sequence = Tweens::CreateSequence();
    sequence.Append(ScaleTo(_content, 1.1f, 0.15f).SetEase(Ease::OutCirc))
        .Append(ScaleTo(_content, 0.95f, 0.2f).SetEase(Ease::InOutCirc))
        .Append(ScaleTo(_content, 1.0f, 0.1f).SetEase(Ease::InOutCirc));
    sequence.SetUpdate(true).SetId(this);
}

void HudButton::ShowTimer(const std::string& eventId) {
    auto* view = _timerView.Get();
    if (!view) return;
    const auto& source = EndTimes();
    // An uninstalled source and an event unknown to it come out the same: no end time, a warning,
    // and the view left as it was.
    const auto end = source ? source(eventId) : std::nullopt;
    if (!end) {
        Platform::Console::LogWarning("HudButton: the event " + eventId + " has no end time; no countdown.");
        return;
    }
    view->GetGameObject().SetActive(true);
    // A second call for the same button disposes the earlier countdown before replacing it. The
    // view is handed a plain pointer, while _timer keeps the controller alive.
    if (auto& old = _timer.value) old->Dispose();
    _timer.value = std::make_shared<Wendax::UI::TweenTimerController>();
    view->Attach(_timer.value.get());
    _timer.value->Start(*end, std::nullopt, false, false);
}

void ActiveHouseControl::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_button);
    remap.Remap(_progressFill);
    remap.Remap(_progressValue);
}

void ActiveHouseControl::Awake() {
    auto* button = _button.Get();
    if (!button) return;
    Platform::ObjectRef<ActiveHouseControl> self(this);
    // The house id is read at the click, not at subscription, so the click starts the house given
    // by the latest Initialize. Without a game manager the click does nothing.
    _click.value = button->OnClick().Subscribe([self] {
        auto* control = self.Get();
        auto* game = GameManager::Instance();
        if (!control || !game) return;
        (void)Vornis::Threading::TaskExtensions::ApplyEngineExceptionLogger(
            game->StartHouseLevelAsync(control->_levelHouseId, "hud_control", &control->GetGameObject().GetScene(), true));
    });
}

void ActiveHouseControl::OnDestroy() {
    Tweens::Kill(this);
    _click.value.Reset();
}

void ActiveHouseControl::Initialize(const std::string& houseId) {
    auto* model = MapObjectsController::Current();
    // Progress, badge and click all work with the id of the house's scene, which may differ from
    // the id passed in. Without a map model the passed id is used as it is.
    _levelHouseId = model ? model->GetHouseScene(houseId) : houseId;
    auto* save = GameSaveData::Instance();
    SetProgress(save ? save->GetHouseDataOrEmptyData(_levelHouseId).HouseLevelData.PlayData.LevelProgress : 0.0f);
    // The search includes inactive children, because the badge's object is built inactive and is
    // switched off again whenever it isn't wanted.
    auto* badge = GetGameObject().GetComponentInChildren<ActiveHouseNotificationBadge>(true);
    if (!badge) return;
    // The save is part of the condition because the badge is initialized from its house data just
    // below.
    const bool shown = save && model && model->Settings().ShowHousePlayButtonNotification();
    badge->GetGameObject().SetActive(shown);
    if (shown) badge->Initialize(save->GetHouseDataOrEmptyData(_levelHouseId));
}

void ActiveHouseControl::SetProgress(float progress) {
    // A value approximately equal to the last one changes neither fill nor text.
    if (Platform::Mathf::Approximately(progress, _progress)) return;
    _progress = progress;
    if (auto* fill = _progressFill.Get()) fill->SetFillAmount(progress);
    if (auto* text = _progressValue.Get()) text->SetText(ProgressPercentText(progress));
}

void ActiveHouseControl::SetStatus(bool shown) {
    _shown = shown;
    ApplyShown();
    // The HUD manager gets the root's rect while the control is shown and null once it is hidden.
    if (auto* hud = GameHudManager::Instance()) hud->SetActiveHouseButtonRect(shown ? _root.Get() : nullptr);
}

void ActiveHouseControl::SetInLevel(bool inLevel) {
    // The controller calls this on every Update, so an unchanged value must cost nothing.
    if (inLevel == _inLevel) return;
    _inLevel = inLevel;
    ApplyShown();
}

// Two independent flags decide visibility: a control shown on the map disappears when a level
// starts and returns after it, without Show being called again. One hidden meanwhile stays hidden.
void ActiveHouseControl::ApplyShown() { GetGameObject().SetActive(_shown && !_inLevel); }

void ActiveHouseControl::ShowImmediate() {
    Tweens::Kill(this);
    SetStatus(true);
    if (auto* root = _root.Get()) root->GetTransform().SetLocalScale(Uniform(1));
}

void ActiveHouseControl::HideImmediate() {
    Tweens::Kill(this);
    SetStatus(false);
    if (auto* root = _root.Get()) root->GetTransform().SetLocalScale(Uniform(0));
}

void ActiveHouseControl::Show() {
    Tweens::Kill(this);
    // Activates the object before growing it. The scale starts from where it stands, which is 0
    // after HideImmediate or a finished Hide.
    SetStatus(true);
    if (auto* root = _root.Get())
        Wendax::UI::UITweens::LocalScaleTo(root->GetTransform(), Uniform(1), AnimationDuration).SetEase(Ease::OutBack).SetUpdate(true).SetId(this);
}

void ActiveHouseControl::Hide(std::function<void()> callback) {
    Tweens::Kill(this);
    Platform::ObjectRef<ActiveHouseControl> self(this);
    // Deactivation waits for the end of the shrink, and the caller's callback runs after it, so
    // the callback may show the control again at once.
    auto done = [self, callback = std::move(callback)] {
        if (auto* control = self.Get()) control->SetStatus(false);
        if (callback) callback();
    };
    auto* root = _root.Get();
    // With no root there is nothing to animate, so the callback runs before Hide returns.
    if (!root) return done();
    Wendax::UI::UITweens::LocalScaleTo(root->GetTransform(), Uniform(0), AnimationDuration)
        .SetEase(Ease::InBack)
        .SetUpdate(true)
        .SetId(this)
        .OnComplete(std::move(done));
}

std::optional<std::string> ActiveHousesController::FirstRenovatedHouse() {
    auto* model = MapObjectsController::Current();
    if (!model) return std::nullopt;
    // Only the houses of the map settings' list count: a simple house being renovated is skipped;
    // so is a house whose plot on the map is not bought yet, though its building may already
    // count as being renovated once it is shown.
    for (const auto& house : model->GetAllHouses()) {
        // The list's order decides: the first house that passes both checks wins, and later ones
        // are not looked at.
        if (model->IsDefaultBuilding(house) || model->GetBuildingState(house) != MapBuildingStateType::Renovating) continue;
        const auto plot = model->GetObjectState(house);
        // A house without an available map object skips the plot check and can still be chosen.
        if (model->IsObjectAvailable(house) && (plot == MapObjectStateType::Locked || plot == MapObjectStateType::Unlocked)) continue;
        return house;
    }
    return std::nullopt;
}

void ActiveHousesController::Start() {
    auto* control = _activeHouseControl.Get();
    if (!control) return;
    // Hidden before the search, so with no house being renovated the control stays out of sight
    // until an event brings one.
    control->HideImmediate();
    if (auto* model = MapObjectsController::Current()) {
        Platform::ObjectRef<ActiveHousesController> self(this);
        _changed.value = model->BuildingStateChanged().Subscribe([self](MapObjectsController&, const std::string& id) {
            if (auto* controller = self.Get()) controller->OnBuildingStateChanged(id);
        });
        // A house's plot bought makes the house one being renovated, also while a story step runs.
        _plotChanged.value = model->ObjectStateChanged().Subscribe([self](MapObjectsController&, const std::string&, bool) {
            if (auto* controller = self.Get()) controller->OnPlotChanged();
        });
    }
    // An empty string stands for no active house throughout this class.
    _activeRenovatedHouse = FirstRenovatedHouse().value_or(std::string());
    if (_activeRenovatedHouse.empty()) return;
    control->Initialize(_activeRenovatedHouse);
    control->ShowImmediate();
}

void ActiveHousesController::Update() {
    // The level scene is polled each frame; the control acts only when the answer changes.
    if (auto* control = _activeHouseControl.Get()) control->SetInLevel(ILevelScene::Current() != nullptr);
}

void ActiveHousesController::OnBuildingStateChanged(const std::string& buildingId) {
    auto* actions = GameFlowLinks::Actions();
    // Building changes during a narrative action are passed over here. OnPlotChanged has no such
    // check, so a plot bought in a story step still counts.
    if (actions && actions->IsNarrativeActionActive()) return;
    if (buildingId == _activeRenovatedHouse) return;
    ShowHouse(FirstRenovatedHouse().value_or(std::string()));
}

void ActiveHousesController::OnPlotChanged() {
    auto house = FirstRenovatedHouse().value_or(std::string());
    // The event's id isn't needed: the choice is made afresh, and the control moves only if the
    // result differs.
    if (house != _activeRenovatedHouse) ShowHouse(std::move(house));
}

// From no house to A the control is just shown; from A to B it hides, is filled for B and shows
// again; from A to none it only hides.
void ActiveHousesController::ShowHouse(std::string house) {
    auto* control = _activeHouseControl.Get();
    if (!control) return;
    const bool wasShown = !_activeRenovatedHouse.empty();
    // Stored before hiding starts, because the callback reads this field rather than a captured
    // id. If the house changes from B to C during the shrink, C is the one shown.
    _activeRenovatedHouse = std::move(house);
    if (!wasShown) {
        if (_activeRenovatedHouse.empty()) return;
        control->Initialize(_activeRenovatedHouse);
        control->Show();
        return;
    }
    Platform::ObjectRef<ActiveHousesController> self(this);
    control->Hide([self] {
        auto* controller = self.Get();
        auto* shown = controller ? controller->_activeHouseControl.Get() : nullptr;
        // The house may have been cleared by the time the control is hidden; it then stays hidden.
        if (!shown || controller->_activeRenovatedHouse.empty()) return;
        shown->Initialize(controller->_activeRenovatedHouse);
        shown->Show();
    });
}

// The house progress bar.

void HouseProgressItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_lockImage);
    remap.Remap(_completeImage);
    remap.Remap(_barFillImage);
    remap.Remap(_rhombFillImage);
}

// The first half of the amount fills the bar and the second half the rhomb: 0.25 gives bar 0.5 and
// rhomb 0, 0.75 gives bar 1 and rhomb 0.5. The lock shows at exactly 0 and gives way to the
// complete image at any amount above it.
void HouseProgressItem::SetFill(float amount) {
    SetShown(_lockImage, amount == 0.0f);
    SetShown(_completeImage, amount > 0.0f);
    if (auto* bar = _barFillImage.Get()) bar->SetFillAmount(std::clamp(2 * amount, 0.0f, 1.0f));
    if (auto* rhomb = _rhombFillImage.Get()) rhomb->SetFillAmount(std::clamp(2 * amount - 1, 0.0f, 1.0f));
}

void HouseProgress::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_template);
    remap.Remap(_finishItem);
}

void HouseProgress::OnDestroy() { Tweens::Kill(this); }

void HouseProgress::SetUp(std::int32_t roomsCount) {
    // The items are made once; a different room count in a later call has no effect.
    if (_inited) return;
    _inited = true;
    auto* first = _template.Get();
    if (!first) return;
    auto& items = _roomsItems.value;
    // The template itself serves as the first item, so 3 rooms need two clones, and a count of 0
    // still leaves one item.
    items.emplace_back(first);
    auto* parent = first->GetTransform().Parent();
    for (std::int32_t i = 1; i < roomsCount; ++i) items.emplace_back(&Platform::Object::Instantiate(*first, parent));
}

// Spreads the progress over the items, starting from the last one in the list. With 4 items and
// 0.625 the product is 2.5, so the last two are full, the second is half full and the first is
// empty.
void HouseProgress::ShowValue(float progress) {
    _progress = progress;
    const auto& items = _roomsItems.value;
    const auto n = static_cast<std::int32_t>(items.size());
    for (std::int32_t i = 0; i < n; ++i)
        if (auto* item = items[static_cast<std::size_t>(n - 1 - i)].Get())
            item->SetFill(std::clamp(static_cast<float>(n) * progress - static_cast<float>(i), 0.0f, 1.0f));
    // The finish item has no partial state: it fills only at exactly 1.
    if (auto* finish = _finishItem.Get()) finish->SetFill(progress == 1.0f ? 1.0f : 0.0f);
}

void HouseProgress::SetProgressImmediate(float progress, std::int32_t roomsCount) {
    SetUp(roomsCount);
    ShowValue(progress);
}

void HouseProgress::SetProgress(float progress, std::int32_t roomsCount) {
    SetUp(roomsCount);
    Tweens::Kill(this);
    Platform::ObjectRef<HouseProgress> self(this);
    // ShowValue records each step in _progress, so a call that interrupts a running animation goes
    // on from the value on screen.
    Tweens::Virtual<float>(_progress, progress, _animationDuration, [self](float value) {
        if (auto* bar = self.Get()) bar->ShowValue(value);
    }).SetUpdate(true).SetId(this);
}

// The play button.

void PlayButtonEnergyCounter::RemapReferences(const Platform::ObjectRemap& remap) {
    // The base class has references of its own, which a clone needs remapped too.
    EnergyDecreaseEffect::RemapReferences(remap);
    remap.Remap(_unlimitedCounter);
    remap.Remap(_defaultCounter);
    remap.Remap(_amount);
}

void PlayButtonEnergyCounter::DeferredAwake() {
    EnergyDecreaseEffect::DeferredAwake();
    auto* energy = Energy();
    // With energy switched off there are no changes to follow, so nothing is subscribed.
    if (!energy || !energy->IsEnergyEnabled()) return;
    Platform::ObjectRef<PlayButtonEnergyCounter> self(this);
    _changed = energy->EnergyChanged().Subscribe([self] {
        if (auto* counter = self.Get()) counter->Refresh();
    });
}

void PlayButtonEnergyCounter::Refresh() {
    auto* energy = Energy();
    const auto* settings = GameSettings::Instance();
    if (auto* amount = _amount.Get(); amount && settings)
        amount->SetText("X" + std::to_string(settings->EnergySettings().LevelEnergyCost()));
    const bool unlimited = energy && energy->IsUnlimited();
    SetShown(_unlimitedCounter, unlimited);
    SetShown(_defaultCounter, !unlimited);
    if (!energy) return;
    const auto count = energy->EnergyCount();
    // Animates only a drop against the count last shown: 5 to 4 plays, 4 to 5 doesn't. The first
    // refresh just records the count, and none plays while energy is unlimited.
    if (_shownOnce && !unlimited && count < _currentEnergyUI) PlayDecreaseAnimation(count);
    _shownOnce = true;
    // Recorded during unlimited energy as well, so the next comparison is with the latest count.
    _currentEnergyUI = count;
}

void PlayButtonLevel::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_energyOffContainer);
    remap.Remap(_energyOnContainer);
    remap.Remap(_levelEnergyOffText);
    remap.Remap(_levelEnergyOnText);
}

void PlayButtonLevel::Start() {
    auto* energy = Energy();
    if (energy && energy->IsEnergyEnabled()) {
        Platform::ObjectRef<PlayButtonLevel> self(this);
        _changed.value = energy->EnergyChanged().Subscribe([self] {
            if (auto* level = self.Get()) level->Refresh();
        });
    }
    // Runs with or without a subscription, so the level number is filled in when energy is off.
    Refresh();
}

void PlayButtonLevel::Refresh() {
    auto* energy = Energy();
    // The energy layout needs a controller, energy enabled and a limited supply; otherwise the
    // plain layout shows. Exactly one of the two containers is active.
    const bool energyShown = energy && energy->IsEnergyEnabled() && !energy->IsUnlimited();
    SetShown(_energyOnContainer, energyShown);
    SetShown(_energyOffContainer, !energyShown);
    const auto* save = GameSaveData::Instance();
    // Without a save the button reads level 1. Both texts get the number, so either container is
    // right when it is switched on.
    const auto level = std::to_string(save ? save->LevelNumber : 1);
    if (auto* text = _levelEnergyOffText.Get()) text->SetText(level);
    if (auto* text = _levelEnergyOnText.Get()) text->SetText(level);
}

// Builds the control under a separate holder that carries the controller. ApplyShown deactivates
// the control's own object, which leaves the holder active, so the controller can keep updating
// and bring the control back.
ActiveHousesController& ActiveHouseTemplate::Build(Platform::GameObject& parent) {
    auto& holder = parent.CreateChild("ActiveHouse");
    auto& area = holder.AddComponent<Platform::RectTransform>();
    area.SetAnchors(Platform::Vector2::zero, Platform::Vector2::one);
    area.SetSizeDelta(Platform::Vector2::zero);
    auto& controller = holder.AddComponent<ActiveHousesController>();
    // On the map's left edge, above the store button and below the side panel: the house's
    // picture with its progress on a bar across its foot.
    auto& entry = holder.CreateChild("Control");
    auto& rect = entry.AddComponent<Platform::RectTransform>();
    rect.SetAnchors(Platform::Vector2::zero, Platform::Vector2::zero);
    rect.SetAnchoredPosition({110, 390});
    rect.SetSizeDelta({160, 160});
    entry.AddComponent<Platform::Image>().SetSprite(std::make_shared<const Platform::Sprite>("home_button"));
    auto& control = entry.AddComponent<ActiveHouseControl>();
    control._root = &rect;
    control._button = &entry.AddComponent<Platform::Button>();
    // Back and fill share one place and size, so the filled image covers the back exactly. Neither
    // is a raycast target, which leaves clicks to the button.
    const auto bar = [&](const char* name, const char* sprite) -> Platform::Image& {
        auto& object = entry.CreateChild(name);
        auto& place = object.AddComponent<Platform::RectTransform>();
        place.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        place.SetAnchoredPosition({0, -20});
        place.SetSizeDelta({150, 40});
        auto& image = object.AddComponent<Platform::Image>();
        image.SetSprite(std::make_shared<const Platform::Sprite>(sprite));
        image.SetRaycastTarget(false);
        return image;
    };
    bar("Back", "progress_back");
    auto& fill = bar("Fill", "progress_fill");
    fill.SetImageType(Platform::ImageType::Filled);
    fill.SetFillAmount(0.0f);
    control._progressFill = &fill;
    auto& value = entry.CreateChild("Value");
    auto& valueRect = value.AddComponent<Platform::RectTransform>();
    valueRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    valueRect.SetAnchoredPosition({0, -20});
    valueRect.SetSizeDelta({150, 40});
    auto& text = value.AddComponent<Platform::Text>();
    text.SetFontSize(30);
    text.SetColor(Platform::Color::white);
    text.SetRaycastTarget(false);
    control._progressValue = &text;
    // The badge in the control's top right corner, shown when the map settings ask for it.
    auto& badge = entry.CreateChild("NotificationBadge");
    auto& badgeRect = badge.AddComponent<Platform::RectTransform>();
    badgeRect.SetAnchoredPosition({66, 66});
    badgeRect.SetSizeDelta({56, 56});
    badge.AddComponent<ActiveHouseNotificationBadge>();
    Wendax::UI::AddNotificationBadgeViews(badge, {56, 56});
    // Starts inactive; ActiveHouseControl::Initialize activates it when a save is there and the
    // map settings want the notification.
    badge.SetActive(false);
    controller._activeHouseControl = &control;
    return controller;
}

}  // namespace Game
