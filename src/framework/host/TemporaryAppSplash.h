#pragma once
// The plain fallback splash: the application's product name on a solid background.
#include <memory>

#include "framework/host/WenAppSplash.h"
#include "framework/host/WenAppSplashTemplate.h"
#include "platform/ui/Text.h"

namespace Wendax {

/// Used when the game configured neither a view nor a picture.
class TemporaryAppSplash : public WenAppSplash {
public:
    void Show(const WenAppSplashConfig& config) override;
    void HideAndDestroy(const WenAppSplashConfig& config) override;

    // Fields set by the scene or the template.
    Platform::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }
    void SetCanvasGroup(Platform::CanvasGroup* group) { _canvasGroup = group; }
    Platform::Text* GetProductNameText() const { return _productNameText.Get(); }
    void SetProductNameText(Platform::Text* text) { _productNameText = text; }

    /// The stock view: a top-most overlay canvas with a fading group, an opaque background that
    /// catches touches and the product name.
    static std::shared_ptr<WenAppSplashTemplate> CreateTemplate();

private:
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Platform::Text> _productNameText;
};

}  // namespace Wendax
