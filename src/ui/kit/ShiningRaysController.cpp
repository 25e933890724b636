/*
 * Turns the rays object a little each frame and scales both spots together through short random
 * steps. Update drives both from the unscaled frame time: it rotates the rays, then Breathe
 * advances the current step and asks NextBreath for a new one whenever none is running. OnEnable
 * drops any half-finished step and sets the sibling order again.
 */
#include "ui/kit/ShiningRaysController.h"

#include <algorithm>

#include "framework/Random.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "ui/kit/RaysImage.h"
#include "ui/kit/UITweens.h"

namespace Wendax::UI {

void ShiningRaysController::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_raysImage);
    remap.Remap(_backgroundSpot);
    remap.Remap(_foregroundSpot);
}

UI::RaysImage* ShiningRaysController::RaysImage() const {
    auto* rays = _raysImage.Get();
    return rays ? rays->GetComponent<UI::RaysImage>() : nullptr;
}

Platform::Color ShiningRaysController::RaysColor() const {
    auto* rays = _raysImage.Get();
    auto* graphic = rays ? rays->GetComponent<Platform::Graphic>() : nullptr;
    return graphic ? graphic->GetColor() : Platform::Color::white;
}

void ShiningRaysController::SetRaysColor(Platform::Color color) {
    auto* rays = _raysImage.Get();
    if (auto* graphic = rays ? rays->GetComponent<Platform::Graphic>() : nullptr) graphic->SetColor(color);
}

// Sibling indices start at 0, so among 4 children the rays go to index 3. Without a parent there
// is no order to change.
void ShiningRaysController::MoveRaysOnTop() {
    auto* rays = _raysImage.Get();
    if (rays && rays->Parent()) rays->SetSiblingIndex(rays->Parent()->Children().size() - 1);
}

void ShiningRaysController::MoveRaysOnBack() {
    if (auto* rays = _raysImage.Get()) rays->SetSiblingIndex(0);
}

void ShiningRaysController::OnEnable() {
    // The next Update then picks a new step from the scale the spots have now, instead of resuming
    // the old one.
    _breathing = false;
    if (_raysOnTop)
        MoveRaysOnTop();
    else
        MoveRaysOnBack();
}

void ShiningRaysController::Update() {
    const float seconds = Platform::FrameLoop::Instance().UnscaledDeltaTime();
    if (auto* rays = _raysImage.Get()) {
        auto& transform = rays->GetTransform();
        // Scaling by frame time keeps the speed independent of frame rate: 30 degrees per second
        // over a 0.02 s frame adds 0.6 degrees.
        transform.SetLocalRotation(transform.LocalRotation() * Platform::Quaternion::AngleAxis(_raysRotationSpeed * seconds, Platform::Vector3::forward));
    }
    Breathe(seconds);
}

void ShiningRaysController::NextBreath() {
    auto* background = _backgroundSpot.Get();
    // Starting from the background's current scale keeps it from jumping between steps.
    _from = background ? background->GetTransform().LocalScale().x : 1.0f;
    _to = Tovik::Random::Range(_spotMinScale, _spotMaxScale);
    // The range stays above zero because Breathe divides by this duration.
    _stepDuration = Tovik::Random::Range(0.1f, 0.3f);
    _elapsed = 0;
    _breathing = true;
}

void ShiningRaysController::Breathe(float seconds) {
    if (!_backgroundSpot && !_foregroundSpot) return;
    if (!_breathing) NextBreath();
    _elapsed += seconds;
    const bool done = _elapsed >= _stepDuration;
    // From 0.95 to 1.05 over 0.2 s, 0.05 s elapsed gives 0.975. The last frame writes the exact
    // target, and time beyond it is not carried over.
    const float scale = done ? _to : _from + (_to - _from) * std::clamp(_elapsed / _stepDuration, 0.0f, 1.0f);
    for (auto* spot : {_backgroundSpot.Get(), _foregroundSpot.Get()})
        if (spot) spot->GetTransform().SetLocalScale(UITweens::Uniform(scale));
    if (done) _breathing = false;
}

}  // namespace Wendax::UI
