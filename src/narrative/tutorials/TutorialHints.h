#pragma once
// The five hand hints of the tutorial overlay: tapping, sliding, rubbing, tap-and-hold and
// pinch-zoom. Each shows after its delay, loops its animation on real time until hidden, and
// stands where its binding says, as a point of the overlay's surface.
#include <memory>
#include <optional>

#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "narrative/tutorials/ITutorialSurface.h"
#include "narrative/tutorials/SurfacePoints.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace Game {

/// What every hint shares: the delayed show, hiding (which stops every animation tagged with
/// the hint) and the surface whose conversions place it. Main thread.
class TutorialBase : public Platform::Component {
public:
    struct BaseParams {
        virtual ~BaseParams() = default;
        /// Seconds after Show before the hint appears.
        float Delay = 0.0f;
    };

    void Attach(const ITutorialSurface* surface) { _surface = surface; }
    /// Stops the hint's animations (a pending show included), deactivates it, drops its parameters.
    void Hide() { HideImmediate(); }
    void HideImmediate();
    /// Active with parameters.
    bool IsVisible() const;

protected:
    TutorialBase() = default;
    TutorialBase(const TutorialBase& other) : Component(other) {}
    /// Makes the hint visible and starts its animation.
    virtual void ShowImpl() = 0;
    virtual void DropParams() = 0;
    virtual bool HasParams() const = 0;
    /// After `delay` seconds of real time (at once for none).
    void ShowAfter(float delay);
    /// Places the hint's rectangle at a surface point.
    void Place(Platform::Vector2 point);
    void OnDestroy() override;

    const ITutorialSurface* _surface = nullptr;
};

template <class P>
class Tutorial : public TutorialBase {
public:
    using ParamsType = P;
    /// Nothing without parameters; otherwise whatever the hint showed ends first.
    void Show(std::shared_ptr<P> parameters) {
        if (!parameters) return;
        HideImmediate();
        _params = std::move(parameters);
        ShowAfter(_params->Delay);
    }
    P* CurrentParams() const { return _params.get(); }

protected:
    /// Shows fresh parameters of kind B, filled by `fill`, after `delay` seconds.
    template <class B, class F>
    void ShowNew(float delay, F&& fill) {
        auto params = std::make_shared<B>();
        fill(*params);
        params->Delay = delay;
        Show(std::move(params));
    }

    Tutorial() = default;
    Tutorial(const Tutorial& other) : TutorialBase(other) {}
    void DropParams() override { _params.reset(); }
    bool HasParams() const override { return _params != nullptr; }

    std::shared_ptr<P> _params;
};

/// A transform's last computed surface point, kept when the transform is gone.
struct TrackedPoint {
    TransformRef Target;
    Platform::Vector3 Offset;
    Platform::Vector3 Last;
};

/// The tapping hand: ClicksCount presses, then a pause.
struct ClickTutorialParams : TutorialBase::BaseParams {
    std::int32_t ClicksCount = 1;
    Platform::Vector3 Offset;
    virtual Platform::Vector2 Point(const ITutorialSurface& surface) = 0;
    /// Whether the hand re-places itself every frame.
    virtual bool Follows() const = 0;
};

class ClickTutorial final : public Tutorial<ClickTutorialParams> {
public:
    using Params = ClickTutorialParams;
    struct BindToWorldPosition final : Params {
        Platform::Vector3 Position;
        Platform::Vector2 Point(const ITutorialSurface& surface) override;
        bool Follows() const override { return true; }
    };
    struct BindToUiPosition final : Params {
        Platform::Vector3 Position;
        Platform::Vector2 Point(const ITutorialSurface& surface) override;
        bool Follows() const override { return false; }
    };
    /// An object's place, followed while tracking; the last surface point when it is gone.
    struct ObjectBinding : Params {
        TransformRef Target;
        bool TrackingEnabled = true;
        Platform::Vector3 Last;
        bool Follows() const override { return TrackingEnabled; }
    };
    /// A UI element's centre, through the HUD's canvas.
    struct BindToUiObject final : ObjectBinding {
        Platform::Vector2 Point(const ITutorialSurface& surface) override;
    };
    /// A world object's position, through the game camera.
    struct BindToObject final : ObjectBinding {
        Platform::Vector2 Point(const ITutorialSurface& surface) override;
    };

