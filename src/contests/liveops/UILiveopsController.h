#pragma once
// The contests on the city map: a horizontal strip with one panel per contest slot. The
// controller keeps each panel in step with its slot's contest and plays every change of state as
// a visible step (scroll to the panel, dress it, pause), one refresh at a time through the in-game
// action queue; the panel shows a state's labels, button, countdown and look and decides what a
// tap does. The strip is built into the map hub from the content document
// "assets/Local/LiveopsStrip.json".
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "contests/liveops/LiveOpsModel.h"
#include "framework/DeferredBehaviour.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/kit/ProgressBars.h"
#include "ui/kit/RoundedRectImage.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/TweenTimerController.h"
#include "ui/kit/WenButton.h"

namespace Game {

class LiveOpsSlotsStateUpdateAction;

/// The panel's looks; there is no value 2.
enum class LiveopsPanelState : std::int32_t { None = 0, Normal = 1, Vip = 3, Voting = 4, LowTime = 5 };

/// One look of the panel: the overlay shown while it is in use and the frame's colours.
struct LiveopsPanelSettings {
    LiveopsPanelState _panelType = LiveopsPanelState::None;
    Platform::ObjectRef<Platform::RectTransform> _panelOverlay;
    Platform::Color _outlineColor{1, 1, 1, 1}, _sideColor{1, 1, 1, 1}, _topColor{1, 1, 1, 1};

    LiveopsPanelState PanelType() const { return _panelType; }
    Platform::RectTransform* PanelOverlay() const { return _panelOverlay.Get(); }
    Platform::Color OutlineColor() const { return _outlineColor; }
    Platform::Color SideColor() const { return _sideColor; }
    Platform::Color TopColor() const { return _topColor; }
};

/// The panel of one slot, cloned from the strip's template. Main thread.
class UILiveopsPanel final : public Platform::Component {
public:
    static constexpr const char* Source = "liveops_panel";
    static constexpr const char* NoInternetKey = "liveops_results_no_internet_connection_key";
    static constexpr const char* WaitingHintKey = "waiting_hint_key";
    static constexpr float AppearDuration = 0.3f;
    static constexpr float BlindDelay = 0.15f;

    /// The percentage text of a progress: the fill (clamped to 0..1) x 100, halves to even.
    static std::string ProgressText(float progress);

    /// Binds the panel to the slot and its countdown and shows the state the player last saw.
    void Initialize(LiveOpsSlot& slot, std::shared_ptr<Wendax::UI::TimerController> timer);
    /// Dresses the panel for the contest state; none: the slot has no contest.
    void SetState(std::optional<Contests::State> state);
    Platform::RectTransform* RectTransform();
    void SetInteractable(bool isInteractable);
    void DisablePanelInteractable() { SetInteractable(false); }
    void EnablePanel();
    void DisablePanel();
    void ShowWithAnimation();
    void HideWithAnimation();
    void SetCompletedState() { HideWithAnimation(); }

    // Taps.
    void StartEvent();
    void OpenEvent();
    void ButtonShowResults();
    void ShowInVotingAlert();

    LiveOpsSlot* Slot() const { return _runtime.slot; }
    /// The look in use; None without one.
    LiveopsPanelState CurrentLook() const;
    /// Clicks the whole panel (what a tap on it does).
    void Tap();

    Platform::ObjectRef<Platform::RectTransform> _inVotingLabel, _waitingLabel, _readyLabel, _timerContainer;
    Platform::ObjectRef<Wendax::UI::WenButton> _freeButtonStart, _priceButtonStart, _continueButtonStart, _panelButtonStart;
    Platform::ObjectRef<Platform::Text> _priceButtonCount;
    Platform::ObjectRef<Platform::Image> _priceButtonIcon;
    Platform::ObjectRef<Wendax::UI::RoundedRectSourceImage> _panelView;
    Platform::ObjectRef<Wendax::UI::RoundedRectFillImage> _progressFill;
    Platform::ObjectRef<Platform::Text> _progressValue;
    Platform::Color _timerLowColor{1, 0.25f, 0.25f, 1}, _timerTextDefaultColor{0.2f, 0.2f, 0.2f, 1};
    Platform::ObjectRef<Wendax::UI::RoundedRectImage> _timerBackground;
    Platform::ObjectRef<Platform::Text> _timerText;
    Platform::ObjectRef<Wendax::UI::TextTimerView> _timerView;
    Platform::ObjectRef<Platform::RectTransform> _noConnection;
    Platform::ObjectRef<Platform::Image> _blindImage;
    Platform::ObjectRef<Platform::CanvasGroup> _panelCanvasGroup;
    Platform::ObjectRef<Platform::RectTransform> _content;
    std::vector<LiveopsPanelSettings> _liveopsPanelSettings;
    Platform::ObjectRef<Wendax::UI::RoundedRectImage> _panelOutline, _panelSide, _panelTop;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UILiveopsPanel>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    /// What a copy does not take.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        LiveOpsSlot* slot = nullptr;
        std::shared_ptr<Wendax::UI::TimerController> timer;
        std::optional<std::size_t> look;
        std::shared_ptr<Platform::CancellationTokenSource> lowTime;
        std::vector<Platform::Subscription> clicks;
        Platform::Subscription panelClick;
    };

