#pragma once
// The image splash: a configured picture covering the whole screen.
#include <memory>

#include "framework/host/WenAppSplash.h"
#include "framework/host/WenAppSplashTemplate.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Wendax {

/// Shows its sprite (or the configuration's) over the whole screen, cropped rather than
/// letterboxed, and stops every touch from reaching what lies behind it.
class DefaultAppSplash : public WenAppSplash {
public:
    void Show(const WenAppSplashConfig& config) override;
    void HideAndDestroy(const WenAppSplashConfig& config) override;

    /// Gives the image the sprite and sizes the fitter to it (Show does this too).
    void RefreshView();

    // Fields set by the scene or the template.
    Platform::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }
    void SetCanvasGroup(Platform::CanvasGroup* group) { _canvasGroup = group; }
    Platform::Image* GetImage() const { return _image.Get(); }
    void SetImage(Platform::Image* image) { _image = image; }
    Platform::AspectRatioFitter* GetAspectRatioFitter() const { return _aspectRatioFitter.Get(); }
    void SetAspectRatioFitter(Platform::AspectRatioFitter* fitter) { _aspectRatioFitter = fitter; }
    const std::shared_ptr<const Platform::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Platform::Sprite> sprite) { _sprite = std::move(sprite); }

    /// The stock view: a top-most overlay canvas with a fading group and a stretched picture.
    static std::shared_ptr<WenAppSplashTemplate> CreateTemplate();

private:
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Platform::Image> _image;
    Platform::ObjectRef<Platform::AspectRatioFitter> _aspectRatioFitter;
    std::shared_ptr<const Platform::Sprite> _sprite;
};

}  // namespace Wendax
