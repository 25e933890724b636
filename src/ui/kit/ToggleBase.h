#pragma once
// What the kit's switches share: the canvas group behind alpha, the label, the click feedback and
// their own handler on the value-changed event.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/kit/IWenUi.h"

namespace Wendax::UI {

/// Plays the custom sound, else the framework's toggle click, and the selection haptic.
void PlayToggleFeedback(const std::shared_ptr<Platform::AudioClip>& customSfx);

/// Main thread.
class ToggleBase : public Platform::Toggle, public IWenUi {
public:
    /// The group's alpha; 0 and ignored without a group.
    float alpha() const override;
    void set_alpha(float value) override;
    Platform::Transform& transform() override { return GetTransform(); }
    /// The label's text; empty and ignored without a label.
    std::string Text() const;
    void SetText(const std::string& text);
    /// Takes the canvas group on the object, adding one when missing.
    virtual void Reset();
    void SetGroup(Platform::CanvasGroup* group) { _group = group; }

protected:
    ToggleBase() = default;
    /// A copy takes the settings, not the listeners.
    ToggleBase(const ToggleBase& other) : Toggle(other), _group(other._group), _text(other._text) {}
    /// The visual transition off and the handler on the value-changed event.
    void Awake() override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    virtual void OnValueChangedHandler(bool value) = 0;
    /// The knob's local position to `to` in `time` (out-expo, unscaled).
    static Platform::Tweening::Tween SlideKnob(Platform::Graphic& knob, Platform::Vector3 to, float time);

    Platform::ObjectRef<Platform::CanvasGroup> _group;
    Platform::ObjectRef<Platform::Text> _text;

private:
    Platform::Subscription _handler;
};

}  // namespace Wendax::UI
