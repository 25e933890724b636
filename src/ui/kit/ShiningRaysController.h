#pragma once
// Rays turning behind a reward, with two light spots breathing around them, while the controller
// is enabled.
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"

namespace Platform {
class GameObject;
}

namespace Wendax::UI {

class RaysImage;

/// Enabling starts the turn and the breathing and puts the rays over (or behind) their siblings;
/// disabling stops both where they are. Both run on unscaled time. Every reference is optional.
/// Main thread.
class ShiningRaysController : public Platform::Component {
public:
    ShiningRaysController() = default;
    /// A copy takes the settings, not the breathing step.
    ShiningRaysController(const ShiningRaysController& other)
        : Component(other), _raysImage(other._raysImage), _backgroundSpot(other._backgroundSpot), _foregroundSpot(other._foregroundSpot),
          _spotMinScale(other._spotMinScale), _spotMaxScale(other._spotMaxScale), _raysRotationSpeed(other._raysRotationSpeed),
          _raysOnTop(other._raysOnTop) {}

    /// The drawn rays on the rays object, or null.
    UI::RaysImage* RaysImage() const;
    /// The colour of the rays object's graphic (white without one).
    Platform::Color RaysColor() const;
    void SetRaysColor(Platform::Color color);
    Platform::Color BackgroundSpotColor() const { return _backgroundSpot ? _backgroundSpot->GetColor() : Platform::Color::white; }
    void SetBackgroundSpotColor(Platform::Color color) {
        if (auto* spot = _backgroundSpot.Get()) spot->SetColor(color);
    }
    Platform::Color ForegroundSpotColor() const { return _foregroundSpot ? _foregroundSpot->GetColor() : Platform::Color::white; }
    void SetForegroundSpotColor(Platform::Color color) {
        if (auto* spot = _foregroundSpot.Get()) spot->SetColor(color);
    }
    float SpotMinScale() const { return _spotMinScale; }
    void SetSpotMinScale(float scale) { _spotMinScale = scale; }
    float SpotMaxScale() const { return _spotMaxScale; }
    void SetSpotMaxScale(float scale) { _spotMaxScale = scale; }
    float RaysRotationSpeed() const { return _raysRotationSpeed; }
    void SetRaysRotationSpeed(float degreesPerSecond) { _raysRotationSpeed = degreesPerSecond; }
    void MoveRaysOnTop();
    void MoveRaysOnBack();

    /// The object of the drawn rays.
    Platform::ObjectRef<Platform::GameObject> _raysImage;
    Platform::ObjectRef<Platform::Image> _backgroundSpot;
    Platform::ObjectRef<Platform::Image> _foregroundSpot;
    float _spotMinScale = 0.95f;
    float _spotMaxScale = 1.05f;
    /// Degrees per second about the rays' own z axis.
    float _raysRotationSpeed = 30.0f;
    bool _raysOnTop = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ShiningRaysController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnEnable() override;
    void Update() override;

private:
    void Breathe(float seconds);
    void NextBreath();

    // One breathing step: from `_from` to `_to` over `_stepDuration`.
    float _from = 1, _to = 1, _stepDuration = 0, _elapsed = 0;
    bool _breathing = false;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::ShiningRaysController, "Wendax.UI.ShiningRaysController")
