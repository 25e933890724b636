#pragma once
// Small widgets of the HUD around the city map: the base of the HUD's side buttons, the entry of
// the house being renovated with its progress, the house progress bar of segments, and the play
// button's energy cost and level.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/UIEnergyViews.h"
#include "map/ui/MapPins.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/data/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/TimerView.h"

namespace Wendax::UI {
class TweenTimerController;
}  // namespace Wendax::UI

namespace Game {

/// The base of the HUD's side buttons: slides in and out of its vertical layout by its layout
/// height while its content scales, bounces for attention and can count down to a game event's
/// end. Its tweens run on real time and carry the button as id. Main thread.
class HudButton : public Platform::Component {
public:
    /// A game event's end on the network clock, or none (the events subsystem answers).
    using EventEndTimes = std::function<std::optional<Platform::DateTime>(const std::string& eventId)>;
    static void SetEventEndTimes(EventEndTimes source);

    HudButton();
    HudButton(const HudButton& other);
    ~HudButton() override;

    void ShowImmediate();
    void HideImmediate();
    void Show();
    void Hide(std::function<void()> callback);
    /// Does not stop the other tweens.
    void Bounce();
    /// Counts down to the event's end in the timer view; nothing without one.
    void ShowTimer(const std::string& eventId);
    Platform::RectTransform* ViewRoot() const { return _viewRoot.Get(); }

    Platform::ObjectRef<Platform::Button> _button;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Platform::RectTransform> _viewRoot;
    Platform::ObjectRef<Wendax::UI::TimerView> _timerView;
    float _height = 0;
    float _animationDuration = 0.2f;

protected:
    /// What a tap does.
    virtual void OnButtonClicked() = 0;
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void SetContentScale(float scale);
    NotCopied<Platform::Subscription> _click;
    NotCopied<std::shared_ptr<Wendax::UI::TweenTimerController>> _timer;
};

/// The HUD entry of the house being renovated; a tap starts its level.
class ActiveHouseControl final : public MapUiCopyable<ActiveHouseControl, Platform::Component> {
public:
    static constexpr float AnimationDuration = 0.2f;

    /// The house's scene and its saved level progress.
    void Initialize(const std::string& houseId);
    float Progress() const { return _progress; }
    /// A value about equal to the shown one changes nothing; else the fill and "{0}%".
    void SetProgress(float progress);
    const std::string& LevelHouseId() const { return _levelHouseId; }
    void ShowImmediate();
    void HideImmediate();
    void Show();
    void Hide(std::function<void()> callback);
    /// Inside a level the entry stands aside, whatever it shows; back on the map it is as it was.
    void SetInLevel(bool inLevel);

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::Button> _button;
    Platform::ObjectRef<Platform::Image> _progressFill;
    Platform::ObjectRef<Platform::Text> _progressValue;

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void SetStatus(bool shown);
    void ApplyShown();
    std::string _levelHouseId;
    float _progress = -1.0f;
    bool _shown = false;
    bool _inLevel = false;
    NotCopied<Platform::Subscription> _click;
};

/// Shows the first house being renovated (a real house of the map settings' list whose plot is
/// bought) in the control.
class ActiveHousesController final : public MapUiCopyable<ActiveHousesController, Platform::Component> {
public:
    Platform::ObjectRef<ActiveHouseControl> _activeHouseControl;
    const std::string& ActiveHouse() const { return _activeRenovatedHouse; }
    /// The first real house being renovated whose plot is bought, or none.
    static std::optional<std::string> FirstRenovatedHouse();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        _changed.value.Reset();
        _plotChanged.value.Reset();
    }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_activeHouseControl); }

private:
    void OnBuildingStateChanged(const std::string& buildingId);
    void OnPlotChanged();
    /// The control turned to the house (hidden for none).
    void ShowHouse(std::string house);
    std::string _activeRenovatedHouse;
    NotCopied<Platform::Subscription> _changed, _plotChanged;
};

/// One segment of the house progress bar.
class HouseProgressItem final : public MapUiCopyable<HouseProgressItem, Platform::Component> {
public:
    /// 0..1: the bar fills over the first half, the rhomb over the second.
    void SetFill(float amount);

