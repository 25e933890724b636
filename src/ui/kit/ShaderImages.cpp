/*
 * Feeds the fields of UI images to their shaders. Setters store a value and mark the material
 * dirty; GetModifiedMaterial later has WriteProperties put all the fields into a copy private to
 * the image. By default that copy derives from one shared material per shader, kept in static
 * slots, so images with the same shader can still differ. Textures go into a property block beside
 * the material.
 */
#include "ui/kit/ShaderImages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::UI {

namespace {

using Platform::Material;

int Id(const char* name) { return Material::PropertyToID(name); }

/// One slot per shader, emptied between tests.
std::shared_ptr<Material>& Slot(int index) {
    static std::shared_ptr<Material> slots[5];
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Ui, [] {
        for (auto& slot : slots) slot.reset();
    });
    // Returned by reference so that callers can fill an empty slot. The index must be 0 to 4, one
    // for each image class below.
    return slots[index];
}

}  // namespace

bool ShaderImage::Near(Platform::Color a, Platform::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// 1 and 1.0000005 differ by less than 1e-6 and count as equal. The second term matters at zero:
// without it two zeros would count as different, since 0 < 0 is false.
bool ShaderImage::Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}

std::shared_ptr<Material> ShaderImage::MaterialOf(const char* shader, std::shared_ptr<Material>& slot) {
    if (!slot) {
        auto found = Platform::Shader::Find(shader);
        // Headless a shader may be known by its name alone: its properties are what counts.
        slot = std::make_shared<Material>(found ? found : std::make_shared<const Platform::Shader>(shader));
    }
    return slot;
}

// Swaps in the shader's material only where the base is the default one, so a material assigned to
// the image is kept. Image then applies its own step, and the result is copied for this image; a
// null result is returned as it is.
std::shared_ptr<Material> ShaderImage::GetModifiedMaterial(const std::shared_ptr<Material>& base) const {
    auto source = base;
    if (base == Material::Default())
        if (auto own = DefaultShaderMaterial()) source = std::move(own);
    auto masked = Image::GetModifiedMaterial(source);
    // Compared by pointer: the copy is remade when another material object comes in, not when the
    // same one is edited in place.
    if (masked != _baseMaterial) {
        _baseMaterial = masked;
        _instanceMaterial = masked ? std::make_shared<Material>(*masked) : nullptr;
    }
    if (!_instanceMaterial) return masked;
    // Written on each call, even when the copy is kept, since the fields may have changed in
    // between.
    WriteProperties(*_instanceMaterial, _textures);
    return _instanceMaterial;
}

// The base must be forgotten along with the copy. If it were kept, the next GetModifiedMaterial
// could find it unchanged, make no new copy and return the material without this image's values.
void ShaderImage::OnDisable() {
    _baseMaterial.reset();
    _instanceMaterial.reset();
    SetMaterialDirty();
    Image::OnDisable();
}

// Slot 0 belongs to the colour ramp shader; GlobalCheckerboardImage has a method of the same name
// that uses slot 1.
std::shared_ptr<Material> ColorRampImage::DefaultCheckerboardMaterial() { return MaterialOf(ShaderName, Slot(0)); }

void ColorRampImage::SetColorRamp(std::shared_ptr<const Platform::Sprite> ramp) {
    if (ramp == _colorRamp) return;
    _colorRamp = std::move(ramp);
    SetMaterialDirty();
}

void ColorRampImage::WriteProperties(Material&, Platform::MaterialPropertyBlock& textures) const {
    static const int ramp = Id("_Ramp");
    // A null is passed too, because the block is kept between calls and would otherwise still hold
    // the earlier ramp.
    textures.SetTexture(ramp, _colorRamp ? _colorRamp->GetTexture() : nullptr);
}

std::shared_ptr<Material> GlobalCheckerboardImage::DefaultCheckerboardMaterial() { return MaterialOf(ShaderName, Slot(1)); }

void GlobalCheckerboardImage::SetColorA(Platform::Color color) {
    if (Near(color, _colorA)) return;
    _colorA = color;
    SetMaterialDirty();
}

void GlobalCheckerboardImage::SetColorB(Platform::Color color) {
    if (Near(color, _colorB)) return;
    _colorB = color;
    SetMaterialDirty();
}

void GlobalCheckerboardImage::SetTileSize(float size) {
    if (size == _tileSize) return;
    _tileSize = size;
    SetMaterialDirty();
}

