/*
 * Builds rounded shapes in two ways: the first two images write vertices and triangles whose UVs
 * sample the sprite's corners, and the third passes its shape to a shader through material
 * properties. Setters store a value and mark the mesh or material dirty only when something
 * relevant changed, and the next rebuild reads the stored fields. The shader image keeps a private
 * material derived from the one its base class returns, and rewrites the properties on each
 * request.
 */
#include "ui/kit/RoundedRectImage.h"

#include <cmath>

#include "platform/core/ProcessState.h"
#include "platform/render/GpuResources.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Wendax::UI {

namespace {

using Platform::Vector2;
using Platform::Vector3;

/// Two triangles over the quad a-b-c-d.
void AddQuad(Platform::VertexHelper& vh, int a, int b, int c, int d) {
    // The triangles share the diagonal a-c, so the corners must be passed in order around the
    // quad.
    vh.AddTriangle(a, b, c);
    vh.AddTriangle(c, d, a);
}

/// Two columns of four rows (left column first, bottom up) and the three quads between them.
void AddColumns(Platform::VertexHelper& vh, const float (&ys)[4], const float (&vs)[4], float xLeft, float uLeft, float xRight,
                float uRight, Platform::Color color, const std::function<Vector2(Vector2)>& toUv) {
    // Indices count from the vertices already present, so several calls can append to one mesh.
    const int first = vh.CurrentVertCount();
    for (const auto& [x, u] : {std::pair{xLeft, uLeft}, std::pair{xRight, uRight}})
        for (int row = 0; row < 4; ++row) vh.AddVert(Vector3{x, ys[row], 0}, color, toUv({u, vs[row]}));
    // With first = 0, the lowest quad is 0, 1, 5, 4: up the left column, then down the right one.
    for (int row = 0; row < 3; ++row) AddQuad(vh, first + row, first + row + 1, first + 4 + row + 1, first + 4 + row);
}

// Resolved once: the names never change.
struct PropertyIds {
    int color = Platform::Material::PropertyToID("_Color");
    int edgeWidth = Platform::Material::PropertyToID("_EdgeWidth");
    int threshold = Platform::Material::PropertyToID("_Threshold");
    int widthHeightRadius = Platform::Material::PropertyToID("_WidthHeightRadius");
    int outerUV = Platform::Material::PropertyToID("_OuterUV");
    int borderClip = Platform::Material::PropertyToID("_BorderClip");
};

// The function-local static looks the ids up on the first call, not at program start.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

}  // namespace

void RoundedRectImage::SetIsCornersLinked(bool linked) {
    if (linked == _isCornersLinked) return;
    _isCornersLinked = linked;
    SetVerticesDirty();
}

void RoundedRectImage::SetRadius(float radius) {
    radius = std::max(0.0f, radius);
    if (radius == _radius) return;
    _radius = radius;
    // While unlinked the value is only stored; linking the corners later marks the mesh dirty and
    // brings it into use.
    if (_isCornersLinked) SetVerticesDirty();
}

void RoundedRectImage::SetCorner(float& corner, float radius) {
    radius = std::max(0.0f, radius);
    if (radius == corner) return;
    corner = radius;
    if (!_isCornersLinked) SetVerticesDirty();
}

float RoundedRectImage::GetRadius(int index) const {
    if (_isCornersLinked) return _radius;
    switch (index) {
        case 0: return _leftBottomRadius;
        case 1: return _rightBottomRadius;
        case 2: return _rigthTopRadius;
        case 3: return _leftTopRadius;
        default: return _radius;
    }
}

void RoundedRectImage::OnPopulateMesh(Platform::VertexHelper& vh) const {
    vh.Clear();
    const Platform::Rect rect = GetPixelAdjustedRect();
    const float x0 = rect.XMin(), y0 = rect.YMin(), x1 = rect.XMax(), y1 = rect.YMax();
    const float limit = std::min(rect.width, rect.height) * 0.5f;
    float r[4];
    // A 100 by 40 rectangle has limit 20, so the default radius 40 becomes 20. The outer max also
    // turns the negative limit of a rectangle with negative size into 0.
    for (int i = 0; i < 4; ++i) r[i] = std::max(0.0f, std::min(limit, GetRadius(i)));
    const auto color = VertexColor();
    const auto add = [&](float x, float y, float u, float v) { vh.AddVert(Vector3{x, y, 0}, color, GetAbsoluteUvFromRelated(Vector2{u, v})); };
    // Left-bottom 0-3, right-bottom 4-7, right-top 8-11, left-top 12-15.
    add(x0, y0, 0, 0), add(x0, y0 + r[0], 0, 0.5f), add(x0 + r[0], y0 + r[0], 0.5f, 0.5f), add(x0 + r[0], y0, 0.5f, 0);
    // Inner corner points use UV 0.5, so each corner square shows one quarter of the sprite at any
    // radius, and the strips between stretch its middle lines.
    add(x1 - r[1], y0, 0.5f, 0), add(x1 - r[1], y0 + r[1], 0.5f, 0.5f), add(x1, y0 + r[1], 1, 0.5f), add(x1, y0, 1, 0);
    add(x1 - r[2], y1 - r[2], 0.5f, 0.5f), add(x1 - r[2], y1, 0.5f, 1), add(x1, y1, 1, 1), add(x1, y1 - r[2], 1, 0.5f);
    add(x0, y1 - r[3], 0, 0.5f), add(x0, y1, 0, 1), add(x0 + r[3], y1, 0.5f, 1), add(x0 + r[3], y1 - r[3], 0.5f, 0.5f);
    AddQuad(vh, 0, 1, 2, 3);
    AddQuad(vh, 4, 5, 6, 7);
    AddQuad(vh, 8, 9, 10, 11);
    AddQuad(vh, 12, 13, 14, 15);
    AddQuad(vh, 3, 2, 5, 4);    // bottom
    AddQuad(vh, 5, 8, 11, 6);   // right
    AddQuad(vh, 15, 14, 9, 8);  // top
    AddQuad(vh, 1, 12, 15, 2);  // left
    // All four of these vertices have UV (0.5, 0.5), so the centre takes the sprite's middle
    // point.
    AddQuad(vh, 2, 15, 8, 5);   // centre
}

