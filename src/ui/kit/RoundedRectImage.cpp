#include "ui/kit/RoundedRectImage.h"

#include "platform/core/ProcessState.h"
#include "platform/render/GpuResources.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::UI {

namespace {

// Resolved once: the names never change.
struct PropertyIds {
    int color = Platform::Material::PropertyToID("_Color");
    int edgeWidth = Platform::Material::PropertyToID("_EdgeWidth");
    int threshold = Platform::Material::PropertyToID("_Threshold");
    int widthHeightRadius = Platform::Material::PropertyToID("_WidthHeightRadius");
    int outerUV = Platform::Material::PropertyToID("_OuterUV");
    int borderClip = Platform::Material::PropertyToID("_BorderClip");
};

const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

}  // namespace

const std::shared_ptr<Platform::Material>& RoundedRectSourceImage::DefaultMaterial() {
    static std::shared_ptr<Platform::Material> material;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Platform, [] { material.reset(); });
    if (!material) material = std::make_shared<Platform::Material>(std::make_shared<const Platform::Shader>(ShaderName));
    return material;
}

void RoundedRectSourceImage::SetSprite(std::shared_ptr<const Platform::Sprite> sprite) {
    if (sprite == GetSprite()) return;
    Image::SetSprite(std::move(sprite));
    SetMaterialDirty();
}

void RoundedRectSourceImage::SetColor(Platform::Color color) {
    const float dr = color.r - _color.r, dg = color.g - _color.g, db = color.b - _color.b, da = color.a - _color.a;
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
    _color = color;
    SetMaterialDirty();
}

std::shared_ptr<Platform::Material> RoundedRectSourceImage::GetModifiedMaterial(
    const std::shared_ptr<Platform::Material>& base) const {
    // Without a material of its own it draws with the shader's shared one.
    auto masked = Image::GetModifiedMaterial(base == Platform::Material::Default() ? DefaultMaterial() : base);
    if (masked != _cachedMaterial) {
        _cachedMaterial = masked;
        _privateMaterial = masked ? std::make_shared<Platform::Material>(*masked) : nullptr;
    }
    if (!_privateMaterial) return masked;
    const auto& ids = Ids();
    auto& m = *_privateMaterial;
    m.SetVector(ids.color, {_color.r, _color.g, _color.b, _color.a});
    m.SetFloat(ids.edgeWidth, _edgeWidth);
    m.SetFloat(ids.threshold, _threshold);
    const auto* rect = GetComponent<Platform::RectTransform>();
    const Platform::Rect area = rect ? rect->GetRect() : Platform::Rect();
    m.SetVector(ids.widthHeightRadius, {area.width, area.height, 2 * _radius, 0});
    m.SetVector(ids.outerUV, GetSprite() ? GetSprite()->OuterUV() : Platform::Vector4());
    m.SetVector(ids.borderClip, {_borderClip.x, _borderClip.y, 0, 0});
    return _privateMaterial;
}

void RoundedRectSourceImage::OnDisable() {
    _cachedMaterial.reset();
    _privateMaterial.reset();
    SetMaterialDirty();
    Image::OnDisable();
}

}  // namespace Wendax::UI