    const std::shared_ptr<Contests::LiveOpsEvent>& Contest() const;
    bool TimeIsShort() const;
    void HideLabelsAndButtons();
    void OnPanelTap(void (UILiveopsPanel::*handler)());
    void OnButtonTap(const Platform::ObjectRef<Wendax::UI::WenButton>& button, void (UILiveopsPanel::*handler)());
    void SetTop(LiveopsPanelState panelType);
    Platform::Task<void> WaitLowTimer(LiveopsPanelState panelType, Platform::CancellationToken token);
    void CancelWaitLowTimer();
    void SetLowTimerColors(bool low);
    void StartCountdown(Platform::TimeSpan remaining);
    void ShowWaiting();
    void ShowInProgress();
    void ShowInVoting(bool connected);
    void ShowResultsReady();
    void ShowOutOfTime();

    Platform::ObjectRef<Platform::RectTransform> _thisRectTransform;
    Runtime _runtime;
};

/// The strip on the map hub. Main thread.
class UILiveopsController final : public Wendax::DeferredBehaviour {
public:
    static constexpr float FirstPause = 1.0f;
    static constexpr float ChangePause = 0.5f;

    /// The strip's normalised scroll to a panel at anchored x: x / (root width − panel width),
    /// clamped to 0..1; 0 when the root is no wider than the panel.
    static float ScrollTarget(float anchoredX, float rootWidth, float panelWidth);

    const std::vector<std::shared_ptr<LiveOpsSlot>>& Slots() const { return _slots; }
    std::vector<UILiveopsPanel*> Panels() const;
    /// A refresh is pending or running.
    bool RefreshPending() const { return _refreshes > 0; }
    bool SlotUpdateInProgress() const { return _slotUpdateInProgress; }

    Platform::ObjectRef<UILiveopsPanel> _liveopsPanelTemplate;
    Platform::ObjectRef<Platform::RectTransform> _panelsRoot;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    Platform::ObjectRef<Platform::ScrollRect> _scrollRect;

protected:
    void DeferredStart() override;
    void DeferredOnDestroy() override;

private:
    static std::vector<std::shared_ptr<LiveOpsSlot>> GetFullSlotView();
    static std::vector<std::shared_ptr<LiveOpsSlot>> GetLimitedSlotView();
    void SetLayoutWidth();
    void CreateSlotPanel(const std::shared_ptr<LiveOpsSlot>& slot);
    void OnSlotStateChanged(LiveOpsSlot& slot);
    void OnTimerEnded();
    void LiveOpsTutorialStarted();
    Platform::Task<void> RunTutorial(Platform::CancellationToken token);
    Platform::Task<void> RunSlotsStateUpdatesAction(bool withPause, Platform::CancellationToken token);
    Platform::Task<void> CheckSlotsStateUpdates(bool withPause, Platform::CancellationToken token);
    /// Ends with the scroll's tween (also when it is killed at teardown).
    Platform::Task<void> ScrollToPanel(const LiveOpsSlot& slot);
    void SetPanelsInteractable(bool isInteractable);
    void CompleteUpdateSlotsAction();

    std::vector<std::shared_ptr<Wendax::UI::TweenTimerController>> _timers;
    std::vector<std::shared_ptr<LiveOpsSlot>> _slots;
    std::shared_ptr<LiveOpsSlotsStateUpdateAction> _updateSlotsAction;
    bool _slotUpdateInProgress = false;
    std::int32_t _refreshes = 0;
    std::vector<Platform::Subscription> _subscriptions;
    Platform::Subscription _tutorialStarted;
    /// Cancelled at teardown: every wait of the strip ends with it.
    Platform::CancellationTokenSource _alive;
};

namespace LiveopsStripContent {
inline constexpr const char* DocumentPath = "assets/Local/LiveopsStrip.json";
/// Makes the strip of the document under `parent` (the map hub's root); a document that does not
/// fit is logged naming it, nothing of it stays, and null is returned (the map goes on).
UILiveopsController* Build(Platform::GameObject& parent, const std::string& documentPath = DocumentPath);
}  // namespace LiveopsStripContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UILiveopsPanel, "Game.UILiveopsPanel")
PLATFORM_TYPE_NAME(Game::UILiveopsController, "Game.UILiveopsController")
