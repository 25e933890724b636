#pragma once
// A loading indicator of dots that hop and squash one after another.
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"

namespace Wendax::UI {

/// The hop of the dots: its curves ease the rise and the squash; times in seconds.
class LoadingDotsSettings {
public:
    const Platform::AnimationCurve& JumpCurve() const { return _jumpCurve; }
    const Platform::AnimationCurve& ScaleCurve() const { return _scaleCurve; }
    float JumpHeight() const { return _jumpHeight; }
    float ScaleShift() const { return _scaleShift; }
    float Time() const { return _time; }
    float Delay() const { return _delay; }
    float Pause() const { return _pause; }

    /// Authoring: the asset's values.
    struct Values {
        Platform::AnimationCurve jumpCurve = Platform::AnimationCurve::EaseInOut(0, 0, 1, 0);
        Platform::AnimationCurve scaleCurve = Platform::AnimationCurve::EaseInOut(0, 1, 1, 1);
        float jumpHeight = 10;
        float scaleShift = 0.3f;
        float time = 1;
        float delay = 0.1f;
        float pause = 1;
    };
    LoadingDotsSettings() : LoadingDotsSettings(Values{}) {}
    explicit LoadingDotsSettings(Values values)
        : _jumpCurve(std::move(values.jumpCurve)), _scaleCurve(std::move(values.scaleCurve)), _jumpHeight(values.jumpHeight),
          _scaleShift(values.scaleShift), _time(values.time), _delay(values.delay), _pause(values.pause) {}

private:
    Platform::AnimationCurve _jumpCurve;
    Platform::AnimationCurve _scaleCurve;
    float _jumpHeight;
    float _scaleShift;
    float _time;
    float _delay;
    float _pause;
};

/// Plays while enabled, on unscaled time: each dot's endless sequence waits a pause and, a little
/// later for each further dot, rises to the jump height while its scale squashes. Its tweens carry
/// this component as their id. Main thread.
class LoadingDots : public Platform::Component {
public:
    LoadingDots() = default;
    LoadingDots(const LoadingDots&) = default;

    /// Authoring: the dots and the settings. Their local positions now are the ones they hop from.
    void Configure(std::vector<Platform::Image*> dots, std::shared_ptr<const LoadingDotsSettings> settings);

    void Show();
    void Hide();
    /// Puts the dots back at rest and starts their sequences.
    void Play();

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LoadingDots>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::vector<Platform::ObjectRef<Platform::Image>> _dots;
    std::shared_ptr<const LoadingDotsSettings> _settings = std::make_shared<LoadingDotsSettings>();
    std::vector<Platform::Vector3> _basePositions;
};

}  // namespace Wendax::UI
