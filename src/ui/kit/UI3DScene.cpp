/*
 * Lends a temporary render texture to both the camera and this image for as long as the component
 * lives. Awake connects them and sizes the view, then a routine corrects the size with the canvas
 * scale, draws the first picture and marks the scene ready. In one-frame mode RenderOneFrame draws
 * with the camera and then blurs the outlines in place, so the image needs no new texture.
 */
#include "ui/kit/UI3DScene.h"

#include <algorithm>

#include "platform/render/Graphics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasScaler.h"

namespace Wendax::UI {

namespace {

struct OutlineIds {
    int color = Platform::Material::PropertyToID("_Color");
    int size = Platform::Material::PropertyToID("_Size");
    int direction = Platform::Material::PropertyToID("_Direction");
};

const OutlineIds& Ids() {
    static const OutlineIds ids;
    return ids;
}

}  // namespace

void UI3DScene::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_camera);
    remap.Remap(_holder);
}

void UI3DScene::Awake() {
    _renderTexture = Platform::RenderTexture::GetTemporary(_textureSize, _textureSize, 16, 2);
    if (auto* camera = _camera.Get()) {
        camera->SetTargetTexture(_renderTexture);
        camera->GetGameObject().SetActive(true);
    }
    SetTexture(_renderTexture);
    // Uses the initial scale of 1 until the routine below knows the real one.
    UpdateCameraSize();
    SetMaterialDirty();
    // At the end of the first frame the canvas above is laid out: its scale sizes the view.
    StartRoutine([this] {
        if (auto* scaler = GetComponentInParent<Platform::CanvasScaler>(true)) {
            _canvasScalerScale = scaler->GetTransform().LossyScale().x;
            UpdateCameraSize();
        } else {
            _canvasScalerScale = 1;
        }
        // Does nothing when the camera renders continuously; the scene becomes ready either way.
        RenderOneFrame();
        _isReady = true;
        return false;
    });
}

void UI3DScene::OnDestroy() {
    // The image and the camera let go of the texture before it is given back for reuse.
    SetTexture(nullptr);
    if (auto* camera = _camera.Get()) {
        camera->SetTargetTexture(nullptr);
        camera->GetGameObject().SetActive(false);
    }
    Platform::RenderTexture::ReleaseTemporary(_renderTexture);
    _renderTexture.reset();
    _isReady = false;
}

void UI3DScene::SetOneFrameCamera(bool oneFrame) {
    _oneFrameCamera = oneFrame;
    if (!oneFrame)
        if (auto* camera = _camera.Get()) camera->SetEnabled(true);
}

void UI3DScene::RenderOneFrame() {
    auto* camera = _camera.Get();
    if (!_oneFrameCamera || !camera || !_renderTexture) return;
    camera->SetEnabled(true);
    camera->Render();
    camera->SetEnabled(false);
    if (!_postprocessingOutline || !IsOutlineEnabled) return;
    const auto& ids = Ids();
    // Works on a copy, so the colours and sizes set below do not change the shared material.
    Platform::Material material(*_postprocessingOutline);
    auto temporary = Platform::RenderTexture::GetTemporary(_renderTexture->Width(), _renderTexture->Height());
    for (const auto& outline : _outlineSettings) {
        material.SetColor(ids.color, outline.color);
        // Each round blurs vertically into the temporary texture and horizontally back, so the
        // result always ends in _renderTexture. The next outline starts from that result, which
        // makes the order of the settings matter.
        for (int pass = 0; pass < 2; ++pass) {
            material.SetFloat(ids.size, outline.blurSize * 0.5f);
            material.SetVector(ids.direction, {0, 1, 0, 0});
            Platform::Graphics::Blit(*_renderTexture, *temporary, material, 0);
            material.SetVector(ids.direction, {1, 0, 0, 0});
            Platform::Graphics::Blit(*temporary, *_renderTexture, material, 0);
        }
    }
    Platform::RenderTexture::ReleaseTemporary(temporary);
}

void UI3DScene::SetOutlineColor(Platform::Color color) {
    if (!_outlineSettings.empty()) _outlineSettings.back().color = color;
}

void UI3DScene::SetOutlineColorLimit(int limit) {
    // Only ever shrinks the list: with 3 settings, 2 drops the last, 0 drops all, and 3 or -1
    // changes nothing.
    if (limit >= 0 && static_cast<std::size_t>(limit) < _outlineSettings.size()) _outlineSettings.resize(static_cast<std::size_t>(limit));
}

void UI3DScene::UpdateCameraSize() {
    // An orthographic size is half the view's height, hence the 0.5: scale 0.01 and camera size
    // 512 give 2.56.
    if (auto* camera = _camera.Get()) camera->SetOrthographicSize(_canvasScalerScale * _cameraSize * 0.5f);
}

}  // namespace Wendax::UI
