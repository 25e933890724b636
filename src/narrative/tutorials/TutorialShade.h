#pragma once
// The dimming shade with a hole over a tutorial's target: touches outside the hole stop at it,
// back presses are suppressed while it is shown.
#include <functional>
#include <memory>

#include "framework/IBackButtonHandler.h"
#include "platform/core/Type.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "narrative/tutorials/ITutorialSurface.h"
#include "narrative/tutorials/SurfacePoints.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/RectHoleImage.h"

namespace Platform {
class Transform;
}

namespace Game {

/// On the object of its RectHoleImage, covering the overlay. Main thread.
class TutorialShade final : public Platform::Component, public Platform::ICanvasRaycastFilter, public Wendax::IBackButtonHandler {
public:
    static constexpr float AnimationDuration = 0.4f;

    /// What the hole stands over. A negative margin or padding keeps the image's own value.
    class Params {
    public:
        virtual ~Params() = default;
        float Delay = 0.0f;
        float Margin = -1.0f;
        float Padding = -1.0f;
        bool Animate = true;
        virtual bool IsTrackingEnabled() const = 0;
        /// The target's rectangle in the shade's local space; the last one (zero at first) when
        /// the target is gone.
        virtual Platform::Rect GetTargetRect(const TutorialShade& shade) = 0;

    protected:
        Platform::Rect _lastRect;
    };
    /// A world object's position with a size in world units, through the game camera.
    class BindToTransform final : public Params {
    public:
        TransformRef Target;
        Platform::Vector2 Size;
        bool TrackingEnabled = true;
        bool IsTrackingEnabled() const override { return TrackingEnabled; }
        Platform::Rect GetTargetRect(const TutorialShade& shade) override;
    };
    /// A UI rectangle's own corners.
    class BindToRectTransform final : public Params {
    public:
        Platform::ObjectRef<Platform::RectTransform> Target;
        bool TrackingEnabled = true;
        bool IsTrackingEnabled() const override { return TrackingEnabled; }
        Platform::Rect GetTargetRect(const TutorialShade& shade) override;
    };

    TutorialShade() = default;
    TutorialShade(const TutorialShade& other) : Component(other), _image(other._image) {}
    ~TutorialShade() override;

    void SetImage(Wendax::UI::RectHoleImage* image) { _image = image; }
    Wendax::UI::RectHoleImage* Image() const { return _image.Get(); }
    void Attach(const ITutorialSurface* surface) { _surface = surface; }
    const ITutorialSurface* Surface() const { return _surface; }

    /// Whether the shown shade (also while still transparent) covers the screen point (pixels):
    /// everywhere but its hole.
    bool CoversPixel(Platform::Vector2 screenPos) const;

    void Show(std::shared_ptr<Params> parameters);
    void Hide();
    void HideImmediate();
    void ShowBindedToTransform(Platform::Transform* target, Platform::Vector2 size, float delay = 0.0f);
    void ShowBindedToRectTransform(Platform::RectTransform* target, bool tracking = true, float delay = 0.0f);
    /// A transform that is no UI rectangle binds no target.
    void ShowBindedToRectTransform(Platform::Transform* target, bool tracking = true, float delay = 0.0f);
    /// Runs once when a finger goes down inside the hole; a new show or a hide drops it.
    void OnHoleTapped(std::function<void()> tapped) { _holeTapped = std::move(tapped); }

    Params* CurrentParams() const { return _params.get(); }
    bool IsShown() const { return _params != nullptr; }

    bool IsRaycastLocationValid(Platform::Vector2 localPoint) const override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TutorialShade>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_image); }
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateHole();
    void Register(bool registered);

    Platform::ObjectRef<Wendax::UI::RectHoleImage> _image;
    const ITutorialSurface* _surface = nullptr;
    std::shared_ptr<Params> _params;
    std::function<void()> _holeTapped;
    bool _isInited = false;
    bool _registered = false;
    float _defaultAlpha = 1.0f;
    float _defaultMargin = 0.0f;
    float _defaultPadding = 0.0f;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::TutorialShade, "Game.TutorialShade")
