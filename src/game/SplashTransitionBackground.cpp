/*
 * Draws one quad whose texture coordinates repeat a pattern and whose colours, view mode and fade
 * reach the shader as material properties. Setters only store a value and mark what is stale; the
 * mesh and material overrides later read the fields back. Pattern size is baked into the vertices,
 * while the fade touches the material alone, so animating it never rebuilds the quad. Fade tweens
 * carry the graphic's address as their id, which is how destruction finds them.
 */
#include "game/SplashTransitionBackground.h"

#include <algorithm>

#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

// Compared with squared distances: a single channel must move by about 0.00001 to count, far less
// than one 8-bit colour step (1/255).
constexpr float Epsilon = 1e-10f;

float SquaredDifference(Platform::Color a, Platform::Color b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
}

}  // namespace

// The material is left out on purpose: the copy makes its own on first use, otherwise both
// graphics would write their fade and colours into the same one.
SplashTransitionBackground::SplashTransitionBackground(const SplashTransitionBackground& other)
    : Graphic(other),
      _pattern(other._pattern),
      _patternResolution(other._patternResolution),
      _viewMode(other._viewMode),
      _color1(other._color1),
      _color2(other._color2),
      _color3(other._color3),
      _color4(other._color4),
      _fade(other._fade) {}

void SplashTransitionBackground::SetPattern(std::shared_ptr<const Platform::Texture2D> pattern) {
    if (_pattern == pattern) return;
    _pattern = std::move(pattern);
    SetAllDirty();
}

void SplashTransitionBackground::SetPatternResolution(Platform::Vector2 resolution) {
    if ((resolution - _patternResolution).SqrMagnitude() < Epsilon) return;
    _patternResolution = resolution;
    SetAllDirty();
}

void SplashTransitionBackground::SetViewMode(SplashTransitionViewMode mode) {
    if (_viewMode == mode) return;
    _viewMode = mode;
    SetMaterialDirty();
}

void SplashTransitionBackground::SetColorField(Platform::Color& field, Platform::Color value) {
    if (SquaredDifference(field, value) < Epsilon) return;
    field = value;
    SetMaterialDirty();
}

void SplashTransitionBackground::SetFade(float fade) {
    fade = std::clamp(fade, 0.0f, 1.0f);
    // Clamping comes first, so 1.3 on a fade already at 1 changes nothing. The exact comparison
    // lets even tiny tween steps through.
    if (fade == _fade) return;
    _fade = fade;
    SetMaterialDirty();
}

Platform::Tweening::Tween SplashTransitionBackground::DOFade(float value, float duration) {
    // The tween holds a reference that is checked on each access, not a bare pointer, so a step
    // after the graphic is gone reads 0 and writes nothing.
    Platform::ObjectRef<SplashTransitionBackground> self(this);
    return Platform::Tweening::Tweens::To<float>(
               [self] { return self.Get() ? self.Get()->Fade() : 0.0f; },
               [self](float fade) {
                   if (auto* background = self.Get()) background->SetFade(fade);
               },
               value, duration)
        .SetId(this);
}

std::shared_ptr<const Platform::Texture2D> SplashTransitionBackground::MainTexture() const {
    return _pattern ? _pattern : Graphic::MainTexture();
}

void SplashTransitionBackground::OnPopulateMesh(Platform::VertexHelper& vh) const {
    const Platform::Rect r = GetPixelAdjustedRect();
    // A zero resolution would tile without end; one pixel per repetition is the finest pattern.
    const Platform::Vector2 step(std::max(_patternResolution.x, 1.0f), std::max(_patternResolution.y, 1.0f));
    // Repetitions across the rectangle: 1920 x 1080 at a resolution of 128 x 128 gives 15 x
    // 8.4375.
    const Platform::Vector2 uvMax(r.width / step.x, r.height / step.y);
    const Platform::Color color = GetColor();
    vh.Clear();
    vh.AddVert({r.x, r.y, 0}, color, {0, 0});
    vh.AddVert({r.x, r.y + r.height, 0}, color, {0, uvMax.y});
    vh.AddVert({r.x + r.width, r.y + r.height, 0}, color, uvMax);
    vh.AddVert({r.x + r.width, r.y, 0}, color, {uvMax.x, 0});
    // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(0, 2, 3);
}

std::shared_ptr<Platform::Material> SplashTransitionBackground::GetModifiedMaterial(
    const std::shared_ptr<Platform::Material>& base) const {
    if (!_internalMaterial) _internalMaterial = std::make_shared<Platform::Material>(*base);
    // Every property is written on each call, so a setter need not know whether the material
    // exists yet.
    _internalMaterial->SetFloat(FactorId, _fade);
    _internalMaterial->SetColor(Color1Id, _color1);
    _internalMaterial->SetColor(Color2Id, _color2);
    _internalMaterial->SetColor(Color3Id, _color3);
    _internalMaterial->SetColor(Color4Id, _color4);
    _internalMaterial->SetInt(ViewModeId, static_cast<int>(_viewMode));
    return _internalMaterial;
}

void SplashTransitionBackground::OnDestroy() {
    Platform::Tweening::Tweens::Kill(this);
    _internalMaterial.reset();
}

}  // namespace Game
