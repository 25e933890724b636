#pragma once
// The kit's on/off switch with a sliding knob and a background colour.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/kit/ToggleBase.h"

namespace Wendax::UI {

/// Each value change slides the knob and recolours the background over 0.4 s (OutExpo,
/// unscaled); every change after the first plays the switch sound and the selection haptic.
class WenToggle : public ToggleBase {
public:
    static constexpr float SwitchingTime = 0.4f;

    WenToggle() = default;
    WenToggle(const WenToggle& other);

    Platform::Subscription OnValueChangedListener(std::function<void(bool)> listener) {
        return OnValueChanged().Subscribe(std::move(listener));
    }
    /// Sets the value (the handler runs on a change), then puts knob and colour at once.
    void InitWith(bool value);

    void SetParts(Platform::Graphic* knob, Platform::Graphic* back, Platform::Text* label) {
        _switch = knob;
        _back = back;
        _text = label;
    }
    void SetLook(Platform::Vector3 onPosition, Platform::Vector3 offPosition, Platform::Color onColor,
                 Platform::Color offColor) {
        _onPosition = onPosition;
        _offPosition = offPosition;
        _onColor = onColor;
        _offColor = offColor;
    }
    void SetCustomSfx(std::shared_ptr<Platform::AudioClip> clip) { _customSfx = std::move(clip); }

protected:
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<WenToggle>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void OnValueChangedHandler(bool value) override;

    Platform::ObjectRef<Platform::Graphic> _switch;
    Platform::ObjectRef<Platform::Graphic> _back;
    std::shared_ptr<Platform::AudioClip> _customSfx;
    Platform::Color _onColor{0, 1, 0, 1};
    Platform::Vector3 _onPosition;
    Platform::Color _offColor{1, 0, 0, 1};
    Platform::Vector3 _offPosition;
    bool _isInited = false;
    Platform::Tweening::Tween _switchTweener, _colorTweener;
};

}  // namespace Wendax::UI
