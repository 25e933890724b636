#pragma once
// A gift shown inside the interface: its own camera renders the 3D gift into a texture this raw
// image shows, drawn through a private copy of the image's material that carries the fill.
#include <cstdint>
#include <memory>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/core/Event.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RawImage.h"

namespace Game {

/// While enabled it owns a temporary texture its camera renders into after each frame's
/// updates; the material copy is made on first need and never saved. Main thread.
class UI3DGiftView : public Platform::RawImage {
public:
    UI3DGiftView() = default;
    /// A copy takes the settings, not the texture or the material copy.
    UI3DGiftView(const UI3DGiftView& other)
        : RawImage(other), _camera(other._camera), _holder(other._holder), _giftObject(other._giftObject), _textureSize(other._textureSize),
          _cameraSize(other._cameraSize), _topBound(other._topBound), _bottomBound(other._bottomBound),
          _inactiveFillColor(other._inactiveFillColor), _progress(other._progress), _overlayColor(other._overlayColor),
          _overlayIntensity(other._overlayIntensity) {}

    Platform::Transform* HolderTransform() const { return _holder ? &_holder->GetTransform() : nullptr; }
    Platform::Transform* GiftObjectTransform() const { return _giftObject ? &_giftObject->GetTransform() : nullptr; }

    float TopBound() const { return _topBound; }
    void SetTopBound(float value);
    float BottomBound() const { return _bottomBound; }
    void SetBottomBound(float value);
    Platform::Color OverlayColor() const { return _overlayColor; }
    void SetOverlayColor(Platform::Color value);
    float OverlayIntensity() const { return _overlayIntensity; }
    void SetOverlayIntensity(float value);
    float Progress() const { return _progress; }
    /// Clamped to [0, 1].
    void SetProgress(float value);
    /// The camera's orthographic size: the camera size × 0.5 × the camera's local scale x.
    void UpdateCamera();
    /// Marks the material for rebuild.
    void SetMaterialDirtyMenu() { SetMaterialDirty(); }
    const std::shared_ptr<Platform::RenderTexture>& RenderTexture() const { return _renderTexture; }

    Platform::ObjectRef<Platform::Camera> _camera;
    Platform::ObjectRef<Platform::GameObject> _holder;
    Platform::ObjectRef<Platform::GameObject> _giftObject;
    std::int32_t _textureSize = 512;
    float _cameraSize = 512;
    float _topBound = 1;
    float _bottomBound = 0;
    Platform::Color _inactiveFillColor{0, 0, 0, 1};

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UI3DGiftView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    /// The copy with "_InactiveFillColor", "_FillProgress" (bottom + (top − bottom) × progress),
    /// "_OverlayColor" and "_OverlayIntensity"; a new copy when the image's material changed.
    std::shared_ptr<Platform::Material> GetModifiedMaterial(const std::shared_ptr<Platform::Material>& base) const override;

private:
    float _progress = 1;
    Platform::Color _overlayColor{1, 1, 1, 1};
    float _overlayIntensity = 0;
    std::shared_ptr<Platform::RenderTexture> _renderTexture;
    mutable std::shared_ptr<Platform::Material> _material;
    mutable std::weak_ptr<Platform::Material> _materialSource;
};

/// On the view's camera: the scene's fog is off while the camera renders, and as it was after.
class UI3DGiftViewCamera : public Platform::Component {
public:
    UI3DGiftViewCamera() = default;
    UI3DGiftViewCamera(const UI3DGiftViewCamera& other) : Component(other) {}

    void OnPreRender();
    void OnPostRender();

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UI3DGiftViewCamera>(*this); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isFogEnabled = false;
    Platform::Subscription _preRender;
    Platform::Subscription _postRender;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UI3DGiftView, "Game.UI3DGiftView")
PLATFORM_TYPE_NAME(Game::UI3DGiftViewCamera, "Game.UI3DGiftViewCamera")
