#pragma once
// Switches the global fog on or off for the rendering of one camera only.
#include <memory>

#include "framework/ComponentModule.h"
#include "platform/core/Event.h"
#include "platform/ui/Camera.h"

namespace Wendax::UI {

enum class FogMode { DoNotChange = 0, Enabled = 1, Disabled = 2 };

/// An add-on of the camera on its object: just before that camera renders the global fog flag is
/// remembered and set by the mode, and just after it is put back, so other cameras keep the
/// global setting. DoNotChange leaves the flag alone. Main thread.
class CameraFogModule : public Wendax::ComponentModule<Platform::Camera> {
public:
    CameraFogModule() = default;
    CameraFogModule(const CameraFogModule& other) : ComponentModule(other), _fogMode(other._fogMode) {}

    /// The bound camera; null until bound.
    Platform::Camera* Camera() const { return MainComponent(); }
    FogMode Mode() const { return _fogMode; }
    void SetMode(FogMode mode) { _fogMode = mode; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CameraFogModule>(*this); }

private:
    void OnPreRender();
    void OnPostRender();

    FogMode _fogMode = FogMode::DoNotChange;
    bool _cachedFogEnabled = false;
    bool _restorePending = false;
    Platform::Subscription _preRender;
    Platform::Subscription _postRender;
};

}  // namespace Wendax::UI
