#pragma once
// The show and hide animation of popups, screens and panels: Prepare puts the object into its
// start look and remembers its normal look, AnimateIn and AnimateOut animate between the two.
//   UIBaseAnimatedElement          the abstract base popups hold
//   UICanvasGroupAnimatedElement   fades a canvas group and scales the object
//   UITransformAnimatedElement     scales the object
//   UIGraphicAnimatedElement       fades one graphic's colour and scales the object
//   UIAnimatedElementsSequence     starts other elements one after another
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Wendax::UI {

/// Animations run on unscaled time with the element as id. Each AnimateIn or AnimateOut first
/// kills the running one, whose callback is then lost; a disabled direction swallows the call
/// with its callback. Main thread.
class UIBaseAnimatedElement : public Platform::Component {
public:
    bool IsInAnimationEnable() const { return _isInAnimationEnable; }
    bool IsOutAnimationEnable() const { return _isOutAnimationEnable; }
    void SetInAnimationEnable(bool value) { _isInAnimationEnable = value; }
    void SetOutAnimationEnable(bool value) { _isOutAnimationEnable = value; }

    virtual void Prepare() = 0;
    /// `callback` (may be empty) runs once when the animation ends.
    virtual void AnimateIn(float delay, std::function<void()> callback) = 0;
    virtual void AnimateOut(float delay, std::function<void()> callback) = 0;

protected:
    UIBaseAnimatedElement() = default;
    UIBaseAnimatedElement(const UIBaseAnimatedElement&) = default;
    /// Kills the element's tweens without completing them.
    void KillTweens();
    void OnDestroy() override { KillTweens(); }
    /// A sequence on unscaled time with the element as id, starting after `delay`.
    Platform::Tweening::Sequence StartSequence(float delay);
    /// Appends the callback, run only while the element exists.
    void AppendCallback(Platform::Tweening::Sequence& sequence, std::function<void()> callback);

private:
    bool _isInAnimationEnable = true;
    bool _isOutAnimationEnable = true;
};

/// The start look of scale animations, shared by the kinds that scale their object.
class UIScalingAnimatedElement : public UIBaseAnimatedElement {
public:
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value; }
    Platform::Vector3 StartScale() const { return _startScale; }
    void SetStartScale(Platform::Vector3 value) { _startScale = value; }

protected:
    UIScalingAnimatedElement() = default;
    UIScalingAnimatedElement(const UIScalingAnimatedElement& other)
        : UIBaseAnimatedElement(other), _duration(other._duration), _startScale(other._startScale) {}
    /// Shrinks the object to the start scale unless it stands there, recording the default once.
    void PrepareScale();
    /// Joins the scale to the default (in) or the start scale (out) when scaling is available.
    void JoinScale(Platform::Tweening::Sequence& sequence, bool in);

    float _duration = 0.2f;
    Platform::Vector3 _startScale = Platform::Vector3::zero;
    bool _isScaleAvailable = false;
    std::optional<Platform::Vector3> _defaultScale;
};

class UICanvasGroupAnimatedElement : public UIScalingAnimatedElement {
public:
    UICanvasGroupAnimatedElement() = default;
    UICanvasGroupAnimatedElement(const UICanvasGroupAnimatedElement& other)
        : UIScalingAnimatedElement(other), _canvasGroup(other._canvasGroup), _startAlpha(other._startAlpha) {}

    void SetCanvasGroup(Platform::CanvasGroup* group) { _canvasGroup = group; }
    void SetStartAlpha(float value) { _startAlpha = value; }

    void Prepare() override;
    void AnimateIn(float delay, std::function<void()> callback) override;
    void AnimateOut(float delay, std::function<void()> callback) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UICanvasGroupAnimatedElement>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void Animate(bool in, float delay, std::function<void()> callback);

    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    float _startAlpha = 0.0f;
    bool _isFadeAvailable = false;
    std::optional<float> _defaultAlpha;
};

/// Without a recorded default scale (the object stood at its start scale when prepared) it has
/// nothing to grow to: AnimateIn then only waits and calls back.
class UITransformAnimatedElement : public UIScalingAnimatedElement {
public:
    UITransformAnimatedElement() = default;
    UITransformAnimatedElement(const UITransformAnimatedElement&) = default;

    void Prepare() override { PrepareScale(); }
    void AnimateIn(float delay, std::function<void()> callback) override;
    void AnimateOut(float delay, std::function<void()> callback) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UITransformAnimatedElement>(*this); }
};

class UIGraphicAnimatedElement : public UIScalingAnimatedElement {
public:
    UIGraphicAnimatedElement() = default;
    UIGraphicAnimatedElement(const UIGraphicAnimatedElement& other)
        : UIScalingAnimatedElement(other), _view(other._view), _startAlpha(other._startAlpha) {}

    void SetView(Platform::Graphic* view) { _view = view; }
    void SetStartAlpha(float value) { _startAlpha = value; }

    void Prepare() override;
    void AnimateIn(float delay, std::function<void()> callback) override;
    void AnimateOut(float delay, std::function<void()> callback) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIGraphicAnimatedElement>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void Animate(bool in, float delay, std::function<void()> callback);

    Platform::ObjectRef<Platform::Graphic> _view;
    float _startAlpha = 0.0f;
    bool _isFadeAvailable = false;
    std::optional<Platform::Color> _defaultColor;
};

/// Builds no tweens of its own: element k starts `_delay` × k after the first (in list order in,
/// reverse order out) and the last to start gets the callback. Needs at least one element.
class UIAnimatedElementsSequence : public UIBaseAnimatedElement {
public:
    UIAnimatedElementsSequence() = default;
    UIAnimatedElementsSequence(const UIAnimatedElementsSequence&) = default;

    void SetDelay(float value) { _delay = value; }
    void AddElements(UIBaseAnimatedElement* element) { _elements.emplace_back(element); }
    void RemoveElements(const std::vector<UIBaseAnimatedElement*>& elements);
    std::size_t Count() const { return _elements.size(); }

    void Prepare() override;
    void AnimateIn(float delay, std::function<void()> callback) override;
    void AnimateOut(float delay, std::function<void()> callback) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIAnimatedElementsSequence>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::vector<Platform::ObjectRef<UIBaseAnimatedElement>> _elements;
    float _delay = 0.2f;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::UIBaseAnimatedElement, "Wendax.UI.UIBaseAnimatedElement")
PLATFORM_TYPE_NAME(Wendax::UI::UIScalingAnimatedElement, "Wendax.UI.UIScalingAnimatedElement")
PLATFORM_TYPE_NAME(Wendax::UI::UICanvasGroupAnimatedElement, "Wendax.UI.UICanvasGroupAnimatedElement")
PLATFORM_TYPE_NAME(Wendax::UI::UITransformAnimatedElement, "Wendax.UI.UITransformAnimatedElement")
PLATFORM_TYPE_NAME(Wendax::UI::UIGraphicAnimatedElement, "Wendax.UI.UIGraphicAnimatedElement")
PLATFORM_TYPE_NAME(Wendax::UI::UIAnimatedElementsSequence, "Wendax.UI.UIAnimatedElementsSequence")
