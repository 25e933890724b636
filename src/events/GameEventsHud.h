#pragma once
// The game events on the HUD: one button per running event that opens its pass screen, a store
// button that opens its store, the points token that flies from where points were earned to the
// event's button; and the location button that shows the event house's progress and takes the
// player there, the house's countdown and its progress panel.
//
// Each reads the model only through the running GameEventsController and follows its events;
// every animation runs on unscaled time with the component as its id.
//
// Sections: buttons (ActiveGameEventButton, ActiveGameEventStoreButton, ActiveGameEventsController),
// points flight (GameEventProgressFeedbacksController), location (ActiveGameEventControlView,
// ActiveGameEventControl, GameEventLocationTimerControl, GameEventHouseProgress), the HUD's parts.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/GameEventNotificationBadge.h"
#include "framework/DeferredBehaviour.h"
#include "map/ui/MapHudWidgets.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/BezierPathTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedModuleBase.h"
#include "state/GameEventsData.h"
#include "ui/kit/LayoutComponents.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/TimerView.h"

namespace Wendax::UI {
class TweenTimerController;
}

namespace Game {

class GameEventsController;

/// A copyable component of this folder.
template <class T, class Base>
class EventsHudCopyable : public Base {
protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// Buttons.

/// The event's HUD button: its view from the event's content, its label the reached level or the
/// time left; a tap opens the pass screen.
class ActiveGameEventButton final : public EventsHudCopyable<ActiveGameEventButton, HudButton> {
public:
    ActiveGameEventButton() = default;
    ActiveGameEventButton(const ActiveGameEventButton& other) : EventsHudCopyable(other), _level(other._level), _badge(other._badge) {}

    void Initialize(const std::string& eventId);
    void ShowProgress();
    /// The label counts the levels completed: the reached level plus one.
    void UpdateProgress();
    const std::string& EventId() const { return _eventId; }
    /// Raised when tapped, before the pass screen is asked for.
    Platform::Event<>& ButtonClicked() { return _buttonClicked; }

    Platform::ObjectRef<Wendax::Localization::LocalizedModuleBase> _level;
    /// Named the button's event by Initialize.
    Platform::ObjectRef<GameEventNotificationBadge> _badge;

protected:
    void OnButtonClicked() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::string _eventId;
    Platform::Event<> _buttonClicked;
};

/// The event's HUD store button: its view from the event's content and the time left; a tap
/// opens the event store.
class ActiveGameEventStoreButton final : public EventsHudCopyable<ActiveGameEventStoreButton, HudButton> {
public:
    void Initialize(const std::string& eventId);
    const std::string& EventId() const { return _eventId; }

protected:
    void OnButtonClicked() override;

private:
    std::string _eventId;
};

/// The column of event buttons. A button shows once its event runs and its pass screen was shown
/// once, and leaves (shrinking) when its event leaves InProgress; a HUD made later shows the
/// buttons of the running events at once. In an event's house with `_isLevelSpecificOffers`, only
/// that event's buttons show. An event's store button is unique, with or without an event button.
class ActiveGameEventsController final : public EventsHudCopyable<ActiveGameEventsController, Wendax::DeferredBehaviour> {
public:
    ActiveGameEventsController() = default;
    /// A copy takes the references, not the buttons or the subscriptions.
    ActiveGameEventsController(const ActiveGameEventsController& other)
        : EventsHudCopyable(other),
          _buttonsRoot(other._buttonsRoot),
          _buttonTemplate(other._buttonTemplate),
          _buttonStoreTemplate(other._buttonStoreTemplate),
          _isLevelSpecificOffers(other._isLevelSpecificOffers) {}

