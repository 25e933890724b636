#pragma once
// 3D content shown inside the interface: a camera renders a holder of 3D objects into a square
// texture that this raw image shows, continuously or only on demand, with an optional soft
// coloured outline blurred around the content.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RawImage.h"

namespace Wendax::UI {

/// Ready once the frame after its creation has ended and been rendered. In one-frame mode the
/// camera stays off between RenderOneFrame calls, so the texture keeps the last picture. Main
/// thread.
class UI3DScene : public Platform::RawImage {
public:
    struct OutlineSettings {
        float blurSize = 6;
        Platform::Color color = Platform::Color::white;
    };

    UI3DScene() = default;
    /// A copy takes the settings, not the texture or the state of play.
    UI3DScene(const UI3DScene& other)
        : RawImage(other), _camera(other._camera), _holder(other._holder), _textureSize(other._textureSize), _cameraSize(other._cameraSize),
          _oneFrameCamera(other._oneFrameCamera), _postprocessingOutline(other._postprocessingOutline), _outlineSettings(other._outlineSettings) {}

    Platform::Transform* Holder() const { return _holder ? &_holder->GetTransform() : nullptr; }
    const std::shared_ptr<Platform::RenderTexture>& Texture() const { return _renderTexture; }
    bool IsReady() const { return _isReady; }
    bool IsOutlineEnabled = true;
    bool OneFrameCamera() const { return _oneFrameCamera; }
    /// Off: the camera renders every frame; on: nothing changes until the next RenderOneFrame.
    void SetOneFrameCamera(bool oneFrame);
    void SetCamera(Platform::Camera* camera) { _camera = camera; }
    void SetHolder(Platform::Transform* holder) { _holder = holder ? &holder->GetGameObject() : nullptr; }
    /// In one-frame mode: the camera renders once into the texture, then the outline passes run.
    void RenderOneFrame();
    /// The colour of the last outline setting; nothing without settings.
    void SetOutlineColor(Platform::Color color);
    /// Keeps the first `limit` outline settings.
    void SetOutlineColorLimit(int limit);
    /// The camera's orthographic size: the canvas scaler's scale x the camera size x 0.5.
    void UpdateCameraSize();
    const std::vector<OutlineSettings>& Outlines() const { return _outlineSettings; }

    Platform::ObjectRef<Platform::Camera> _camera;
    Platform::ObjectRef<Platform::GameObject> _holder;
    std::int32_t _textureSize = 512;
    float _cameraSize = 512;
    bool _oneFrameCamera = false;
    /// Blurs along "_Direction" by "_Size" in "_Color" in its pass 0; optional.
    std::shared_ptr<Platform::Material> _postprocessingOutline;
    std::vector<OutlineSettings> _outlineSettings;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UI3DScene>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::RenderTexture> _renderTexture;
    float _canvasScalerScale = 1;
    bool _isReady = false;
};

}  // namespace Wendax::UI

PLATFORM_TYPE_NAME(Wendax::UI::UI3DScene, "Wendax.UI.UI3DScene")
