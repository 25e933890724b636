#pragma once
// The game's heads-up display: the currency counters with their visibility rules, the settings
// (or pause) button, the XP and energy group, the recycling button, the shaded hint, the
// developer controls and, above everything, the transition splash.
//
// Sections: the instance and accessors, counters, on-top counters and panels, the settings
// button, the splash shorthands, groups and others, scene set-up.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/IGameHud.h"
#include "economy/UIProgressViews.h"
#include "game/HudNeighbours.h"
#include "game/SplashTransition.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/Currency.h"
#include "ui/kit/CurrencyCounters.h"
#include "ui/kit/SortingOrderComponent.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/HudManager.h"

namespace Game {

/// One per game layer, made from the inactive template by the game controller and reached
/// through Instance. The visibility rules: gems show when allowed and above 0, keys likewise,
/// tickets when allowed and above 0 or while the store's HideEmptyTicketCounter is off (no save
/// counts as 0 tickets); bucks only by SetCurrencyVisibility. Every visibility change rebuilds
/// the resources panel's layout at once. Main thread.
class GameHudManager final : public Wendax::HudManager, public IGameHud {
public:
    /// Seconds a counter takes to count to a new value after a currency change.
    static constexpr float CurrencyFxDuration = 1.5f;
    /// The resource path of the level canvas template.
    static constexpr const char* LevelCanvasPath = "level_ui/LevelCanvas";

    GameHudManager() = default;
    GameHudManager(const GameHudManager& other);

    /// The HUD of the loaded scenes when it is the game's, else null.
    static GameHudManager* Instance();
    static void SetHandlers(HudHandlers handlers);
    static const HudHandlers& InstalledHandlers();

    // --- accessors ---
    SplashTransition* LoadingSplash() const { return _loadingSplash.Get(); }
    bool TransitionSplashVisible() const { return _loadingSplash && _loadingSplash->Visible(); }
    UIProgressController* ProgressControl() const { return _progressControl.Get(); }
    IUIRecyclingController* UIRecyclingController() const;
    Platform::RectTransform* ActiveHouseButtonRect() const { return _activeHouseButtonRect.Get(); }
    void SetActiveHouseButtonRect(Platform::RectTransform* rect) { _activeHouseButtonRect = rect; }
    /// Built from the descriptor list on first use; DuplicateKeyException for a currency listed
    /// twice.
    const std::map<Currency, Wendax::UI::CurrencyDescriptor>& CurrencyDescriptorsByType();
    /// The level canvas template (null when it could not be loaded).
    Platform::GameObject* LevelCanvasResourceObject() const { return _levelCanvasResourceObject.Get(); }

    /// Hides the developer controls, applies the gems, keys and tickets rules and follows the
    /// save's currency changes.
    void Init();
    /// Stops following the save.
    void Deinit();

    // --- counters ---
    bool HasCurrencyControl(Currency currency) const override;
    Wendax::CurrencyControl* GetCurrencyControl(Currency currency) const override;
    /// Counts the currency's counter to `value` over `duration` (0: at once). Nothing without a counter.
    void SetCurrency(Currency currency, std::int32_t value, float duration) override;
    /// The save's bucks change by `bucks` and the counter shows the new balance at once.
    void AddBucks(std::int32_t bucks, const std::string& placement);
    /// Gems, keys, tickets: sets the flag and applies the rule; bucks: shows or hides the counter.
    void SetCurrencyVisibility(Currency currency, bool visible);
    /// Bucks, then gems, tickets and keys.
    void SetAllCurrencyVisibility(bool visible);
    void RelayoutResourcesContainer();
    void SetResourcesVisible(bool show);
    bool IsCounterShown(Currency currency) const;

    // --- on-top counters and panels ---
    void SetCurrencyOnTop(Currency currency, bool onTop);
    bool IsCurrencyControlOnTop(Currency currency) const;
    /// Flies icons into the counter; the first landing counts it to valueGetter() over
    /// `counterIncreaseDuration`, every landing bounces it. The balance is the caller's to change.
    void SetCurrencyWithFx(Currency currency, std::int32_t increaseAmount, std::function<std::int32_t()> valueGetter,
                           Platform::Vector3 sourcePosition, std::function<void(bool)> setCurrencyControlOnTop,
                           bool useSourceZPosition, float counterIncreaseDuration);
    /// The economy's form: no on-top callback, the target's depth.
    void SetCurrencyWithFx(Currency currency, std::int32_t amount, std::function<std::int32_t()> valueGetter,
                           Platform::Vector3 sourcePosition, float duration) override;
    void SetProgressPanelOnTopOf(Platform::Canvas& canvas, bool componentOnTop);
    void SetResourcesPanelOnTopOf(Platform::Canvas& canvas, bool componentOnTop);
    void SetSettingsPanelOnTopOf(Platform::Canvas& canvas, bool componentOnTop);

    // --- the settings button ---
    void SetIsSettingsButtonVisible(bool isVisible);
    /// The settings or pause button, or null.
    Wendax::UI::WenButton* SettingsButton() const { return _settingsButton.Get(); }
    /// The pause icon and pause mode, or the settings icon and settings mode; `moveButtonDown`
    /// has no effect.
    void SetIsPauseButton(bool isPauseButton, bool moveButtonDown);
    SettingsScreenMode CurrentSettingsScreenMode() const { return _settingsScreenMode; }
    void OnPauseButtonClicked();