    static constexpr float PressScale = 0.85f;
    static constexpr float PressTime = 0.1f;
    static constexpr float PressHoldTime = 0.2f;
    static constexpr float NormalHoldTime = 1.0f;

    ClickTutorial() = default;
    ClickTutorial(const ClickTutorial& other) = default;

    void ShowBindedToWorldPosition(Platform::Vector3 position, Platform::Vector3 offset = {}, float delay = 0.0f);
    void ShowBindedToUiPosition(Platform::Vector3 position, Platform::Vector3 offset = {}, float delay = 0.0f);
    void ShowBindedToUiObject(Platform::Transform* target, Platform::Vector3 offset = {}, bool tracking = true, float delay = 0.0f);
    void ShowBindedToObject(Platform::Transform* target, Platform::Vector3 offset = {}, bool tracking = true, float delay = 0.0f);

    /// The hand's image and its two sprites.
    void SetArt(Platform::Image* image, std::shared_ptr<const Platform::Sprite> normal, std::shared_ptr<const Platform::Sprite> pressed);
    Platform::Image* HandImage() const { return _image.Get(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ClickTutorial>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_image); }
    void ShowImpl() override;
    void Update() override;

private:
    Platform::ObjectRef<Platform::Image> _image;
    std::shared_ptr<const Platform::Sprite> _normal;
    std::shared_ptr<const Platform::Sprite> _pressed;
};

/// The sliding hand: fades in at the from-point, moves to the to-point, fades out, pauses.
struct SlideTutorialParams : TutorialBase::BaseParams {
    virtual Platform::Vector2 From(const ITutorialSurface& surface) = 0;
    virtual Platform::Vector2 To(const ITutorialSurface& surface) = 0;
};

class SlideTutorial final : public Tutorial<SlideTutorialParams> {
public:
    using Params = SlideTutorialParams;
    struct BindToObject final : Params {
        TrackedPoint Start, End;
        Platform::Vector2 From(const ITutorialSurface& surface) override;
        Platform::Vector2 To(const ITutorialSurface& surface) override;
    };
    struct BindToObjectsPair final : Params {
        TrackedPoint Source, Destination;
        Platform::Vector2 From(const ITutorialSurface& surface) override;
        Platform::Vector2 To(const ITutorialSurface& surface) override;
    };
    struct BindToWorldPosition final : Params {
        Platform::Vector3 FromPosition, ToPosition;
        Platform::Vector2 From(const ITutorialSurface& surface) override;
        Platform::Vector2 To(const ITutorialSurface& surface) override;
    };

    static constexpr float FadeTime = 0.2f;
    /// Surface units per second.
    float _handMovementSpeed = 600.0f;
    float _pauseBeforeRepeat = 2.0f;

    SlideTutorial() = default;
    SlideTutorial(const SlideTutorial& other) = default;

    void ShowBindedToObject(Platform::Transform* target, Platform::Vector3 fromOffset, Platform::Vector3 toOffset, float delay = 0.0f);
    void ShowBindedToObjectPair(Platform::Transform* source, Platform::Vector3 sourceOffset, Platform::Transform* destination,
                                Platform::Vector3 destinationOffset, float delay = 0.0f);
    void ShowBindedToWorldPosition(Platform::Vector3 from, Platform::Vector3 to, float delay = 0.0f);
    /// Only whether the hand is drawn, for this show; the loop runs on underneath.
    void SetHandVisibility(bool visible);
    void SetHand(Platform::Image* image) { _hand = image; }
    Platform::Image* Hand() const { return _hand.Get(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SlideTutorial>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_hand); }
    void ShowImpl() override;

private:
    void PlaceAt(float t);
    Platform::ObjectRef<Platform::Image> _hand;
};

