#pragma once
// A contest level's clock: the countdown in the room progress panel, red when little time is
// left, a hint shown once when time grows short, and at the deadline the extra-time offer
// (LiveOpsAddExtraTimePopup) or the way back to the map. The popup's scene is the content document
// "assets/Local/LiveOpsAddExtraTimePopup.json".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/level/LevelHudPanels.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "state/LiveOpsSettings.h"
#include "ui/kit/LinearSimpleGradientImage.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

namespace Contests {
class LiveOpsEvent;
}

/// What the level timer asks of the game above the contests: the map, the level's running time
/// and whether a screen is open. Process-wide; empty members answer "no level", "no screen" and
/// do nothing.
struct LiveOpsLevelTimerHandlers {
    std::function<void()> ReturnToMap;
    /// Seconds the current level has run; none without a level.
    std::function<float()> TimeSinceLevelStarted;
};

/// Scene component of the room progress panel. Main thread.
class LiveOpsLevelTimer final : public Platform::Component, public ILiveOpsLevelTimer {
public:
    static constexpr const char* TimeOutPlacement = "liveops_time_out";
    static constexpr float HintAlpha = 0.75f;
    static constexpr float HintInDuration = 0.5f;
    static constexpr float HintShownSeconds = 5.0f;
    static constexpr float HintOutAlphaDuration = 0.5f;
    static constexpr float HintOutScaleDuration = 0.25f;
    static constexpr float HintMinLevelSeconds = 5.0f;

    static void SetHandlers(LiveOpsLevelTimerHandlers handlers);
    static const LiveOpsLevelTimerHandlers& Handlers();

    /// The contest of the record (the running contest found by its slot), shown at once.
    void ShowForEvent(std::shared_ptr<const LiveOpsEvent> contest) override;
    void ShowForContest(std::shared_ptr<Contests::LiveOpsEvent> contest);
    void Hide() override;
    void SetHintVisible(bool visible);
    /// Text and colour; then, unless the time-out popup or another screen is open, the time-out
    /// or the hint.
    void UpdateTimer();
    /// Shows the hint now, whatever the time.
    void TestShowHint() { ShowHint(true); }
    /// What the extra-time popup answered.
    void OnExtraTimeResult(bool extraTimeWasAdded);

    const std::shared_ptr<Contests::LiveOpsEvent>& Event() const { return _event; }
    bool HintWasShown() const { return _hintWasShown; }
    bool PopupIsShown() const { return _popupIsShown; }

    Platform::ObjectRef<Platform::Text> _timer;
    Platform::ObjectRef<Platform::Image> _clock;
    Platform::Color _clockNormalColor{1, 1, 1, 1};
    Platform::Color _clockAlarmColor{1, 0, 0, 1};
    Platform::ObjectRef<Platform::RectTransform> _hintContainer;
    Platform::ObjectRef<Wendax::UI::LinearSimpleGradientImage> _hintBg;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowHint(bool force);
    void TimeIsOver();
    void KillHintTweens();

    std::shared_ptr<Contests::LiveOpsEvent> _event;
    bool _hintWasShown = false;
    bool _popupIsShown = false;
    Platform::Tweening::Tween _hintAlpha, _hintScale;
};

struct LiveOpsAddExtraTimePopupInput {
    std::shared_ptr<Contests::LiveOpsEvent> Event;
    Game::ExtraTimeData ExtraTimeData;
    std::string AnalyticsPlacement;
};
struct LiveOpsAddExtraTimePopupOutput {
    bool ExtraTimeWasAdded = false;
};

/// Loaded as the scene "LiveOpsAddExtraTimePopup". Main thread.
class LiveOpsAddExtraTimePopup final
    : public Wendax::UIScreen<LiveOpsAddExtraTimePopup, LiveOpsAddExtraTimePopupInput, LiveOpsAddExtraTimePopupOutput> {
public:
    static constexpr const char* SceneName = "LiveOpsAddExtraTimePopup";
    static constexpr const char* ExtraTimeKey = "liveops_extra_time_key";

    /// The price and free buttons: free at once, else paid (the store opens when short).
    void OnPurchaseTimeClicked();
    void OnExit();
    void Close(const LiveOpsAddExtraTimePopupOutput& result) override;

    Platform::ObjectRef<Platform::Text> _priceTxt;
    Platform::ObjectRef<Platform::Image> _priceIcon;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _extraTimeTxt;
    Platform::ObjectRef<Wendax::UI::WenButton> _exitButton, _priceButton, _freeButton;
    Platform::ObjectRef<Platform::RectTransform> _extraTimeContainer;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;

protected:
    void OnLoaded(const LiveOpsAddExtraTimePopupInput& parameters) override;

private:
    void GiveTime();

    LiveOpsAddExtraTimePopupInput _parameters;
    bool _closing = false;
    Platform::Subscription _exitClick, _priceClick, _freeClick;
};

namespace LiveOpsLevelTimerContent {
/// Registers the popup's scene with the screen documents (the composition root calls it once).
void Register();
void BuildExtraTimePopup(Platform::GameObject& root);
/// Puts a timer on `root` with its text, clock and hint below it (for the panel's template).
LiveOpsLevelTimer& BuildTimer(Platform::GameObject& root);
}  // namespace LiveOpsLevelTimerContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::LiveOpsLevelTimer, "Game.LiveOpsLevelTimer")
PLATFORM_TYPE_NAME(Game::LiveOpsAddExtraTimePopup, "Game.LiveOpsAddExtraTimePopup")