void RoundedRectFillImage::SetRadius(float radius) {
    radius = std::max(0.0f, radius);
    if (radius == _radius) return;
    _radius = radius;
    SetVerticesDirty();
}

void RoundedRectFillImage::SetFill(float fill) {
    // NaN fails the greater-than test and lands on 0; stored as NaN it would never compare equal
    // below.
    fill = fill > 0.0f ? std::min(fill, 1.0f) : 0.0f;
    if (fill == _fillAmount) return;
    _fillAmount = fill;
    SetVerticesDirty();
}

Platform::Tweening::Tween RoundedRectFillImage::DOFillAmount(float endValue, float duration) {
    Platform::ObjectRef<RoundedRectFillImage> self(this);
    return Platform::Tweening::Tweens::To<float>([self] { return self ? self->Fill() : 0.0f; },
                                                 [self](float value) {
                                                     if (auto* image = self.Get()) image->SetFill(value);
                                                 },
                                                 std::clamp(endValue, 0.0f, 1.0f), duration)
        .SetTarget(this);
}

void RoundedRectFillImage::OnPopulateMesh(Platform::VertexHelper& vh) const {
    vh.Clear();
    const Platform::Rect rect = GetPixelAdjustedRect();
    const float x0 = rect.XMin(), y0 = rect.YMin(), x1 = rect.XMax(), y1 = rect.YMax();
    const float r = std::max(0.0f, std::min({rect.width * 0.5f, rect.height * 0.5f, _radius}));
    const float g = x0 + rect.width * _fillAmount;
    const float f = x0 + r;
    const float ys[4] = {y0, y0 + r, y1 - r, y1};
    const float vs[4] = {0, 0.5f, 0.5f, 1};
    const auto color = VertexColor();
    const std::function<Vector2(Vector2)> toUv = [this](Vector2 uv) { return GetAbsoluteUvFromRelated(uv); };
    // Left cap, cut where the fill ends inside it.
    const float capEnd = f > g ? g : f;
    // For width 200, radius 40 and fill 0.1, the fill ends 20 into the cap, giving U = 0.5 * 20 /
    // 40 = 0.25. With radius 0 the division is skipped, since f is then not beyond g.
    const float capU = f > g ? 0.5f * (g - x0) / (f - x0) : 0.5f;
    AddColumns(vh, ys, vs, x0, 0, capEnd, capU, color, toUv);
    // The fill ends within the left cap or exactly at its edge, so nothing is left to draw.
    if (g <= capEnd) return;
    const float m = std::min(g, x1 - r);
    const float middle[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    AddColumns(vh, ys, middle, f, 0.5f, m, 0.5f, color, toUv);
    if (g <= m) return;
    const bool cut = g < x1;
    // At width 200, radius 40 and fill 0.9, the cap starts at 160 and the fill ends at 180, so U =
    // (20 / 40 + 1) * 0.5 = 0.75. The return above guarantees g > m, which keeps the divisor above
    // zero when cut.
    AddColumns(vh, ys, vs, m, 0.5f, cut ? g : x1, cut ? ((g - m) / (x1 - m) + 1) * 0.5f : 1.0f, color, toUv);
}

const std::shared_ptr<Platform::Material>& RoundedRectSourceImage::DefaultMaterial() {
    static std::shared_ptr<Platform::Material> material;
    // The callback empties the static slot, and the null test below then makes a new material on
    // the next call. The returned reference is to that slot, so copy the pointer to keep a
    // material.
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
    // The stored colour stays as it was on a skipped change, so a run of tiny steps is measured
    // from the last accepted colour and gets through once it adds up.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
    _color = color;
    SetMaterialDirty();
}

std::shared_ptr<Platform::Material> RoundedRectSourceImage::GetModifiedMaterial(
    const std::shared_ptr<Platform::Material>& base) const {
    // Without a material of its own it draws with the shader's shared one.
    auto masked = Image::GetModifiedMaterial(base == Platform::Material::Default() ? DefaultMaterial() : base);
    // The private copy is remade only when the base class returns a different material. Holding
    // that material in the cache also keeps it alive, so its address cannot be reused by another
    // one and mistaken for it.
    if (masked != _cachedMaterial) {
        _cachedMaterial = masked;
        _privateMaterial = masked ? std::make_shared<Platform::Material>(*masked) : nullptr;
    }
    if (!_privateMaterial) return masked;
    const auto& ids = Ids();
    auto& m = *_privateMaterial;
    // Written on every call, which is why setters and size changes only need to mark the material
    // dirty.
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

// With the cache emptied too, the next non-null material differs from it and a new private copy is
// made, even if the base class returns the same one.
void RoundedRectSourceImage::OnDisable() {
    _cachedMaterial.reset();
    _privateMaterial.reset();
    SetMaterialDirty();
    Image::OnDisable();
}

}  // namespace Wendax::UI
