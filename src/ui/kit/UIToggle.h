#pragma once
// The game's animated switch: a knob that slides and two backgrounds that cross-fade.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/kit/ToggleBase.h"

namespace Wendax::UI {

/// Each value change slides the knob and cross-fades the backgrounds over 0.4 s (out-expo,
/// unscaled); every change after the first plays the click and the selection haptic. Main thread.
class UIToggle : public ToggleBase {
public:
    static constexpr float SwitchingTime = 0.4f;

    UIToggle() = default;
    UIToggle(const UIToggle& other);

    Platform::Subscription AddOnValueChanged(std::function<void(bool)> listener) {
        return OnValueChanged().Subscribe(std::move(listener));
    }
    /// Sets the value (the handler runs on a change), then puts knob and backgrounds at once.
    void InitWith(bool value);

    void SetParts(Platform::CanvasGroup* group, Platform::Graphic* knob, Platform::Graphic* onBack,
                  Platform::Graphic* offBack, Platform::Text* label) {
        _group = group;
        _switch = knob;
        _onBack = onBack;
        _offBack = offBack;
        _text = label;
    }
    void SetPositions(Platform::Vector3 onPosition, Platform::Vector3 offPosition) {
        _onPosition = onPosition;
        _offPosition = offPosition;
    }
    void SetCustomSfx(std::shared_ptr<Platform::AudioClip> clip) { _customSfx = std::move(clip); }

protected:
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIToggle>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void OnValueChangedHandler(bool value) override;

    Platform::ObjectRef<Platform::Graphic> _switch;
    Platform::ObjectRef<Platform::Graphic> _onBack;
    Platform::ObjectRef<Platform::Graphic> _offBack;
    std::shared_ptr<Platform::AudioClip> _customSfx;
    Platform::Vector3 _onPosition, _offPosition;
    bool _isInited = false;
    Platform::Tweening::Tween _switchTweener;
    Platform::Tweening::Sequence _backSequence;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::UIToggle, "Wendax.UI.UIToggle")