    Platform::ObjectRef<Platform::GameObject> _lockImage;
    Platform::ObjectRef<Platform::GameObject> _completeImage;
    Platform::ObjectRef<Platform::Image> _barFillImage;
    Platform::ObjectRef<Platform::Image> _rhombFillImage;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The house progress views' base.
class HouseProgressBase : public Platform::Component {
public:
    virtual void SetProgressImmediate(float progress, std::int32_t roomsCount) = 0;
    virtual void SetProgress(float progress, std::int32_t roomsCount) = 0;
};

/// One segment per room (the template and copies of it) and a finish mark; the last segment of
/// the list fills first.
class HouseProgress final : public MapUiCopyable<HouseProgress, HouseProgressBase> {
public:
    void SetProgressImmediate(float progress, std::int32_t roomsCount) override;
    void SetProgress(float progress, std::int32_t roomsCount) override;
    const std::vector<Platform::ObjectRef<HouseProgressItem>>& Segments() const { return _roomsItems.value; }

    Platform::ObjectRef<HouseProgressItem> _template;
    Platform::ObjectRef<HouseProgressItem> _finishItem;
    float _animationDuration = 0.5f;

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void SetUp(std::int32_t roomsCount);
    void ShowValue(float progress);
    NotCopied<std::vector<Platform::ObjectRef<HouseProgressItem>>> _roomsItems;
    bool _inited = false;
    float _progress = 0.0f;
};

/// The play button's energy cost; a drop of the energy plays the "-x{0}" label.
class PlayButtonEnergyCounter final : public EnergyDecreaseEffect {
public:
    PlayButtonEnergyCounter() = default;
    PlayButtonEnergyCounter(const PlayButtonEnergyCounter& other)
        : EnergyDecreaseEffect(other), _unlimitedCounter(other._unlimitedCounter), _defaultCounter(other._defaultCounter),
          _amount(other._amount) {}
    /// Shows the cost and the counter of the energy's state; plays the label on a drop.
    void Refresh();
    std::int32_t ShownEnergy() const { return _currentEnergyUI; }

    Platform::ObjectRef<Platform::GameObject> _unlimitedCounter;
    Platform::ObjectRef<Platform::GameObject> _defaultCounter;
    Platform::ObjectRef<Platform::Text> _amount;

protected:
    void DeferredAwake() override;
    void DeferredOnEnable() override { Refresh(); }
    void DeferredOnDestroy() override { _changed.Reset(); }
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<PlayButtonEnergyCounter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    bool _shownOnce = false;
    Platform::Subscription _changed;
};

/// The player's level on the play button, with or without the energy part.
class PlayButtonLevel final : public MapUiCopyable<PlayButtonLevel, Platform::Component> {
public:
    void Refresh();

    Platform::ObjectRef<Platform::GameObject> _energyOffContainer;
    Platform::ObjectRef<Platform::GameObject> _energyOnContainer;
    Platform::ObjectRef<Platform::Text> _levelEnergyOffText;
    Platform::ObjectRef<Platform::Text> _levelEnergyOnText;

protected:
    void OnEnable() override { Refresh(); }
    void Start() override;
    void OnDestroy() override { _changed.value.Reset(); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    NotCopied<Platform::Subscription> _changed;
};


namespace ActiveHouseTemplate {
/// The HUD's entry of the house being renovated under `parent`: its controller and the control
/// with its progress fill and percent.
ActiveHousesController& Build(Platform::GameObject& parent);
}  // namespace ActiveHouseTemplate

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ActiveHouseControl, "Game.ActiveHouseControl")
PLATFORM_TYPE_NAME(Game::ActiveHousesController, "Game.ActiveHousesController")
PLATFORM_TYPE_NAME(Game::HouseProgressItem, "Game.HouseProgressItem")
PLATFORM_TYPE_NAME(Game::HouseProgressBase, "Game.HouseProgressBase")
PLATFORM_TYPE_NAME(Game::HouseProgress, "Game.HouseProgress")
PLATFORM_TYPE_NAME(Game::PlayButtonEnergyCounter, "Game.PlayButtonEnergyCounter")
PLATFORM_TYPE_NAME(Game::PlayButtonLevel, "Game.PlayButtonLevel")
