#pragma once
// A shine that sweeps across a UI element while the element swells, looping or once, and a group
// that plays such shines one after another.
#include <memory>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::UI {

/// Waits its pre-delay (scaled seconds), then sweeps: the shine crosses the target over
/// `_duration` while the target swells to `_maxScale` and back (both on unscaled time, tagged with
/// the component), then rests `_delay` of real time; once, or until stopped. A disabled shine
/// that was running resumes when enabled again, without its pre-delay. Without a target nothing
/// plays. Main thread.
class UIFlareFx : public Platform::Component {
public:
    UIFlareFx() = default;
    /// A copy takes the settings, not the state of play.
    UIFlareFx(const UIFlareFx& other)
        : Component(other), _targetTransform(other._targetTransform), _flareTransform(other._flareTransform), _duration(other._duration),
          _delay(other._delay), _autoplayEnabled(other._autoplayEnabled), _autoplayPredelay(other._autoplayPredelay), _maxScale(other._maxScale) {}

    /// A negative pre-delay means `_autoplayPredelay`.
    void PlayFx(float preDelay = -1);
    /// One sweep after the pre-delay, then the shine rests hidden.
    void PlayOnce(float preDelay = -1);
    void StopFx();
    /// How many plays were asked for (autoplay not counted).
    int Played() const { return _played; }
    bool IsRunning() const { return _running; }

    /// The shine's move to `position` (anchored) over `duration`.
    Platform::Tweening::Tween DoMoveAnchorPoint(Platform::RectTransform& rect, Platform::Vector2 position, float duration);
    /// Scale 1, to `maxScale` in half the duration (InQuad), then to `minScale` (OutBack).
    Platform::Tweening::Sequence DOBounceCustom(Platform::Transform& transform, float minScale, float maxScale, float duration);

    Platform::ObjectRef<Platform::RectTransform> _targetTransform;
    Platform::ObjectRef<Platform::RectTransform> _flareTransform;
    float _duration = 0.5f;
    float _delay = 2.0f;
    bool _autoplayEnabled = true;
    float _autoplayPredelay = 1.0f;
    float _maxScale = 1.1f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIFlareFx>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UIGroupFlareFx;
    /// Stops the routine and the tweens and puts the shine back outside the target, hidden.
    void Release();
    void Play(float preDelay);
    void ResetView();
    void StartRoutine(float preDelay);
    /// One frame of the routine; false once it ends.
    bool Tick();
    void Sweep();

    Platform::RoutineHandle _routine;
    bool _running = false;
    bool _playOnce = false;
    int _played = 0;
    // The routine's clock: the pre-delay (scaled) left, then the rest (real time) left.
    float _wait = 0;
    bool _waitingPreDelay = false;
};

/// Every `_cycleDelay` (scaled seconds) plays each active member once, `_inGroupDelay` apart;
/// inactive members are skipped without a wait. Main thread.
class UIGroupFlareFx : public Platform::Component {
public:
    UIGroupFlareFx() = default;
    UIGroupFlareFx(const UIGroupFlareFx& other)
        : Component(other), _fsx(other._fsx), _cycleDelay(other._cycleDelay), _inGroupDelay(other._inGroupDelay) {}

    std::vector<Platform::ObjectRef<UIFlareFx>> _fsx;
    float _cycleDelay = 0;
    float _inGroupDelay = 0;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIGroupFlareFx>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Tick();

    Platform::RoutineHandle _routine;
    float _wait = 0;
    bool _inCycleDelay = true;
    /// The next member to play.
    std::size_t _next = 0;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::UIFlareFx, "Wendax.UI.UIFlareFx")
PLATFORM_TYPE_NAME(Wendax::UI::UIGroupFlareFx, "Wendax.UI.UIGroupFlareFx")
