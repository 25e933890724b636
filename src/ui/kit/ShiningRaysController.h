#pragma once
// Rays turning behind a reward while the controller is enabled.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Wendax::UI {

/// Enabling starts the turn and puts the rays over (or behind) their siblings; disabling stops
/// it where it is. The turn runs on unscaled time. Main thread.
class ShiningRaysController : public Platform::Component {
public:
    ShiningRaysController() = default;
    ShiningRaysController(const ShiningRaysController&) = default;

    float RaysRotationSpeed() const { return _raysRotationSpeed; }
    void SetRaysRotationSpeed(float degreesPerSecond) { _raysRotationSpeed = degreesPerSecond; }
    void MoveRaysOnTop();
    void MoveRaysOnBack();

    /// The drawn rays.
    Platform::ObjectRef<Platform::GameObject> _raysImage;
    /// Degrees per second about the rays' own z axis.
    float _raysRotationSpeed = 30.0f;
    bool _raysOnTop = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ShiningRaysController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_raysImage); }
    void OnEnable() override;
    void Update() override;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::ShiningRaysController, "Wendax.UI.ShiningRaysController")
