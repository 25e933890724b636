#pragma once
// The transit shadow: a full-screen shade faded in over the screen and out again.
#include <functional>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/render/Material.h"

namespace Wendax {

/// The shade image's "_Fade" drives it: 0 clear, 1 fully covering. The image gets a material of
/// its own, so fading never changes another user of the material it came with. Show and Hide do
/// not stop a sequence started earlier: overlapping calls run side by side and the one that
/// writes "_Fade" last wins. Every sequence runs on unscaled time and dies with the component.
/// Main thread only.
class UIShadow : public Platform::Component {
public:
    /// The shader property id of "_Fade".
    static inline const int Fade = Platform::Material::PropertyToID("_Fade");
    static constexpr float HideDuration = 0.55f;

    void SetShadow(Platform::Image* image) { _shadow = image; }
    Platform::Image* Shadow() const { return _shadow.Get(); }
    void SetCanvasGroup(Platform::CanvasGroup* group) { _canvasGroup = group; }
    float FadeDuration() const { return _fadeDuration; }
    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }
    /// The shade's current "_Fade" (0 without an image).
    float FadeValue() const;

    /// After `preDelay`: "_Fade" to 0 and the image enabled, a fade to 1 over the fade duration
    /// (out-sine), `postDelay`, then the callback.
    void Show(std::function<void()> callback, float preDelay, float postDelay);
    /// At once "_Fade" to 1 and the image enabled (covering from the call on); after `preDelay` a
    /// fade to 0 over 0.55 s (in-sine), `postDelay`, then the image disabled and the callback.
    void Hide(std::function<void()> callback, float preDelay, float postDelay);
    /// The canvas group's alpha to 1 or 0 when there is a group; neither the image nor a running
    /// sequence is touched.
    void Enable(bool enable);

protected:
    void Awake() override { OwnMaterial(); }
    void OnDestroy() override;

private:
    /// The image's material, copied for it the first time.
    Platform::Material* OwnMaterial();
    void SetFade(float value) const;

    Platform::ObjectRef<Platform::Image> _shadow;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    float _fadeDuration = 0.5f;
    std::shared_ptr<Platform::Material> _material;
};

/// The older name of UIShadow, for scenes that still use it.
class [[deprecated("Use UIShadow.")]] UiShadow : public UIShadow{};

}  // namespace Wendax
