/*
 * Adds events, haptics and a click sound around the engine button's pointer handling. On press and
 * release the base handler runs first, then the event is raised, then the haptic may play; a click
 * plays its sound before the base handles it. The press time links the press to the release
 * haptic.
 */
#include "ui/kit/WenButton.h"

#include "app/ServiceSingleton.h"
#include "framework/EngineClassesExtensions.h"
#include "framework/records/AudioLibrary.h"
#include "platform/runtime/FrameLoop.h"
#include "services/audio/IAudioService.h"
#include "services/haptics/IHapticService.h"

namespace Wendax::UI {

namespace {

// A button without a haptic service plays none, as with haptics switched off.
IHapticService* EnabledHaptics() {
    IHapticService* haptics = Vornis::ServiceNullableSingleton<IHapticService>::Instance();
    return haptics && haptics->IsEnabled() ? haptics : nullptr;
}

constexpr double LongReleaseSeconds = 0.2;

}  // namespace

// Listeners and the press time are not copied; a clone starts with none of its own.
WenButton::WenButton(const WenButton& other)
    : Button(other), _group(other._group), _muteSfx(other._muteSfx), _customSfx(other._customSfx),
      _pressDownFeedback(other._pressDownFeedback), _goesUpFeedback(other._goesUpFeedback) {}

float WenButton::alpha() const {
    const auto* group = _group.Get();
    return group ? group->Alpha() : 0.0f;
}

void WenButton::set_alpha(float value) {
    if (auto* group = _group.Get()) group->SetAlpha(value);
}

void WenButton::Reset() {
    _group = &Tovik::EngineClassesExtensions::GetRequiredComponent<Platform::CanvasGroup>(GetGameObject());
    ResetTransition();
}

void WenButton::OnPointerDown(Platform::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    _pressedDown.Raise(eventData);
    if (auto* haptics = EnabledHaptics()) {
        haptics->DoFeedback(_pressDownFeedback);
        // Stored only when the press haptic was requested, so a press without haptics leaves the
        // earlier time in place.
        _pressTime = Platform::FrameLoop::Instance().RealtimeSinceStartup();
    }
}

void WenButton::OnPointerUp(Platform::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    _goesUp.Raise(eventData);
    auto* haptics = EnabledHaptics();
    // Strictly longer than the limit: after a press at 10.0 s, a release at 10.1 s plays nothing
    // and one at 10.3 s plays the haptic.
    if (haptics && Platform::FrameLoop::Instance().RealtimeSinceStartup() - _pressTime > LongReleaseSeconds)
        haptics->DoFeedback(_goesUpFeedback);
}

void WenButton::OnPointerClick(Platform::PointerEventData& eventData) {
    // Other buttons end here, before both the sound and the base handler.
    if (eventData.Button != Platform::InputButton::Left) return;
    if (!_muteSfx) {
        auto clip = _customSfx ? _customSfx : Wendax::AudioLibrary::Instance().DefaultButtonClick();
        // A missing audio service only silences the click; the base handler still runs.
        if (auto* audio = Vornis::ServiceNullableSingleton<IAudioService>::Instance()) audio->PlaySfx(std::move(clip));
    }
    Button::OnPointerClick(eventData);
}

}  // namespace Wendax::UI
