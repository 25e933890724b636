#pragma once
// The tap detector and the tap-and-hold progress ring.
#include <memory>

#include "game/input/InputLinks.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace Game {

/// Raises Tap on every pointer-down on its UI element.
class ScreenTapDetector final : public Platform::Component, public Platform::IPointerDownHandler {
public:
    ScreenTapDetector() = default;
    ScreenTapDetector(const ScreenTapDetector&) : Component() {}
    Platform::Event<> Tap;
    void OnPointerDown(Platform::PointerEventData& eventData) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScreenTapDetector>(*this); }
};

/// Visible only in frames in which a gesture refreshes it: a frame without ShowProgress hides it.
class TapAndHoldIndicator final : public Platform::Component, public ITapAndHoldIndicator {
public:
    /// Above the held point, in world units.
    static constexpr float HeightAbove = 3.0f;

    TapAndHoldIndicator() = default;
    TapAndHoldIndicator(const TapAndHoldIndicator& other) : Component(other), _progress(other._progress) {}

    void SetProgressImage(Platform::Image* image) { _progress = image; }
    Platform::Image* ProgressImage() const { return _progress.Get(); }

    /// Activates it over the world point seen by the camera, filled by `progress`.
    void ShowProgress(Platform::Vector3 pos, const Platform::Camera* camera, float progress);
    /// Through the tutorials' game camera (the scene's main camera when none is set).
    void Show(Platform::Vector3 worldPos, float progress) override;
    void Hide() override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TapAndHoldIndicator>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_progress); }
    void LateUpdate() override;

private:
    Platform::ObjectRef<Platform::Image> _progress;
    bool _hideOnNextUpdate = false;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ScreenTapDetector, "Game.ScreenTapDetector")
PLATFORM_TYPE_NAME(Game::TapAndHoldIndicator, "Game.TapAndHoldIndicator")
