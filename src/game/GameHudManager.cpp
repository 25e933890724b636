/*
 * Runs the HUD's currency counters, settings or pause button, transition splash, recycling button
 * and hints. Init applies the visibility rules and subscribes to the save's currency changes; each
 * change applies the rules again until Deinit drops the subscription. A counter's visibility joins
 * a flag kept here with the amount in the save, so it has to be recomputed when either changes.
 * Screens outside the HUD are reached through handlers shared by the whole process. The parts come
 * from SetParts, or from a copy followed by RemapReferences, and a call whose part is absent does
 * nothing beyond running its callback where it takes a completion callback.
 */
#include "game/GameHudManager.h"

#include "economy/FlyingCurrencyFx.h"
#include "economy/UIProgressViews.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutRebuilder.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/TweenPresets.h"

namespace Game {

namespace {

// One set for the process, not one per HUD, so handlers survive a HUD being destroyed and created
// again. The reset registration is made on the first call and empties the set with the Game
// layer's state.
HudHandlers& Handlers() {
    static HudHandlers handlers;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { handlers = {}; });
    return handlers;
}

// Accepts null, so callers can pass the result of Get() on an unset reference directly.
void SetObjectActive(Platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

// Copies only the wired parts and the visibility flags. The subscriptions, the by-type descriptor
// cache, the on-top record, the level canvas pointer and the settings screen mode are left out and
// start fresh in the copy. A new wired part has to be added here, in RemapReferences and in
// SetParts.
GameHudManager::GameHudManager(const GameHudManager& other)
    : HudManager(other),
      _settingsButton(other._settingsButton),
      _pauseIcon(other._pauseIcon),
      _settingsIcon(other._settingsIcon),
      _resourcesContainer(other._resourcesContainer),
      _loadingSplash(other._loadingSplash),
      _progressSortingOrder(other._progressSortingOrder),
      _resourcesSortingOrder(other._resourcesSortingOrder),
      _settingsSortingOrder(other._settingsSortingOrder),
      _progressControl(other._progressControl),
      _recyclingControl(other._recyclingControl),
      _currencyDescriptors(other._currencyDescriptors),
      _debugControls(other._debugControls),
      _shadedHint(other._shadedHint),
      _isGemsCounterVisible(other._isGemsCounterVisible),
      _isKeysCounterVisible(other._isKeysCounterVisible),
      _isTicketsCounterVisible(other._isTicketsCounterVisible) {}

// A copy's references still name the source's objects until this replaces them with their
// counterparts. A part left out here would keep the copy acting on the original HUD.
void GameHudManager::RemapReferences(const Platform::ObjectRemap& remap) {
    HudManager::RemapReferences(remap);
    remap.Remap(_settingsButton);
    remap.Remap(_pauseIcon);
    remap.Remap(_settingsIcon);
    remap.Remap(_resourcesContainer);
    remap.Remap(_loadingSplash);
    remap.Remap(_progressSortingOrder);
    remap.Remap(_resourcesSortingOrder);
    remap.Remap(_settingsSortingOrder);
    remap.Remap(_progressControl);
    remap.Remap(_recyclingControl);
    // The reference sits inside each descriptor, so the list is walked. The by-type cache needs no
    // remapping in a new copy, which starts without one.
    for (auto& descriptor : _currencyDescriptors) remap.Remap(descriptor.control);
    remap.Remap(_debugControls);
    remap.Remap(_shadedHint);
}

GameHudManager* GameHudManager::Instance() { return HudManager::GetInstanceOnScene<GameHudManager>(true); }

// Replaces the whole set: a handler left empty in the argument is empty afterwards, and the calls
// that use it do nothing.
void GameHudManager::SetHandlers(HudHandlers handlers) { Handlers() = std::move(handlers); }
const HudHandlers& GameHudManager::InstalledHandlers() { return Handlers(); }

// Only stores the parts. The visibility flags reach the counters when the rules are next applied,
// for example by Init.
void GameHudManager::SetParts(const Parts& parts) {
    _settingsButton = parts.SettingsButton;
    _pauseIcon = parts.PauseIcon;
    _settingsIcon = parts.SettingsIcon;
    _resourcesContainer = parts.ResourcesContainer;
    _loadingSplash = parts.LoadingSplash;
    _progressSortingOrder = parts.ProgressSortingOrder;
    _resourcesSortingOrder = parts.ResourcesSortingOrder;
    _settingsSortingOrder = parts.SettingsSortingOrder;
    _progressControl = parts.ProgressControl;
    _recyclingControl = parts.RecyclingControl;
    _currencyDescriptors = parts.CurrencyDescriptors;
    // The cache holds copies of the old descriptors; kept, it would go on handing out the previous
    // controls.
    _currencyDescriptorsByType.reset();
    _debugControls = parts.DebugControls;
    _shadedHint = parts.ShadedHint;
    _isGemsCounterVisible = parts.IsGemsCounterVisible;
    _isKeysCounterVisible = parts.IsKeysCounterVisible;
    _isTicketsCounterVisible = parts.IsTicketsCounterVisible;
}

void GameHudManager::Awake() {
    HudManager::Awake();
    try {
        _levelCanvasResourceObject = &Platform::Assets::SceneObjectResources::Load(LevelCanvasPath);
    } catch (const std::exception& error) {
        // A level then opens without its canvas; the HUD itself still works.
        Platform::Console::LogError(std::string("GameHudManager: ") + error.what());
    }
    // The mode is read when the click comes, not now, so SetIsPauseButton changes what the button
    // opens without a new subscription.
    if (auto* button = _settingsButton.Get())
        _settingsClick = button->OnClick().Subscribe([this] { OpenSettingsScreen(_settingsScreenMode); });
    SetObjectActive(_debugControls.Get(), false);
}

// The currency listener captures this object, so it is dropped before the base class tears down.
void GameHudManager::OnDestroy() {
    Deinit();
    HudManager::OnDestroy();
}

// Null both when no control is wired and when the wired one does not implement the interface, so
// callers have to test the result.
IUIRecyclingController* GameHudManager::UIRecyclingController() const {
    return dynamic_cast<IUIRecyclingController*>(_recyclingControl.Get());
}

// Built on the first call and kept until SetParts clears it, which also ends the life of the
// returned reference. Two descriptors for one currency throw here, while GetCurrencyControl
// quietly takes the first.
const std::map<Currency, Wendax::UI::CurrencyDescriptor>& GameHudManager::CurrencyDescriptorsByType() {
    if (!_currencyDescriptorsByType) {
        std::map<Currency, Wendax::UI::CurrencyDescriptor> byType;
        for (const auto& descriptor : _currencyDescriptors)
            if (!byType.emplace(descriptor.currency, descriptor).second)
                throw Platform::DuplicateKeyException(CurrencyInfo::Name(descriptor.currency));
        // Stored only once complete: after a duplicate has thrown, the cache is still empty and
        // the next call builds again.
        _currencyDescriptorsByType = std::move(byType);
    }
    return *_currencyDescriptorsByType;
}

void GameHudManager::Init() {
    SetObjectActive(_debugControls.Get(), false);
    ApplyCounterRules();
    // Without a save there is nothing to listen to. The rules above have by then hidden gems and
    // keys, and tickets count as 0.
    if (auto* save = GameSaveData::Instance())
        _currencyChanged = save->CurrencyChanged.Subscribe(
            [this](std::int32_t type, std::int32_t total, std::int32_t, const std::string&) { OnCurrencyChanged(type, total); });
}

// Assigning an empty subscription releases the current one; with none held this changes nothing.
void GameHudManager::Deinit() { _currencyChanged = {}; }

void GameHudManager::OnCurrencyChanged(std::int32_t type, std::int32_t total) {
    // Gems and bucks are set by the code that changes them, often with flying icons.
    const auto currency = static_cast<Currency>(type);
    // Only keys and tickets take their number from the event. When gems go from 0 to 5, this line
    // leaves the number alone and the rules below make the counter appear.
    if (currency == Currency::Keys || currency == Currency::Tickets) SetCurrency(currency, total, CurrencyFxDuration);
    // Runs for every currency because a change may cross zero: keys going from 1 to 0 hide their
    // counter.
    ApplyCounterRules();
}

// --- counters ------------------------------------------------------------------------------------

Wendax::CurrencyControl* GameHudManager::GetCurrencyControl(Currency currency) const {
    // The first descriptor of the currency decides. The result is null when there is none or when
    // its control reference is empty, and callers treat both alike.
    for (const auto& descriptor : _currencyDescriptors)
        if (descriptor.currency == currency) return descriptor.control.Get();
    return nullptr;
}

bool GameHudManager::HasCurrencyControl(Currency currency) const { return GetCurrencyControl(currency) != nullptr; }

void GameHudManager::SetCurrency(Currency currency, std::int32_t value, float duration) {
    if (auto* control = GetCurrencyControl(currency)) control->SetValueTo(value, duration);
}

void GameHudManager::AddBucks(std::int32_t bucks, const std::string& placement) {
    auto* save = GameSaveData::Instance();
    if (!save) return;
    // The save changes first and the counter then shows the value it returns, with duration 0.
    // Without a save neither changes.
    SetCurrency(Currency::Bucks, save->ChangeBucks(bucks, placement), 0);
}

// Sets the counter's state directly, past the flags and amounts, so the next ApplyCounterRules can
// override it for gems, keys and tickets. The container is laid out again at once because its
// visible content may have changed.
void GameHudManager::ShowCounter(Currency currency, bool show) {
    if (auto* control = GetCurrencyControl(currency)) control->GetGameObject().SetActive(show);
    RelayoutResourcesContainer();
}

bool GameHudManager::IsCounterShown(Currency currency) const {
    auto* control = GetCurrencyControl(currency);
    // Reads the counter's own flag only: it stays true while SetResourcesVisible has the container
    // around it hidden.
    return control && control->GetGameObject().ActiveSelf();
}

// Bucks have no rule: their counter keeps the state last given to it, whatever the amount.
void GameHudManager::ApplyCounterRules() {
    ApplyHeldCurrencyRule(Currency::Gems, _isGemsCounterVisible);
    ApplyHeldCurrencyRule(Currency::Keys, _isKeysCounterVisible);
    ApplyTicketsRule();
}

// Permission and possession are both needed: with the flag set, 3 gems show the counter and 0 hide
// it. No save hides it too, and the order of the tests keeps a null save from being read.
void GameHudManager::ApplyHeldCurrencyRule(Currency currency, bool visible) {
    const auto* save = GameSaveData::Instance();
    ShowCounter(currency, visible && save && save->GetCurrency(currency) > 0);
}

// Tickets differ from gems and keys in that an empty counter can stay. With the flag set, 0
// tickets show unless the settings hide empty counters, and 1 ticket shows either way. Missing
// settings count as not hiding, a missing save as 0 tickets.
void GameHudManager::ApplyTicketsRule() {
    const auto* save = GameSaveData::Instance();
    const auto* settings = GameSettings::Instance();
    const bool hideEmpty = settings && settings->HideEmptyTicketCounter();
    const std::int32_t tickets = save ? save->GetTickets() : 0;
    ShowCounter(Currency::Tickets, _isTicketsCounterVisible && (tickets > 0 || !hideEmpty));
}

// Stores the flag before applying the rule, so later currency changes respect it. For gems, keys
// and tickets, true is only a permission and the amount still decides; bucks follow the argument
// directly, and other currencies are ignored.
void GameHudManager::SetCurrencyVisibility(Currency currency, bool visible) {
    switch (currency) {
        case Currency::Gems:
            _isGemsCounterVisible = visible;
            ApplyHeldCurrencyRule(Currency::Gems, visible);
            break;
        case Currency::Keys:
            _isKeysCounterVisible = visible;
            ApplyHeldCurrencyRule(Currency::Keys, visible);
            break;
        case Currency::Tickets:
            _isTicketsCounterVisible = visible;
            ApplyTicketsRule();
            break;
        case Currency::Bucks: ShowCounter(Currency::Bucks, visible); break;
        default: break;
    }
}

void GameHudManager::SetAllCurrencyVisibility(bool visible) {
    for (Currency currency : {Currency::Bucks, Currency::Gems, Currency::Tickets, Currency::Keys})
        SetCurrencyVisibility(currency, visible);
}

void GameHudManager::RelayoutResourcesContainer() {
    if (auto* container = _resourcesContainer.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
}

// Switches the container only; each counter keeps its own state and has it again when the
// container returns.
void GameHudManager::SetResourcesVisible(bool show) { SetObjectActive(_resourcesContainer.Get(), show); }

// --- on-top counters and panels ------------------------------------------------------------------

void GameHudManager::SetCurrencyOnTop(Currency currency, bool onTop) {
    auto* control = GetCurrencyControl(currency);
    if (!control) return;
    control->SetOnTop(onTop);
    // Recorded only after a control was found, so IsCurrencyControlOnTop does not report a raise
    // that never happened.
    _onTopCurrencyControls[currency] = onTop;
}

bool GameHudManager::IsCurrencyControlOnTop(Currency currency) const {
    auto it = _onTopCurrencyControls.find(currency);
    return it != _onTopCurrencyControls.end() && it->second;
}

// Sends flying icons from the source to the counter. The amount goes to the effect only; the
// number shown comes from valueGetter, called at the first hit, so it reflects the value at that
// moment. Without a counter the call returns early and runs none of the callbacks.
void GameHudManager::SetCurrencyWithFx(Currency currency, std::int32_t increaseAmount,
                                       std::function<std::int32_t()> valueGetter, Platform::Vector3 sourcePosition,
                                       std::function<void(bool)> setCurrencyControlOnTop, bool useSourceZPosition,
                                       float counterIncreaseDuration) {
    auto* control = GetCurrencyControl(currency);
    if (!control) return;
    // Aims at the counter's icon when it has one, else at the control itself.
    Platform::Vector3 target = control->Image() ? control->Image()->GetTransform().Position() : control->GetTransform().Position();
    // Puts both ends at one depth so that the flight does not move along z. With the source at z 5
    // and the counter at z 90, true puts both at 5 and false both at 90.
    if (useSourceZPosition)
        target.z = sourcePosition.z;
    else
        sourcePosition.z = target.z;

    FlyingCurrencyFx::ShowOptions options;
    if (auto* rect = control->RectTransform()) options.Parent = &rect->GetTransform();
    options.TargetPosition = target;
    options.SetCurrency(currency);
    options.CurrencyControl = control;
    options.SetCurrencyAmount(increaseAmount);
    options.SourcePosition = sourcePosition;
    options.UseImageNativeSize = true;
    options.IsFeedbackActive = true;
    options.StartingScaleMin = 1.6f;
    options.StartingScaleMax = 2.0f;
    options.SetCurrencyControlOnTop = std::move(setCurrencyControlOnTop);
    // The callbacks run after this method has returned, when the counter may be gone, so they hold
    // a reference and check it each time instead of keeping the raw pointer.
    Platform::ObjectRef<Wendax::CurrencyControl> counter(control);
    options.FirstHitCallback = [counter, valueGetter = std::move(valueGetter), counterIncreaseDuration] {
        if (auto* c = counter.Get(); c && valueGetter) c->SetValueTo(valueGetter(), counterIncreaseDuration);
    };
    options.FlyEndRepeatFx = [counter] {
        auto* c = counter.Get();
        auto* root = c ? c->Root() : nullptr;
        if (root) Wendax::UI::TweenPresets::DOBounceSimple(root->GetTransform(), 0.9f, 1.0f, 0.15f, 0);
    };
    FlyingCurrencyFx::Show(std::move(options));
}

// Short form without an on-top callback; the flight takes the counter's depth, not the source's.
void GameHudManager::SetCurrencyWithFx(Currency currency, std::int32_t amount, std::function<std::int32_t()> valueGetter,
                                       Platform::Vector3 sourcePosition, float duration) {
    SetCurrencyWithFx(currency, amount, std::move(valueGetter), sourcePosition, nullptr, false, duration);
}

void GameHudManager::SetElementOnTop(Platform::Canvas& canvas, Wendax::UI::SortingOrderComponent* component,
                                     bool componentOnTop) {
    // The panels' sorting components are optional; an unset one leaves the canvas order as it is.
    if (!component) return;
    if (componentOnTop)
        component->Attach(canvas, 1, 0);
    else
        component->Detach(canvas);
}

void GameHudManager::SetProgressPanelOnTopOf(Platform::Canvas& canvas, bool componentOnTop) {
    SetElementOnTop(canvas, _progressSortingOrder.Get(), componentOnTop);
}

void GameHudManager::SetResourcesPanelOnTopOf(Platform::Canvas& canvas, bool componentOnTop) {
    SetElementOnTop(canvas, _resourcesSortingOrder.Get(), componentOnTop);
}

void GameHudManager::SetSettingsPanelOnTopOf(Platform::Canvas& canvas, bool componentOnTop) {
    SetElementOnTop(canvas, _settingsSortingOrder.Get(), componentOnTop);
}

// --- the settings button -------------------------------------------------------------------------

void GameHudManager::SetIsSettingsButtonVisible(bool isVisible) { SetObjectActive(_settingsButton.Get(), isVisible); }

// Gives one button two roles. True disables the raycasters, shows the pause icon and makes a click
// open the Pause mode; false reverses all three, so a level has to call it again when it ends. Two
// canvases are found by object name and skipped when absent, so renaming one would silently leave
// its raycaster on. The second argument has no effect.
void GameHudManager::SetIsPauseButton(bool isPauseButton, bool /*moveButtonDown*/) {
    // While a level runs the room's pins, windows and furniture may lie under the counters and the
    // offer buttons: their touches go to the room.
    for (auto* canvas : {_resourcesContainer ? &_resourcesContainer->GetGameObject() : nullptr, GetGameObject().Find("EnergyCanvas"),
                         GetGameObject().Find("BundleOffersCanvas")})
        if (auto* raycaster = canvas ? canvas->GetComponent<Platform::GraphicRaycaster>() : nullptr) raycaster->SetEnabled(!isPauseButton);
    SetObjectActive(_pauseIcon.Get(), isPauseButton);
    SetObjectActive(_settingsIcon.Get(), !isPauseButton);
    _settingsScreenMode = isPauseButton ? SettingsScreenMode::Pause : SettingsScreenMode::Settings;
}

// Asks for Pause whatever mode the button is in.
void GameHudManager::OnPauseButtonClicked() { OpenSettingsScreen(SettingsScreenMode::Pause); }

void GameHudManager::OpenSettingsScreen(SettingsScreenMode mode) const {
    if (const auto& open = Handlers().OpenSettingsScreen) open(mode);
}

// --- the splash shorthands -----------------------------------------------------------------------

void GameHudManager::ShowTransitShadow(std::function<void()> callback, float delay) {
    ShowTransitionSplash(SplashTransition::ViewStyle::Auto, std::move(callback), delay);
}

void GameHudManager::HideTransitShadow(std::function<void()> callback, float delay) {
    HideTransitionSplash(std::move(callback), delay);
}

// With no splash wired the callback runs at once, inside this call and without the delay, so a
// flow that continues from it does not stall.
void GameHudManager::ShowTransitionSplash(SplashTransition::ViewStyle style, std::function<void()> callback, float delay) {
    if (auto* splash = _loadingSplash.Get())
        splash->Show(style, std::move(callback), delay, TransitShadowPostDelay);
    else if (callback)
        callback();
}

void GameHudManager::HideTransitionSplash(std::function<void()> callback, float delay) {
    // Passes 0 as the last argument, where HideTransitionSplashAsync passes
    // TransitShadowPostDelay.
    if (auto* splash = _loadingSplash.Get())
        splash->Hide(std::move(callback), delay, 0);
    else if (callback)
        callback();
}

Platform::Task<void> GameHudManager::ShowTransitionSplashAsync(SplashTransition::ViewStyle style, float delay,
                                                               std::optional<Platform::CancellationToken> token) {
    auto* splash = _loadingSplash.Get();
    // Without a splash the task is already complete: awaiting it goes straight on, and neither the
    // delay nor the token is used.
    return splash ? splash->ShowAsync(style, delay, TransitShadowPostDelay, token) : Platform::CompletedTask();
}

Platform::Task<void> GameHudManager::HideTransitionSplashAsync(float delay, std::optional<Platform::CancellationToken> token) {
    auto* splash = _loadingSplash.Get();
    return splash ? splash->HideAsync(delay, TransitShadowPostDelay, token) : Platform::CompletedTask();
}

// --- groups and others ---------------------------------------------------------------------------

void GameHudManager::PrepareProgressContainerForTutorial() {
    // The progress container has no reference of its own; it is looked up on the object that
    // carries the progress panel's sorting component, so both have to stay on one object.
    auto* sorting = _progressSortingOrder.Get();
    if (auto* container = sorting ? sorting->GetComponent<UIProgressControlContainer>() : nullptr)
        container->PrepareForTutorial();
}

void GameHudManager::ShowProgressContainer(std::function<void()> callback) {
    auto* sorting = _progressSortingOrder.Get();
    if (auto* container = sorting ? sorting->GetComponent<UIProgressControlContainer>() : nullptr)
        container->Show(std::move(callback));
    else if (callback)
        callback();
}

void GameHudManager::SetRecyclingControlVisible(bool visible, bool animated) {
    if (auto* recycling = UIRecyclingController()) recycling->SetRecyclingButtonVisible(visible, animated);
}

void GameHudManager::ShowShadedHint(Platform::RectTransform& rect, const std::string& message) {
    if (auto* hint = dynamic_cast<IShadedHint*>(_shadedHint.Get())) hint->Show(rect, false, message, nullptr);
}

void GameHudManager::SetVisible(bool visible) { GetGameObject().SetActive(visible); }

// Changes no HUD element's visibility: it only calls the FreeAllEmojies handler, if one is
// installed.
void GameHudManager::HideAllUI() {
    if (const auto& free = Handlers().FreeAllEmojies) free();
}

// Awake and Init both hide these controls, so the first toggle after either shows them.
void GameHudManager::ToggleDebugControls() {
    if (auto* controls = _debugControls.Get()) controls->GetGameObject().SetActive(!controls->GetGameObject().ActiveSelf());
}

}  // namespace Game
