#pragma once
// Attention animations: one-shot motions of a UI element, and a controller that keeps playing a
// list of them in an endless loop, one after another or all together with staggered delays.
//   AnimatedElement              base: Play(delay), Stop
//   BouncingAnimatedElement      a bounce of the scale
//   CombinedAnimatedElement      several elements played together
//   FlareAnimatedElement         a flare sweeping across a rectangle
//   AnimatedElementsController   the loop
// Every tween runs on unscaled time, tagged with the element or controller that made it. Main
// thread.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::UI {

class AnimatedElement : public Platform::Component {
public:
    float Duration() const { return _duration; }
    bool IsAnimating() const { return _isAnimating; }
    /// An element still animating ignores a new Play (except the combined one, which forwards).
    virtual void Play(float delay) = 0;
    /// Clears the animating flag and kills the element's tweens without completing them.
    virtual void Stop();

    /// Seconds.
    float _duration = 0.5f;

protected:
    AnimatedElement() = default;
    AnimatedElement(const AnimatedElement& other) : Component(other), _duration(other._duration) {}
    /// Every tween whose id or target is the element, not completed.
    void KillTweens();
    void SetIsAnimating(bool value) { _isAnimating = value; }
    void OnDestroy() override { KillTweens(); }

private:
    bool _isAnimating = false;
};

/// Scales the object to `_maxScale` over half the duration (InQuad) and back (OutBack).
class BouncingAnimatedElement : public AnimatedElement {
public:
    BouncingAnimatedElement() = default;
    BouncingAnimatedElement(const BouncingAnimatedElement&) = default;
    void Play(float delay) override;

    float _maxScale = 1.1f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BouncingAnimatedElement>(*this); }
};

/// Plays and stops every element of its array; its own animating flag is never set.
class CombinedAnimatedElement : public AnimatedElement {
public:
    CombinedAnimatedElement() = default;
    CombinedAnimatedElement(const CombinedAnimatedElement&) = default;
    void Play(float delay) override;
    void Stop() override;

    std::vector<Platform::ObjectRef<AnimatedElement>> _animatedElements;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CombinedAnimatedElement>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// Moves the flare from just left of the target rectangle to just right of it over the duration
/// (its anchored y kept); with `_autoDisable` the object shows only while the flare runs.
class FlareAnimatedElement : public AnimatedElement {
public:
    FlareAnimatedElement() = default;
    FlareAnimatedElement(const FlareAnimatedElement&) = default;
    /// Nothing without a target rectangle.
    void Play(float delay) override;

    Platform::ObjectRef<Platform::RectTransform> _targetTransform;
    /// Positioned in the target's coordinates.
    Platform::ObjectRef<Platform::RectTransform> _flareTransform;
    bool _autoDisable = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FlareAnimatedElement>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// Keeps playing its list until stopped. Not sequenced: every pass plays all elements, element k
/// with a delay of k * `_interval` reduced modulo `_loopsInterval`, and the next pass starts
/// `_loopsInterval` later. Sequenced: one element per step, `_interval` apart, with a pause of
/// `_loopsInterval` after the last. Play needs a list (UpdateAnimatedElements) and a positive
/// `_loopsInterval`: without them it logs and plays nothing.
class AnimatedElementsController : public Platform::Component {
public:
    AnimatedElementsController() = default;
    /// A copy takes the settings, not the list or its place in it.
    AnimatedElementsController(const AnimatedElementsController& other)
        : Component(other), _isSequenced(other._isSequenced), _interval(other._interval), _loopsInterval(other._loopsInterval) {}

    /// Replaces the list; the next sequenced step plays again the element played last when it is
    /// in the new list, else the first.
    void UpdateAnimatedElements(std::vector<Platform::ObjectRef<AnimatedElement>> elements);
    /// Kills the pending step and starts the loop.
    void Play();
    /// Kills the pending step and stops every element of the list.
    void Stop();

    bool _isSequenced = false;
    float _interval = 0.5f;
    float _loopsInterval = 1.5f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AnimatedElementsController>(*this); }
    void OnDestroy() override { Stop(); }

private:
    void Step();

    std::optional<std::vector<Platform::ObjectRef<AnimatedElement>>> _animatedElements;
    Platform::ObjectRef<AnimatedElement> _animatedElement;
    std::size_t _animatedElementIndex = 0;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::AnimatedElement, "Wendax.UI.AnimatedElement")
PLATFORM_TYPE_NAME(Wendax::UI::BouncingAnimatedElement, "Wendax.UI.BouncingAnimatedElement")
PLATFORM_TYPE_NAME(Wendax::UI::CombinedAnimatedElement, "Wendax.UI.CombinedAnimatedElement")
PLATFORM_TYPE_NAME(Wendax::UI::FlareAnimatedElement, "Wendax.UI.FlareAnimatedElement")
PLATFORM_TYPE_NAME(Wendax::UI::AnimatedElementsController, "Wendax.UI.AnimatedElementsController")