    ActiveGameEventButton* CreateActiveGameEventButton(const std::string& eventId);
    ActiveGameEventStoreButton* CreateActiveGameEventStoreButton(const std::string& eventId);
    ActiveGameEventButton* FindButton(const std::string& eventId) const;
    ActiveGameEventStoreButton* FindStoreButton(const std::string& eventId) const;
    const std::map<std::string, Platform::ObjectRef<ActiveGameEventButton>>& EventButtons() const { return _eventButtons; }
    const std::map<std::string, Platform::ObjectRef<ActiveGameEventStoreButton>>& EventStoreButtons() const {
        return _eventStoreButtons;
    }

    Platform::ObjectRef<Platform::RectTransform> _buttonsRoot;
    Platform::ObjectRef<ActiveGameEventButton> _buttonTemplate;
    Platform::ObjectRef<ActiveGameEventStoreButton> _buttonStoreTemplate;
    bool _isLevelSpecificOffers = false;

protected:
    void DeferredStart() override;
    void DeferredOnDestroy() override { _subscriptions.clear(); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    bool Shows(const GameEvent& record, const GameEventsController& events) const;
    void SyncGameEvent(const GameEvent& record);
    /// Shrinks the button away, then destroys it; it leaves the map at once.
    template <class T>
    void HideAndDestroy(std::map<std::string, Platform::ObjectRef<T>>& buttons, const std::string& eventId);
    void OnProgressChanged(const GameEvent& record);

    std::string _eventId;
    std::map<std::string, Platform::ObjectRef<ActiveGameEventButton>> _eventButtons;
    std::map<std::string, Platform::ObjectRef<ActiveGameEventStoreButton>> _eventStoreButtons;
    std::vector<Platform::Subscription> _subscriptions;
};

// Points flight.

/// Earned points fly as the event's 3D token from where they were earned to the event's button,
/// which then bounces; the controller reports the progress change when the token arrives.
class GameEventProgressFeedbacksController final
    : public EventsHudCopyable<GameEventProgressFeedbacksController, Wendax::DeferredBehaviour> {
public:
    GameEventProgressFeedbacksController() = default;
    /// A copy takes the timings, not the subscription.
    GameEventProgressFeedbacksController(const GameEventProgressFeedbacksController& other)
        : EventsHudCopyable(other),
          _appearanceDuration(other._appearanceDuration),
          _flyDelay(other._flyDelay),
          _flyDuration(other._flyDuration),
          _flyAmplitude(other._flyAmplitude),
          _flyCurveCoeff(other._flyCurveCoeff) {}

    /// The flight's two segments to the button at (a, b) from the top of its arc: amplitude A and
    /// curve coefficient k; the token ends at depth z.
    static std::vector<Platform::Tweening::BezierSegment> FlightPath(float a, float b, float z, float amplitude, float curveCoeff);

    float _appearanceDuration = 0.3f;
    float _flyDelay = 0.1f;
    float _flyDuration = 0.6f;
    float _flyAmplitude = 300.0f;
    float _flyCurveCoeff = 0.3f;

protected:
    void DeferredStart() override;
    void DeferredOnDestroy() override;

private:
    void Play(const GameEvent& record, Platform::Vector3 source);

    Platform::Subscription _feedback;
};

// Location.

/// An event house's progress and, optionally, the event's countdown; the location button's view
/// from the event's content, also the pass screen's level button.
class ActiveGameEventControlView final : public EventsHudCopyable<ActiveGameEventControlView, Platform::Component> {
public:
    ActiveGameEventControlView() = default;
    ActiveGameEventControlView(const ActiveGameEventControlView& other)
        : EventsHudCopyable(other),
          _progressFill(other._progressFill),
          _progressValue(other._progressValue),
          _timerView(other._timerView) {}
    ~ActiveGameEventControlView() override;

    void Initialize(const std::string& eventId, bool timerEnabled);
    /// The house's saved renovation progress (0 for a house never entered).
    void UpdateProgress();
    float Progress() const { return _progress; }
    /// Clamped to 0 … 1: the fill and "{0}%" rounded half to even.
    void SetProgress(float value);
    const std::string& EventId() const { return _eventId; }