/// The rubbing hand, placed once at its target; the motion is its own art.
struct RubTutorialParams : TutorialBase::BaseParams {
    TransformRef Target;
    Platform::Vector3 Offset;
    virtual Platform::Vector2 Point(const ITutorialSurface& surface);

protected:
    Platform::Vector3 _last;
};

class RubTutorial final : public Tutorial<RubTutorialParams> {
public:
    using Params = RubTutorialParams;
    struct BindToWorldPosition final : Params {
        Platform::Vector3 Position;
        Platform::Vector2 Point(const ITutorialSurface& surface) override;
    };
    RubTutorial() = default;
    RubTutorial(const RubTutorial& other) = default;
    void ShowBindedToObject(Platform::Transform* target, Platform::Vector3 offset, float delay = 0.0f);
    void ShowBindedToWorldPosition(Platform::Vector3 position, Platform::Vector3 offset, float delay = 0.0f);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RubTutorial>(*this); }
    void ShowImpl() override;
};

/// The tap-and-hold hand with its progress ring.
struct TapAndHoldTutorialParams : TutorialBase::BaseParams {
    Platform::Vector3 Offset;
    virtual Platform::Vector2 Point(const ITutorialSurface& surface) = 0;
};

class TapAndHoldTutorial final : public Tutorial<TapAndHoldTutorialParams> {
public:
    using Params = TapAndHoldTutorialParams;
    struct BindToWorldPosition final : Params {
        Platform::Vector3 Position;
        Platform::Vector2 Point(const ITutorialSurface& surface) override;
    };
    static constexpr float PressScale = 0.85f;
    static constexpr float PressTime = 0.1f;
    static constexpr float PressHoldTime = 2.0f;
    static constexpr float NormalHoldTime = 1.0f;

    TapAndHoldTutorial() = default;
    TapAndHoldTutorial(const TapAndHoldTutorial& other) = default;
    void ShowBindedToWorldPosition(Platform::Vector3 position, Platform::Vector3 offset, float delay = 0.0f);
    void SetArt(Platform::Image* hand, Platform::Image* progressBackground, Platform::Image* progress,
                std::shared_ptr<const Platform::Sprite> normal, std::shared_ptr<const Platform::Sprite> pressed);
    Platform::Image* Progress() const { return _progress.Get(); }
    Platform::Image* HandImage() const { return _hand.Get(); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TapAndHoldTutorial>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_hand);
        remap.Remap(_progressBackground);
        remap.Remap(_progress);
    }
    void ShowImpl() override;
    void Update() override;

private:
    void ShowProgress(bool shown);
    Platform::ObjectRef<Platform::Image> _hand;
    Platform::ObjectRef<Platform::Image> _progressBackground;
    Platform::ObjectRef<Platform::Image> _progress;
    std::shared_ptr<const Platform::Sprite> _normal;
    std::shared_ptr<const Platform::Sprite> _pressed;
};

/// The pinch-zoom hint, at its own place; the pinch is its own art.
struct ZoomTutorialParams : TutorialBase::BaseParams {};

class ZoomTutorial final : public Tutorial<ZoomTutorialParams> {
public:
    using Params = ZoomTutorialParams;
    ZoomTutorial() = default;
    ZoomTutorial(const ZoomTutorial& other) = default;
    using Tutorial::Show;
    void Show() { Tutorial::Show(std::make_shared<Params>()); }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ZoomTutorial>(*this); }
    void ShowImpl() override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ClickTutorial, "Game.ClickTutorial")
PLATFORM_TYPE_NAME(Game::SlideTutorial, "Game.SlideTutorial")
PLATFORM_TYPE_NAME(Game::RubTutorial, "Game.RubTutorial")
PLATFORM_TYPE_NAME(Game::TapAndHoldTutorial, "Game.TapAndHoldTutorial")
PLATFORM_TYPE_NAME(Game::ZoomTutorial, "Game.ZoomTutorial")
