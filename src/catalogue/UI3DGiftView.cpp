/*
 * Shows what a camera renders as a raw image, drawn with a fill level and a colour overlay.
 * Enabling the view obtains one temporary texture and gives it to both camera and image; disabling
 * detaches both before releasing it. The setters here only store a value and mark the material
 * dirty, so a change reaches the shader when GetModifiedMaterial next runs. A separate component
 * on a camera hooks its render events to switch fog off and back on around each render.
 */
#include "catalogue/UI3DGiftView.h"

#include <algorithm>

#include "platform/render/RenderSettings.h"
#include "platform/scene/Transform.h"

namespace Game {

namespace {

struct GiftViewIds {
    int inactiveFillColor = Platform::Material::PropertyToID("_InactiveFillColor");
    int fillProgress = Platform::Material::PropertyToID("_FillProgress");
    int overlayColor = Platform::Material::PropertyToID("_OverlayColor");
    int overlayIntensity = Platform::Material::PropertyToID("_OverlayIntensity");
};

// The ids are looked up once, on the first call, rather than during static initialisation.
const GiftViewIds& Ids() {
    static const GiftViewIds ids;
    return ids;
}

}  // namespace

void UI3DGiftView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_camera);
    remap.Remap(_holder);
    remap.Remap(_giftObject);
}

void UI3DGiftView::SetTopBound(float value) {
    _topBound = value;
    SetMaterialDirty();
}

void UI3DGiftView::SetBottomBound(float value) {
    _bottomBound = value;
    SetMaterialDirty();
}

void UI3DGiftView::SetOverlayColor(Platform::Color value) {
    _overlayColor = value;
    SetMaterialDirty();
}

void UI3DGiftView::SetOverlayIntensity(float value) {
    _overlayIntensity = value;
    SetMaterialDirty();
}

void UI3DGiftView::SetProgress(float value) {
    _progress = std::clamp(value, 0.0f, 1.0f);
    SetMaterialDirty();
}

void UI3DGiftView::UpdateCamera() {
    // With size 512 and scale x 1 the result is 256. A later change of either has no effect until
    // this runs again.
    if (auto* camera = _camera.Get()) camera->SetOrthographicSize(_cameraSize * 0.5f * camera->GetTransform().LocalScale().x);
}

void UI3DGiftView::OnEnable() {
    // A gift object that is already assigned wins; otherwise the holder's first child is taken,
    // and with no child the reference stays null.
    if (!_giftObject)
        if (auto* holder = _holder.Get(); holder && holder->ChildCount() > 0) _giftObject = &holder->GetChild(0);
    _renderTexture = Platform::RenderTexture::GetTemporary(_textureSize, _textureSize, 16, 2);
    if (auto* camera = _camera.Get()) {
        camera->SetTargetTexture(_renderTexture);
        camera->GetGameObject().SetActive(true);
    }
    SetTexture(_renderTexture);
    UpdateCamera();
    SetMaterialDirty();
}

void UI3DGiftView::LateUpdate() {
    // The engine draws every enabled camera with a target each frame; headless the view asks.
    if (auto* camera = _camera.Get(); camera && camera->IsActiveAndEnabled() && _renderTexture) camera->Render();
}

void UI3DGiftView::OnDisable() {
    SetTexture(nullptr);
    if (auto* camera = _camera.Get()) {
        camera->SetTargetTexture(nullptr);
        camera->GetGameObject().SetActive(false);
    }
    Platform::RenderTexture::ReleaseTemporary(_renderTexture);
    _renderTexture.reset();
    // Dropping the copy makes the next enable start from the base material's values at that time.
    _material.reset();
    _materialSource.reset();
}

std::shared_ptr<Platform::Material> UI3DGiftView::GetModifiedMaterial(const std::shared_ptr<Platform::Material>& base) const {
    if (!base) return base;
    // The source is held weakly, so it is not kept alive here; an expired one locks to null, which
    // differs from the base and forces a new copy.
    if (!_material || _materialSource.lock() != base) {
        _material = std::make_shared<Platform::Material>(*base);
        _materialSource = base;
    }
    const auto& ids = Ids();
    _material->SetColor(ids.inactiveFillColor, _inactiveFillColor);
    // Bounds 0.2 and 0.8 with progress 0.5 give 0.5; a top below the bottom simply reverses the
    // direction.
    _material->SetFloat(ids.fillProgress, _bottomBound + (_topBound - _bottomBound) * _progress);
    _material->SetColor(ids.overlayColor, _overlayColor);
    _material->SetFloat(ids.overlayIntensity, _overlayIntensity);
    return _material;
}

void UI3DGiftViewCamera::OnEnable() {
    auto* camera = GetComponent<Platform::Camera>();
    if (!camera) return;
    _preRender = camera->PreRender().Subscribe([this](Platform::Camera&) { OnPreRender(); });
    _postRender = camera->PostRender().Subscribe([this](Platform::Camera&) { OnPostRender(); });
}

void UI3DGiftViewCamera::OnDisable() {
    _preRender.Reset();
    _postRender.Reset();
}

void UI3DGiftViewCamera::OnPreRender() {
    // The saved value is overwritten by each call, so every call needs its OnPostRender before the
    // next one; two in a row would save false and leave the fog off.
    _isFogEnabled = Platform::RenderSettings::Fog();
    Platform::RenderSettings::SetFog(false);
}

void UI3DGiftViewCamera::OnPostRender() { Platform::RenderSettings::SetFog(_isFogEnabled); }

}  // namespace Game