    Platform::ObjectRef<Wendax::UI::RoundedRectFillImage> _progressFill;
    Platform::ObjectRef<Platform::Text> _progressValue;
    Platform::ObjectRef<Wendax::UI::TimerView> _timerView;

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::string _eventId;
    std::string _levelScene;
    bool _timerEnabled = false;
    std::shared_ptr<Wendax::UI::TweenTimerController> _timer;
    float _progress = -1.0f;
};

/// The HUD's location button: one running event with HudLocationButton at a time, the first of
/// the saved list; when it ends the button hides and moves on to the next (its old view removed).
class ActiveGameEventControl final : public EventsHudCopyable<ActiveGameEventControl, Wendax::DeferredBehaviour> {
public:
    static constexpr float AnimationDuration = 0.2f;

    ActiveGameEventControl() = default;
    ActiveGameEventControl(const ActiveGameEventControl& other)
        : EventsHudCopyable(other), _root(other._root), _layoutElement(other._layoutElement), _button(other._button) {}

    void Initialize(const GameEvent& gameEvent);
    void Show();
    void ShowImmediate();
    void Hide(std::function<void()> callback);
    void HideImmediate();
    /// Starts the shown event's house level.
    void OpenEventLevel();
    /// The id of the event shown; empty for none.
    const std::string& ShownEventId() const { return _eventId; }
    ActiveGameEventControlView* View() const { return _view.Get(); }

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Wendax::UI::UILayoutElement> _layoutElement;
    Platform::ObjectRef<Platform::Button> _button;

protected:
    void DeferredAwake() override;
    void DeferredOnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void OnStateChanged(const GameEvent& record);
    /// The first running event with a location button, other than `except`.
    const GameEvent* NextEvent(const std::string& except) const;
    void SetRootScale(float scale);

    std::string _eventId;
    Platform::ObjectRef<ActiveGameEventControlView> _view;
    std::vector<Platform::Subscription> _subscriptions;
};

/// The countdown of the event whose house is this component's scene.
class GameEventLocationTimerControl final : public EventsHudCopyable<GameEventLocationTimerControl, Platform::Component> {
public:
    GameEventLocationTimerControl() = default;
    GameEventLocationTimerControl(const GameEventLocationTimerControl& other)
        : EventsHudCopyable(other), _textTimer(other._textTimer) {}
    ~GameEventLocationTimerControl() override;

    const std::string& EventId() const { return _eventId; }

    Platform::ObjectRef<Wendax::UI::TimerView> _textTimer;

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_textTimer); }

private:
    std::string _eventId;
    std::shared_ptr<Wendax::UI::TweenTimerController> _timer;
};

/// An event house's progress panel, driven by the house controls.
class GameEventHouseProgress final : public EventsHudCopyable<GameEventHouseProgress, HouseProgressBase> {
public:
    void SetProgressImmediate(float progress, std::int32_t roomsCount) override;
    void SetProgress(float progress, std::int32_t roomsCount) override;
    float Progress() const { return _progress; }
    /// Clamped to 0 … 1: the fill and "{0}%" rounded half to even.
    void SetProgressValue(float value);

    Platform::ObjectRef<Wendax::UI::RoundedRectFillImage> _fill;
    Platform::ObjectRef<Platform::Text> _progressValue;
    float _animationDuration = 0.2f;

protected:
    void OnDestroy() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    float _progress = -1.0f;
};

/// "{0}%" of a progress of 0 … 1 (clamped): the float product by 100, rounded half to even.
std::string EventProgressPercentText(float progress);

// The HUD's parts.

namespace GameEventsHudTemplate {
/// The events' column under `parent`: the buttons controller with its inactive templates and the
/// points flight on one object, and the location button.
ActiveGameEventsController& Build(Platform::GameObject& parent);
}  // namespace GameEventsHudTemplate

}  // namespace Game