void GlobalCheckerboardImage::WriteProperties(Material& material, Platform::MaterialPropertyBlock&) const {
    static const int a = Id("_ColorA"), b = Id("_ColorB"), size = Id("_Size");
    material.SetColor(a, _colorA);
    material.SetColor(b, _colorB);
    material.SetFloat(size, _tileSize);
}

std::shared_ptr<Material> MaskedFillImage::DefaultMaskedMaterial() { return MaterialOf(ShaderName, Slot(2)); }

void MaskedFillImage::SetFill(std::shared_ptr<const Platform::Sprite> fill) {
    if (fill == _fill) return;
    _fill = std::move(fill);
    SetMaterialDirty();
}

void MaskedFillImage::SetRatio(float ratio) {
    if (Approximately(ratio, _ratio)) return;
    _ratio = ratio;
    SetMaterialDirty();
}

void MaskedFillImage::set_color(Platform::Color color) {
    if (Near(color, _color)) return;
    _color = color;
    SetMaterialDirty();
}

void MaskedFillImage::WriteProperties(Material& material, Platform::MaterialPropertyBlock& textures) const {
    static const int fill = Id("_Fill"), ratio = Id("_Ratio"), color = Id("_Color");
    textures.SetTexture(fill, _fill ? _fill->GetTexture() : nullptr);
    material.SetFloat(ratio, _ratio);
    material.SetColor(color, _color);
}

std::shared_ptr<Material> OverlayByChannelsImage::defaultOverlayMaterial() { return MaterialOf(ShaderName, Slot(3)); }

// Kept as the graphic's own colour, which WriteProperties reads back through GetColor, so the
// material is marked here as well.
void OverlayByChannelsImage::SetOverlayRChannel(Platform::Color color) {
    SetColor(color);
    SetMaterialDirty();
}

void OverlayByChannelsImage::SetOverlayGChannel(Platform::Color color) {
    if (Near(color, _overlayGChannel)) return;
    _overlayGChannel = color;
    SetMaterialDirty();
}

void OverlayByChannelsImage::SetOverlayBChannel(Platform::Color color) {
    if (Near(color, _overlayBChannel)) return;
    _overlayBChannel = color;
    SetMaterialDirty();
}

void OverlayByChannelsImage::WriteProperties(Material& material, Platform::MaterialPropertyBlock&) const {
    static const int r = Id("_OverlayRChannel"), g = Id("_OverlayGChannel"), b = Id("_OverlayBChannel");
    material.SetColor(r, GetColor());
    material.SetColor(g, _overlayGChannel);
    material.SetColor(b, _overlayBChannel);
}

// Unlike MaterialOf, this gives null when the shader isn't found, and GetModifiedMaterial then
// keeps the base it was given. The missing flag stops further lookups, so the error isn't repeated
// on each draw.
std::shared_ptr<Material> RepetitivePatternImage::DefaultPatternMaterial() {
    auto& slot = Slot(4);
    static bool missing = false;
    if (!slot && !missing) {
        if (auto shader = Platform::Shader::Find(ShaderName)) {
            slot = std::make_shared<Material>(shader);
        } else {
            missing = true;
            Platform::Console::LogError(std::string("Shader '") + ShaderName + "' not found.");
        }
    }
    return slot;
}

void RepetitivePatternImage::SetColor(Platform::Color color) {
    if (Near(color, _color)) return;
    _color = color;
    SetMaterialDirty();
}

// A rectangle of 300 by 100 gives 3. A height of zero gives 0 instead of a division by zero, and
// without a RectTransform the earlier aspect stays.
void RepetitivePatternImage::OnRectTransformDimensionsChange() {
    ShaderImage::OnRectTransformDimensionsChange();
    if (const auto* rect = GetComponent<Platform::RectTransform>()) {
        const auto area = rect->GetRect();
        _rectTransformAspect = area.height != 0 ? area.width / area.height : 0.0f;
        SetMaterialDirty();
    }
}

// The shader gets two aspects: _AspectRatio is the value callers set, _RectTransformAspect the one
// measured from the rectangle.
void RepetitivePatternImage::WriteProperties(Material& material, Platform::MaterialPropertyBlock&) const {
    static const int color = Id("_Color"), aspect = Id("_AspectRatio"), scale = Id("_Scale"), shift = Id("_LineShift"),
                     spacing = Id("_LineSpacing"), rectAspect = Id("_RectTransformAspect");
    material.SetColor(color, _color);
    material.SetFloat(aspect, _aspectRatio);
    material.SetFloat(scale, _scale);
    material.SetFloat(shift, _lineShift);
    material.SetFloat(spacing, _lineSpacing);
    material.SetFloat(rectAspect, _rectTransformAspect);
}

}  // namespace Wendax::UI
