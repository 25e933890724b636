#pragma once
// The player's level and XP in the HUD: the circular bar, its binding to the HUD copy of the
// experience controller, the HUD group with the energy counter, the flying-XP target, and the
// old straight bar (kept; nothing in the game refers to it).
//
// Scene references are set in the scene (public ObjectRef members with their scene names); any
// may be missing where said. Main thread.
#include <functional>
#include <limits>
#include <memory>

#include "framework/DeferredBehaviour.h"
#include "framework/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game {

class ProgressController;

/// The circular bar: the level number in the middle and a radial fill.
class UIProgressControl : public Platform::Component {
public:
    UIProgressControl() = default;
    UIProgressControl(const UIProgressControl&) = default;

    float ProgressAmount() const { return _progressAmount; }
    /// Fill = value; the end caps show while above 0; the moving cap turns to -360 x value degrees.
    void SetProgressAmount(float value);
    void SetProgressImmediate(float progress);
    /// Tweens the fill over the animation duration, ease out-sine, unscaled, the fill as id.
    void SetProgress(float progress);
    /// Without a level text: nothing.
    void SetLevelImmediate(int level);
    /// The number changes at once with a 1.3 scale pop that settles over the animation duration.
    void SetLevel(int level);
    void KillTweens();

    Platform::ObjectRef<Platform::Text> _level;
    Platform::ObjectRef<Platform::Image> _progressFill;
    Platform::ObjectRef<Platform::GameObject> _progressFillSides;
    Platform::ObjectRef<Platform::GameObject> _progressFillEndSide;
    float _animationDuration = 0.2f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIProgressControl>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override { KillTweens(); }

private:
    float _progressAmount = 0.0f;
};

/// Binds a bar to the HUD copy of the experience controller once the game layer exists.
class UIProgressController : public Wendax::DeferredBehaviour {
public:
    Platform::ObjectRef<UIProgressControl> _progressControl;

protected:
    void DeferredStart() override;
    void DeferredOnDestroy() override {
        _subscriptions.progress.Reset();
        _subscriptions.level.Reset();
    }

private:
    struct Subscriptions {
        Platform::Subscription progress, level;
    } _subscriptions;
};

/// The HUD group of the bar and the energy counter: hidden until the first mission is completed.
class UIProgressControlContainer : public Wendax::DeferredBehaviour {
public:
    void PrepareForTutorial();
    /// 0.3 s, the bar scales in (0.3 s), 0.1 s, the active energy group scales in (0.3 s), 0.1 s,
    /// then `callback`; unscaled time, the container as id.
    void Show(std::function<void()> callback);
    /// Shown exactly when a mission has been completed.
    void UpdateState();

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::RectTransform> _energyRoot;

protected:
    void DeferredStart() override;
    void DeferredOnDestroy() override;

private:
    Platform::Subscription _missionCompleted;
};

/// The HUD point flying XP aims at.
class UIProgressCounterTarget : public Wendax::Singleton<UIProgressCounterTarget> {
public:
    Platform::RectTransform* CounterTarget() const { return _counterTarget.Get(); }
    Platform::ObjectRef<Platform::RectTransform> _counterTarget;
};

/// The straight bar: a plain and a reward variant filled left to right.
class UIProgressControlOld : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.2f;

    float ProgressAmount() const { return _progressAmount; }
    /// A value approximately equal to the current one changes nothing.
    void SetProgressAmount(float value);
    void SetProgressImmediate(float progress);
    void SetProgress(float progress);
    void SetLevelImmediate(int level);
    /// With an icon the reward bar shows it; without, the plain bar.
    void SetRewardImmediate(std::shared_ptr<const Platform::Sprite> icon);
    void KillTweens();

    Platform::ObjectRef<Platform::Text> _level;
    Platform::ObjectRef<Platform::GameObject> _simpleProgress;
    Platform::ObjectRef<Platform::RectTransform> _simpleProgressFill;
    Platform::ObjectRef<Platform::GameObject> _rewardedProgress;
    Platform::ObjectRef<Platform::RectTransform> _rewardedProgressFill;
    Platform::ObjectRef<Platform::Image> _rewardIcon;

protected:
    void OnDestroy() override { KillTweens(); }

private:
    float _progressAmount = std::numeric_limits<float>::lowest();
};

class UIProgressControllerOld : public Wendax::DeferredBehaviour {
public:
    Platform::ObjectRef<UIProgressControlOld> progressControlOld;

protected:
    void DeferredStart() override;
    void DeferredOnDestroy() override {
        _progress.Reset();
        _level.Reset();
    }

private:
    Platform::Subscription _progress, _level;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UIProgressControl, "Game.UIProgressControl")
PLATFORM_TYPE_NAME(Game::UIProgressController, "Game.UIProgressController")
PLATFORM_TYPE_NAME(Game::UIProgressControlContainer, "Game.UIProgressControlContainer")
PLATFORM_TYPE_NAME(Game::UIProgressCounterTarget, "Game.UIProgressCounterTarget")
PLATFORM_TYPE_NAME(Game::UIProgressControlOld, "Game.UIProgressControlOld")
PLATFORM_TYPE_NAME(Game::UIProgressControllerOld, "Game.UIProgressControllerOld")