    // --- the splash shorthands ---
    /// The splash in the automatic style after `delay`, 0.2 s after the fade-in.
    void ShowTransitShadow(std::function<void()> callback, float delay) override;
    /// The splash hidden after `delay`, nothing after.
    void HideTransitShadow(std::function<void()> callback, float delay) override;
    void ShowTransitionSplash(SplashTransition::ViewStyle style, std::function<void()> callback, float delay);
    void HideTransitionSplash(std::function<void()> callback, float delay);
    Platform::Task<void> ShowTransitionSplashAsync(SplashTransition::ViewStyle style, float delay = 0,
                                                   std::optional<Platform::CancellationToken> token = std::nullopt);
    Platform::Task<void> HideTransitionSplashAsync(float delay = 0,
                                                   std::optional<Platform::CancellationToken> token = std::nullopt);

    // --- groups and others ---
    void PrepareProgressContainerForTutorial();
    void ShowProgressContainer(std::function<void()> callback);
    void SetRecyclingControlVisible(bool visible, bool animated);
    void SetPlayerLevelControlVisible(bool /*visible*/) {}
    void ShowShadedHint(Platform::RectTransform& rect, const std::string& message);
    void SetVisible(bool visible);
    void HideAllUI();
    void ToggleDebugControls();

    // --- scene set-up ---
    struct Parts {
        Wendax::UI::WenButton* SettingsButton = nullptr;
        Platform::Graphic* PauseIcon = nullptr;
        Platform::Graphic* SettingsIcon = nullptr;
        Platform::RectTransform* ResourcesContainer = nullptr;
        SplashTransition* LoadingSplash = nullptr;
        Wendax::UI::SortingOrderComponent* ProgressSortingOrder = nullptr;
        Wendax::UI::SortingOrderComponent* ResourcesSortingOrder = nullptr;
        Wendax::UI::SortingOrderComponent* SettingsSortingOrder = nullptr;
        UIProgressController* ProgressControl = nullptr;
        Platform::Component* RecyclingControl = nullptr;
        std::vector<Wendax::UI::CurrencyDescriptor> CurrencyDescriptors;
        Platform::Component* DebugControls = nullptr;
        Platform::Component* ShadedHint = nullptr;
        bool IsGemsCounterVisible = true;
        bool IsKeysCounterVisible = true;
        bool IsTicketsCounterVisible = true;
    };
    /// Build the object inactive, set the parts, then activate it.
    void SetParts(const Parts& parts);

protected:
    /// The framework HUD's pairing, the level canvas template, the settings button's click, the
    /// developer controls hidden.
    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameHudManager>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void OnCurrencyChanged(std::int32_t type, std::int32_t total);
    /// Shows each counter its visibility flag and the player's balance allow.
    void ApplyCounterRules();
    /// Gems and keys: shown only while the player holds some.
    void ApplyHeldCurrencyRule(Currency currency, bool visible);
    void ApplyTicketsRule();
    void ShowCounter(Currency currency, bool show);
    void SetElementOnTop(Platform::Canvas& canvas, Wendax::UI::SortingOrderComponent* component, bool componentOnTop);
    void OpenSettingsScreen(SettingsScreenMode mode) const;

    Platform::ObjectRef<Wendax::UI::WenButton> _settingsButton;
    Platform::ObjectRef<Platform::Graphic> _pauseIcon;
    Platform::ObjectRef<Platform::Graphic> _settingsIcon;
    Platform::ObjectRef<Platform::RectTransform> _resourcesContainer;
    Platform::ObjectRef<SplashTransition> _loadingSplash;
    Platform::ObjectRef<Wendax::UI::SortingOrderComponent> _progressSortingOrder;
    Platform::ObjectRef<Wendax::UI::SortingOrderComponent> _resourcesSortingOrder;
    Platform::ObjectRef<Wendax::UI::SortingOrderComponent> _settingsSortingOrder;
    Platform::ObjectRef<UIProgressController> _progressControl;
    Platform::ObjectRef<Platform::Component> _recyclingControl;
    std::vector<Wendax::UI::CurrencyDescriptor> _currencyDescriptors;
    Platform::ObjectRef<Platform::Component> _debugControls;
    Platform::ObjectRef<Platform::Component> _shadedHint;
    bool _isGemsCounterVisible = true;
    bool _isKeysCounterVisible = true;
    bool _isTicketsCounterVisible = true;
    std::map<Currency, bool> _onTopCurrencyControls;
    std::optional<std::map<Currency, Wendax::UI::CurrencyDescriptor>> _currencyDescriptorsByType;
    SettingsScreenMode _settingsScreenMode = SettingsScreenMode::Settings;
    Platform::ObjectRef<Platform::RectTransform> _activeHouseButtonRect;
    Platform::ObjectRef<Platform::GameObject> _levelCanvasResourceObject;
    Platform::Subscription _currencyChanged;
    Platform::Subscription _settingsClick;
};

}  // namespace Game
