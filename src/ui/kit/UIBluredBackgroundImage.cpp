/*
 * Renders a camera into a temporary texture, blurs that texture and hands it to a raw image. The
 * materials come from the shaders in the settings, through Configure or Awake, and must exist
 * before UpdateImage runs. The snapshot is kept between updates and replaced only when the
 * required size changes, while the blur's working textures live no longer than one call. AddTo
 * leaves the camera unset, so SetCamera has to follow before the first update.
 */
#include "ui/kit/UIBluredBackgroundImage.h"

#include "platform/core/Console.h"
#include "platform/render/Graphics.h"
#include "platform/scene/GameObject.h"

namespace Wendax::UI {

using Platform::RenderTexture;

namespace {

// The caller owns the result and must return it with ReleaseTemporary; Blur does so as soon as the
// next pass has read it.
std::shared_ptr<RenderTexture> BilinearTemporary(int width, int height) {
    auto texture = RenderTexture::GetTemporary(width, height, 0);
    texture->filterMode = Platform::FilterMode::Bilinear;
    return texture;
}

}  // namespace

UIBluredBackgroundImage::UIBluredBackgroundImage(const UIBluredBackgroundImage& other)
    : Component(other), _settings(other._settings), _outputImage(other._outputImage), _camera(other._camera) {
    // A copy makes its own materials and snapshot.
    _settings.outputImage = nullptr;
    _settings.camera = nullptr;
}

void UIBluredBackgroundImage::Configure(const Settings& settings) {
    _settings = settings;
    _outputImage = settings.outputImage;
    _camera = settings.camera;
    // The raw pointers are cleared so that the object references are the only record of the two
    // targets; RemapReferences redirects those and not the settings.
    _settings.outputImage = nullptr;
    _settings.camera = nullptr;
    // Made again here because materials built earlier still use the previous shaders.
    MakeMaterials();
}

UIBluredBackgroundImage& UIBluredBackgroundImage::AddTo(Platform::GameObject& object, bool outputShown) {
    auto& output = object.AddComponent<Platform::RawImage>();
    output.SetRaycastTarget(false);
    // Hidden only until the first successful UpdateImage, which enables the image whatever
    // `outputShown` was.
    if (!outputShown) output.SetEnabled(false);
    auto& snapshot = object.AddComponent<UIBluredBackgroundImage>();
    Settings settings;
    settings.blurShader = std::make_shared<Platform::Shader>("Hidden/FastBlur");
    settings.uiShader = std::make_shared<Platform::Shader>("UI/Default");
    settings.outputImage = &output;
    snapshot.Configure(settings);
    return snapshot;
}

void UIBluredBackgroundImage::MakeMaterials() {
    _blurMaterial = std::make_shared<Platform::Material>(_settings.blurShader);
    _uiMaterial = std::make_shared<Platform::Material>(_settings.uiShader);
}

void UIBluredBackgroundImage::UpdateImage() {
    auto* camera = _camera.Get();
    if (!camera) {
        Platform::Console::LogError("UIBluredBackgroundImage: no camera to take the background from.");
        return;
    }
    // Each downsample bit halves both sides: a 1920 x 1080 camera gives 960 x 540 at 1 and 480 x
    // 270 at 2.
    const int width = camera->PixelWidth() >> _settings.downsample;
    const int height = camera->PixelHeight() >> _settings.downsample;
    if (!_snapshot || _snapshot->Width() != width || _snapshot->Height() != height) {
        RenderTexture::ReleaseTemporary(_snapshot);
        _snapshot = RenderTexture::GetTemporary(width, height, 16, 2);
        _snapshot->useMipMap = false;
        _snapshot->autoGenerateMips = false;
    }
    camera->SetTargetTexture(_snapshot);
    camera->Render();
    // Detaches the snapshot, so that the camera's later renders do not draw over the picture
    // taken.
    camera->SetTargetTexture(nullptr);
    // Source and destination may be one texture because Blur reads the source in its first pass
    // only and writes the destination in its last.
    Blur(_snapshot, *_snapshot);
    if (auto* image = _outputImage.Get()) {
        image->SetTexture(_snapshot);
        image->SetMaterial(_uiMaterial);
        image->SetEnabled(true);
    }
}

void UIBluredBackgroundImage::Blur(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) {
    static const int parameter = Platform::Material::PropertyToID("_Parameter");
    auto& material = *_blurMaterial;
    const float size = _settings.blurSize;
    const int width = source->Width(), height = source->Height();
    const int passOffset = _settings.blurType == BlurType::SgxGauss ? 2 : 0;

    material.SetVector(parameter, {size, -size, 0, 0});
    source->filterMode = Platform::FilterMode::Bilinear;
    auto current = BilinearTemporary(width, height);
    Platform::Graphics::Blit(*source, *current, material, 0);
    for (int i = 0; i < _settings.blurIterations; ++i) {
        const float step = static_cast<float>(i);
        // The blur widens with each round: a size of 3 with two iterations uses 3 and then 4.
        material.SetVector(parameter, {size + step, -size - step, 0, 0});
        auto vertical = BilinearTemporary(width, height);
        Platform::Graphics::Blit(*current, *vertical, material, 1 + passOffset);
        // Released right after its only reader has run, so the loop holds at most two working
        // textures at a time, however many iterations are set.
        RenderTexture::ReleaseTemporary(current);
        auto horizontal = BilinearTemporary(width, height);
        Platform::Graphics::Blit(*vertical, *horizontal, material, 2 + passOffset);
        RenderTexture::ReleaseTemporary(vertical);
        current = horizontal;
    }
    // With zero iterations this simply writes back the result of pass 0.
    Platform::Graphics::Blit(*current, destination);
    RenderTexture::ReleaseTemporary(current);
}

void UIBluredBackgroundImage::OnDestroy() {
    RenderTexture::ReleaseTemporary(_snapshot);
    // The texture has been given back, so the pointer is dropped to keep Snapshot from handing it
    // out.
    _snapshot.reset();
    _blurMaterial.reset();
    _uiMaterial.reset();
}

void UIBluredBackgroundImage::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_outputImage);
    remap.Remap(_camera);
}

}  // namespace Wendax::UI
