#pragma once
// The kit's button: press and release events, haptics, click sound, alpha through a canvas group.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "services/haptics/HapticFeedbackType.h"
#include "ui/kit/IWenUi.h"

namespace Wendax::UI {

/// Press and release are raised whatever the interactable state; clicks come only from the
/// primary pointer button, play the sound always and run the listeners under the engine
/// button's condition. Haptics play while the haptic service is enabled; a release more than
/// 0.2 s of real time after the press that played one plays the release haptic. Main thread.
class WenButton : public Platform::Button, public IWenUi {
public:
    using PointerEvent = Platform::Event<Platform::PointerEventData&>;

    WenButton() = default;
    WenButton(const WenButton& other);

    PointerEvent& PressedDown() { return _pressedDown; }
    PointerEvent& GoesUp() { return _goesUp; }

    /// The canvas group's alpha; 0 without one, and writes are then ignored.
    float alpha() const override;
    void set_alpha(float value) override;
    Platform::Transform& transform() override { return GetTransform(); }

    /// Takes (or adds) the object's canvas group and turns the visual transition off.
    virtual void Reset();
    void ResetTransition() { SetTransition(Transition::None); }

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;

    Platform::CanvasGroup* Group() const { return _group.Get(); }
    void SetGroup(Platform::CanvasGroup* group) { _group = group; }
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool value) { _muteSfx = value; }
    void SetCustomSfx(std::shared_ptr<Platform::AudioClip> clip) { _customSfx = std::move(clip); }
    HapticFeedbackType PressDownFeedback() const { return _pressDownFeedback; }
    void SetPressDownFeedback(HapticFeedbackType value) { _pressDownFeedback = value; }
    HapticFeedbackType GoesUpFeedback() const { return _goesUpFeedback; }
    void SetGoesUpFeedback(HapticFeedbackType value) { _goesUpFeedback = value; }
    double PressTime() const { return _pressTime; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<WenButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_group); }

private:
    Platform::ObjectRef<Platform::CanvasGroup> _group;
    bool _muteSfx = false;
    std::shared_ptr<Platform::AudioClip> _customSfx;
    HapticFeedbackType _pressDownFeedback = HapticFeedbackType::LightImpact;
    HapticFeedbackType _goesUpFeedback = HapticFeedbackType::SoftLightImpact;
    double _pressTime = 0;
    PointerEvent _pressedDown;
    PointerEvent _goesUp;
};

}  // namespace Wendax::UI
