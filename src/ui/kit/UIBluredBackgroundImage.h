#pragma once
// A blurred snapshot of a camera's view as a screen's background.
#include <cstdint>
#include <memory>

#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RawImage.h"

namespace Wendax::UI {

enum class BlurType : std::int32_t { StandardGauss = 0, SgxGauss = 1 };

/// Takes the snapshot on request only. The blur shader's passes: 0 copies down, 1 and 2 blur
/// vertically and horizontally (3 and 4 the same for SgxGauss), each reading "_Parameter".
/// Main thread.
class UIBluredBackgroundImage : public Platform::Component {
public:
    UIBluredBackgroundImage() = default;
    UIBluredBackgroundImage(const UIBluredBackgroundImage& other);

    /// Authoring values; the shaders' materials are made from them (as at creation).
    struct Settings {
        int downsample = 1;
        float blurSize = 3;
        int blurIterations = 2;
        BlurType blurType = BlurType::StandardGauss;
        std::shared_ptr<const Platform::Shader> blurShader;
        std::shared_ptr<const Platform::Shader> uiShader;
        Platform::RawImage* outputImage = nullptr;
        Platform::Camera* camera = nullptr;
    };
    void Configure(const Settings& settings);
    /// A screen's blurred backdrop on `object`: its output raw image (no raycast target; shown
    /// only when `outputShown`) and this component with the standard blur and UI shaders.
    static UIBluredBackgroundImage& AddTo(Platform::GameObject& object, bool outputShown);

    Platform::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(Platform::Camera* camera) { _camera = camera; }

    /// Renders the camera once into the snapshot (its pixel size shifted right by the downsample
    /// bits), blurs it in place and shows it in the output image with the UI material. Without a
    /// camera it logs an error and does nothing.
    void UpdateImage();

    const std::shared_ptr<Platform::RenderTexture>& Snapshot() const { return _snapshot; }
    const std::shared_ptr<Platform::Material>& BlurMaterial() const { return _blurMaterial; }
    const std::shared_ptr<Platform::Material>& UiMaterial() const { return _uiMaterial; }

protected:
    void Awake() override { MakeMaterials(); }
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIBluredBackgroundImage>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void MakeMaterials();
    /// Blurs `source` into `destination` (the same texture here) through temporaries.
    void Blur(const std::shared_ptr<Platform::RenderTexture>& source, Platform::RenderTexture& destination);

    Settings _settings;
    Platform::ObjectRef<Platform::RawImage> _outputImage;
    Platform::ObjectRef<Platform::Camera> _camera;
    std::shared_ptr<Platform::Material> _blurMaterial;
    std::shared_ptr<Platform::Material> _uiMaterial;
    std::shared_ptr<Platform::RenderTexture> _snapshot;
};

}  // namespace Wendax::UI
