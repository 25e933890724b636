#pragma once
// The contract of every stage of the result screen: initialised once with the screen's input,
// shown when its turn comes, hidden by its continue control or the back button, and completed
// when it has finished hiding. The screen runs the stages one after the other.
#include <functional>

#include "economy/FeedbacksLibrary.h"
#include "game/GameFlowLinks.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// To `scale` over `duration` after `delay`, on unscaled time, with `id`; the result screen's
/// element animations. Ends quietly when the element goes.
Platform::Tweening::Tween ScaleElementTween(Platform::Transform& target, Platform::Vector3 scale, float duration, float delay,
                                            Platform::Tweening::Ease ease, const void* id);

/// A stage goes inactive (after Initialize) -> showing (not interactable) -> shown (interactable
/// once its continue control is in) -> hiding -> completed (Completed raised, object inactive).
/// Tweens and timed actions carry the stage as id and go with it. Main thread.
class ResultScreenStageBase : public Platform::Component {
public:
    /// The standard show and hide time of an element.
    static constexpr float Duration = 0.3f;

    virtual ResultScreenStageType StageType() const = 0;
    /// Once, before any stage shows; stages keep both and deactivate their object. An error
    /// leaves the stage out of the screen (the screen logs it).
    virtual void Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) = 0;
    /// Lays the elements out hidden, activates the stage and plays its show `delay` seconds later.
    virtual void Show(float delay) = 0;
    /// Starts hiding; the base completes at once. Overrides do nothing while already hiding.
    virtual void Hide();
    /// While true the back button leaves the stage alone (it is doing work that must end first).
    virtual bool HoldsBackButton() const { return false; }

    /// Raised once, with the stage, when it has finished hiding.
    Platform::Event<ResultScreenStageBase&>& Completed() { return _completed; }
    bool IsLastStage() const { return _isLastStage; }
    void SetIsLastStage(bool value) { _isLastStage = value; }
    /// Set by the screen on the last stage only; every stage calls it with 0 as it starts hiding.
    std::function<void(float)> PreCompleteCallback;
    bool IsHiding() const { return isHiding; }

    /// The stage's canvas group; its interactable flag is the stage's.
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;

protected:
    bool Interactable() const;
    void SetInteractable(bool value);
    /// Kills every tween and timed action whose id is the stage.
    void KillTweens();
    /// Scale 0, then to 1 over `duration` after `delay`: out-back, unscaled, the stage as id.
    Platform::Tweening::Tween DoShow(Platform::Transform& animatedTransform, float duration, float delay);
    /// To scale 0 over `duration` after `delay`: in-back, unscaled, the stage as id.
    Platform::Tweening::Tween DoHide(Platform::Transform& animatedTransform, float duration, float delay);
    /// From the current scale to `scale` over `duration`, no delay: unscaled, the stage as id.
    Platform::Tweening::Tween ScaleTo(Platform::Transform& animatedTransform, float scale, float duration, Platform::Tweening::Ease ease);
    /// Raises the HUD's experience panel above the canvas, or puts it back.
    static void SetHUDElementsOnTop(Platform::Canvas& canvas, bool setOnTop);
    /// Starts hiding unless already hiding: marks it, and calls PreCompleteCallback(0) when set.
    /// False when it was already hiding.
    bool BeginHide();
    /// Deactivates the stage and raises Completed.
    void Complete();
    /// Scales `last` out (DoHide, no delay) and then completes, first putting the HUD's experience
    /// panel back below `raisedOver` when given; completes at once without `last`.
    void HideLastThenComplete(Platform::Component* last, Platform::Canvas* raisedOver);
    /// A subscription that hides the stage at each click of the button (none without one).
    Platform::Subscription HideOnClick(Wendax::UI::WenButton* button);
    /// A delayed call on scaled time with the stage as id (at once for a delay of 0 or less).
    void At(float delay, std::function<void()> action);
    /// Plays a feedback of the library with haptics (nothing without the library or the feedback).
    static void PlayFeedback(FeedbacksLibrary::Feedback* (FeedbacksLibrary::*slot)());

    void OnDestroy() override { KillTweens(); }

    bool isHiding = false;

private:
    Platform::Event<ResultScreenStageBase&> _completed;
    bool _isLastStage = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreenStageBase, "Game.ResultScreenStageBase")
