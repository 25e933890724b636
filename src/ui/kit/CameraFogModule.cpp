/*
 * Brackets one camera's rendering with two callbacks that share a saved fog flag and a pending
 * mark, subscribed on enable and dropped on disable.
 */
#include "ui/kit/CameraFogModule.h"

#include "platform/render/RenderSettings.h"

namespace Wendax::UI {

void CameraFogModule::OnEnable() {
    ComponentModule::OnEnable();
    auto* camera = Camera();
    if (!camera) return;
    _preRender = camera->PreRender().Subscribe([this](Platform::Camera&) { OnPreRender(); });
    _postRender = camera->PostRender().Subscribe([this](Platform::Camera&) { OnPostRender(); });
}

void CameraFogModule::OnDisable() {
    _preRender.Reset();
    _postRender.Reset();
}

void CameraFogModule::OnPreRender() {
    if (_fogMode == FogMode::DoNotChange) return;
    // The flag must be read before it is overwritten: with fog off globally and mode Enabled,
    // false is saved, true is set, and post-render returns it to false.
    _cachedFogEnabled = Platform::RenderSettings::Fog();
    _restorePending = true;
    Platform::RenderSettings::SetFog(_fogMode == FogMode::Enabled);
}

void CameraFogModule::OnPostRender() {
    // Puts back only what its own pre-render changed, whatever the mode is now.
    if (!_restorePending) return;
    _restorePending = false;
    Platform::RenderSettings::SetFog(_cachedFogEnabled);
}

}  // namespace Wendax::UI
