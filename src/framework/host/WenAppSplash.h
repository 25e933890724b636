#pragma once
// Base of the start-up splash views.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"

namespace Wendax {

struct WenAppSplashConfig;

/// A full-screen view covering the screen while the application host starts. The splash
/// controller calls Show once and HideAndDestroy once; the view destroys its own object when it
/// is gone from the screen. Main thread only.
class WenAppSplash : public Platform::Component {
public:
    /// Seconds the stock views take to fade out.
    static constexpr float FadeDuration = 0.6f;

    virtual void Show(const WenAppSplashConfig& config) = 0;
    virtual void HideAndDestroy(const WenAppSplashConfig& config) = 0;

    /// Remembers the screens' camera and its clearing mode, then clears with a solid colour so
    /// nothing of the empty scene shows through. Nothing without a UI camera or camera.
    void ApplyCameraSettings();
    /// Gives the remembered camera, when it still exists, its clearing mode back.
    void RestoreCameraSettings();

protected:
    /// Fades the group's opacity to 0 with an ease-in-expo curve on unscaled time (a time scale of
    /// 0 does not hold it), then destroys this view's object; without a group, destroys at once.
    void FadeOutAndDestroy(Platform::CanvasGroup* group);
    /// Stops a fade still running. Overrides must call the base's.
    void OnDestroy() override;

private:
    Platform::ObjectRef<Platform::Camera> _camera;
    Platform::CameraClearFlags _clearFlags = Platform::CameraClearFlags::Skybox;
};

}  // namespace Wendax
