#pragma once
// The transition splash's covering background: a quad tiled by a pattern, with colours, a view
// mode and the fade handed to a material of its own.
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace Game {

enum class SplashTransitionViewMode : std::int32_t { Texture = 0, TwoColors = 1, ThreeColors = 2 };

/// A setter stores only a different value (vectors and colours differ by a summed squared
/// difference of at least 1e-10; the fade is clamped to 0..1 first) and then marks the material,
/// the pattern and its resolution the mesh too. The material copy is made on first use and goes
/// with the graphic. Main thread.
class SplashTransitionBackground : public Platform::Graphic {
public:
    static inline const int FactorId = Platform::Material::PropertyToID("_Factor");
    static inline const int Color1Id = Platform::Material::PropertyToID("_Color1");
    static inline const int Color2Id = Platform::Material::PropertyToID("_Color2");
    static inline const int Color3Id = Platform::Material::PropertyToID("_Color3");
    static inline const int Color4Id = Platform::Material::PropertyToID("_Color4");
    static inline const int ViewModeId = Platform::Material::PropertyToID("_ViewMode");

    SplashTransitionBackground() = default;
    SplashTransitionBackground(const SplashTransitionBackground& other);

    const std::shared_ptr<const Platform::Texture2D>& Pattern() const { return _pattern; }
    void SetPattern(std::shared_ptr<const Platform::Texture2D> pattern);
    Platform::Vector2 PatternResolution() const { return _patternResolution; }
    void SetPatternResolution(Platform::Vector2 resolution);
    SplashTransitionViewMode ViewMode() const { return _viewMode; }
    void SetViewMode(SplashTransitionViewMode mode);
    Platform::Color Color1() const { return _color1; }
    void SetColor1(Platform::Color color) { SetColorField(_color1, color); }
    Platform::Color Color2() const { return _color2; }
    void SetColor2(Platform::Color color) { SetColorField(_color2, color); }
    Platform::Color Color3() const { return _color3; }
    void SetColor3(Platform::Color color) { SetColorField(_color3, color); }
    Platform::Color Color4() const { return _color4; }
    void SetColor4(Platform::Color color) { SetColorField(_color4, color); }
    float Fade() const { return _fade; }
    void SetFade(float fade);

    /// A tween of Fade towards `value` over `duration` seconds; its id is the background.
    Platform::Tweening::Tween DOFade(float value, float duration);

    /// The pattern, else the material's main texture, else the white texture.
    std::shared_ptr<const Platform::Texture2D> MainTexture() const override;

protected:
    void OnPopulateMesh(Platform::VertexHelper& vh) const override;
    std::shared_ptr<Platform::Material> GetModifiedMaterial(const std::shared_ptr<Platform::Material>& base) const override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SplashTransitionBackground>(*this); }

private:
    void SetColorField(Platform::Color& field, Platform::Color value);

    std::shared_ptr<const Platform::Texture2D> _pattern;
    Platform::Vector2 _patternResolution{128, 128};
    SplashTransitionViewMode _viewMode = SplashTransitionViewMode::Texture;
    Platform::Color _color1{1, 0, 0, 1};
    Platform::Color _color2{0, 1, 0, 1};
    Platform::Color _color3{0, 0, 1, 1};
    Platform::Color _color4{0, 0, 0, 1};
    float _fade = 0;
    mutable std::shared_ptr<Platform::Material> _internalMaterial;
};

}  // namespace Game
