/*
 * Turns a string into a mesh in two stages: wrapping splits it into lines with widths, then quads
 * are written for their characters into arrays that are swapped with the mesh's own. Setters
 * record dirty flags, and UpdateView, run each frame and when the font's texture is rebuilt, does
 * the marked work. The material goes before the mesh, which reads the texture's size from it. Both
 * stages read glyphs from one cache, emptied by each layout. Opaque texts take a material from a
 * process-wide list, matched by texture; translucent ones get a private material with an empty
 * name.
 */
#include "framework/text/TovikText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/core/ProcessState.h"
#include "platform/math/Vector3.h"
#include "platform/render/GlyphFont.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"

namespace Tovik {

namespace {

using Platform::CharacterInfo;
using Platform::Vector2;
using Platform::Vector3;

// Compares the squared distance, so colors closer than 0.00001 count as equal. One step of an
// 8-bit channel is about 0.0039, far above that.
bool SameColor(Platform::Color a, Platform::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// The lead byte gives the sequence length and the top bits: C3 A9 becomes 0x03 << 6 | 0x29 = 0xE9.
// A byte that matches no lead pattern passes through as a character of its own value, so the loop
// still advances on malformed input.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        char32_t value = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        // The bound stops a sequence cut off by the end of the string from reading past it.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            value = (value << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

/// Rounded to the nearest whole number, ties to even.
double RoundHalfEven(double value) { return std::nearbyint(value); }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The name is looked up on the first call and the id kept for the rest of the process.
int AlphaColorId() {
    static const int id = Platform::Material::PropertyToID(TovikText::AlphaColorProperty);
    return id;
}

/// The shared opaque materials, one per glyph texture.
std::vector<std::weak_ptr<Platform::Material>>& MaterialsCache() {
    // Weak entries let a material die with its last user; UpdateMaterial drops the expired ones.
    // The list is declared before the registration whose callback clears it, so it is also
    // destroyed after it.
    static std::vector<std::weak_ptr<Platform::Material>> cache;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework, [] { cache.clear(); });
    return cache;
}

}  // namespace

// Line breaks are not counted, since wrapping leaves them out of the lines. RebuildMesh sizes its
// arrays from this, so it must equal the number of characters its loop visits.
int TovikTextInfo::TotalCount() const {
    std::size_t count = 0;
    for (const auto& line : String) count += line.size();
    return static_cast<int>(count);
}

float TovikTextInfo::MaxLength() const {
    float longest = 0;
    for (const float length : Length) longest = std::max(longest, length);
    return longest;
}

// Members left out of the list keep their initial values: all dirty flags are set and no renderer
// has been looked up, so a copy builds its own mesh and finds its own renderer. A new setting must
// be added here by hand or copies lose it.
TovikText::TovikText(const TovikText& other)
    : Component(other), _text(other._text), _font(other._font), _fontSize(other._fontSize), _characterSize(other._characterSize),
      _color(other._color), _horizontal(other._horizontal), _vertical(other._vertical), _spacingX(other._spacingX),
      _spacingY(other._spacingY), _maxWidth(other._maxWidth), _maxHeight(other._maxHeight), _breakDigits(other._breakDigits),
      _effect(other._effect), _outlineSize(other._outlineSize), _outlineColor(other._outlineColor), _shadowOffset(other._shadowOffset),
      _shadowColor(other._shadowColor), _effectsShiftZ(other._effectsShiftZ), _sortingOrder(other._sortingOrder) {}

TovikText::TovikText() = default;

TovikText::~TovikText() = default;

void TovikText::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Mark(DirtyFlags::Mesh);
}

void TovikText::SetFont(std::shared_ptr<Platform::GlyphFont> font) {
    if (font == _font) return;
    _font = std::move(font);
    Mark(DirtyFlags::Mesh);
    Mark(DirtyFlags::Material);
}

void TovikText::SetColor(Platform::Color color) {
    // The fill is written to the mesh with alpha 1, so a fade from 1 to 0.5 touches the material
    // alone and the mesh stays as it is.
    if (color.a != _color.a) Mark(DirtyFlags::Material);
    if (color.r != _color.r || color.g != _color.g || color.b != _color.b) Mark(DirtyFlags::Mesh);
    _color = color;
}

void TovikText::SetOutlineSize(float value) {
    if (value == _outlineSize) return;
    _outlineSize = value;
    // The value is stored even while the outline is off; switching the effect on marks the mesh
    // and picks it up then.
    if (IsOutlineActive()) Mark(DirtyFlags::Mesh);
}

void TovikText::SetOutlineColor(Platform::Color value) {
    if (SameColor(value, _outlineColor)) return;
    _outlineColor = value;
    if (IsOutlineActive()) Mark(DirtyFlags::Mesh);
}

void TovikText::SetShadowOffset(Vector2 value) {
    const Vector2 d = value - _shadowOffset;
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    _shadowOffset = value;
    if (IsShadowActive()) Mark(DirtyFlags::Mesh);
}

void TovikText::SetShadowColor(Platform::Color value) {
    if (SameColor(value, _shadowColor)) return;
    _shadowColor = value;
    if (IsShadowActive()) Mark(DirtyFlags::Mesh);
}

void TovikText::SetSortingOrder(int order) {
    _sortingOrder = order;
    if (auto* renderer = Renderer()) renderer->SetSortingOrder(order);
}

Platform::MeshRenderer* TovikText::Renderer() {
    // The flag, not the pointer, records the lookup, so an object without a renderer is not
    // searched again.
    if (!_rendererLooked) {
        _rendererLooked = true;
        _rendererInternal = GetComponent<Platform::MeshRenderer>();
    }
    return _rendererInternal;
}

// Scales the font's own ascent to the text's size: 24 in a font of size 32 becomes 12 for a text
// of size 16. Needs a font, which callers check first.
float TovikText::Ascent() const {
    return static_cast<float>(_font->Ascent()) / static_cast<float>(_font->FontSize()) * static_cast<float>(_fontSize);
}

float TovikText::LineStep() const { return static_cast<float>(_font->LineHeight() / _font->FontSize() * _fontSize + _spacingY); }

Vector2 TovikText::Size() {
    // Zero means not known yet. Any other size is kept until RebuildMesh writes a new one.
    if (_size == Vector2::zero) {
        if (auto info = GetWrappedText(); info && !info->String.empty())
            _size = {info->MaxLength(), Ascent() + LineStep() * static_cast<float>(info->String.size() - 1)};
    }
    return _size;
}

// Walks the characters once, stepping back only to re-measure a word that moves to the next line.
// The buffer holds the finished words of the current line, start is where the unfinished word
// begins, and width runs from the line's start.
std::optional<TovikTextInfo> TovikText::GetWrappedText() {
    if (!_font || _maxWidth < 0 || _maxHeight < 0 || _text.empty()) return std::nullopt;
    // The request may rebuild the font's texture, so cached glyphs are forgotten after it; the
    // other way round, old texture coordinates could survive.
    _font->RequestCharactersInTexture(_text, _fontSize);
    ForgetGlyphs();
    const std::u32string text = Decode(_text);
    const float lineStep = LineStep();
    // A line step of 0 or less (a line height below the font's own size) sets no height limit;
    // a limit lets at least one line through.
    std::size_t maxLines = std::numeric_limits<std::size_t>::max();
    // The quotient is cut to whole lines: a height of 50 with a step of 24 allows 2. Text beyond
    // the last allowed line is dropped.
    if (_maxHeight >= 1 && lineStep > 0)
        maxLines = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<float>(_maxHeight) / lineStep));

    TovikTextInfo info;
    std::u32string buffer;
    bool bufferEmpty = true;
    std::size_t start = 0;
    float width = 0, widthAtBreak = 0;
    // Returns true once the line limit is reached, which tells the caller to stop.
    const auto emit = [&](std::u32string line, float length) {
        info.Append(std::move(line), length);
        return info.String.size() >= maxLines;
    };
    // Puts back the single space that was skipped at the break between two words.
    const auto take = [&](std::size_t from, std::size_t to) {
        if (!bufferEmpty) buffer.push_back(U' ');
        buffer.append(text, from, to - from);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            take(start, i);
            if (emit(std::exchange(buffer, {}), width)) return info;
            bufferEmpty = true;
            start = i + 1;
            width = widthAtBreak = 0;
            continue;
        }
        const CharacterInfo& glyph = Glyph(c);
        // A space at the start of a word is no break, so the second of two spaces stays as part of
        // the next word. The index is above start here, which also makes reading the previous
        // character valid.
        if (i > start && c == U' ' && !(_breakDigits && IsDigit(text[i - 1]))) {
            take(start, i);
            bufferEmpty = false;
            start = i + 1;
            // Taken before the space's own advance is added, so a line that ends at this break
            // does not count it.
            widthAtBreak = width;
        }
        const float step = static_cast<float>(glyph.advance + _spacingX);
        width += step;
        if (_maxWidth < 1 || RoundHalfEven(width) <= _maxWidth) continue;
        if (bufferEmpty) {
            // One word longer than the line is cut at the character that overflows; a single glyph
            // wider than the line stands alone on it rather than leaving an empty line before it.
            if (i == start) continue;
            // The overflowing character's step is taken off again, as it is not on this line.
            if (emit(text.substr(start, i - start), width - step)) return info;
            // A space gets here when it follows a digit and is no break point; it is dropped
            // instead of opening the next line.
            if (c == U' ') {
                start = i + 1;
                width = 0;
            } else {
                start = i;
                width = step;
            }
        } else {
            // With a maximum of 5 and steps of 1, "ab cdef" reaches 6 at the e. The line "ab" goes
            // out with width 2, and the walk resumes at the c with width 0.
            if (emit(std::exchange(buffer, {}), widthAtBreak)) return info;
            bufferEmpty = true;
            width = 0;
            // The unfinished word moves to the next line: walk it again from its start.
            i = start - 1;
        }
    }
    // No line is open-ended: what remains goes out as the last one, and a text ending in a line
    // break gets an empty last line.
    if (start < text.size()) take(start, text.size());
    emit(std::move(buffer), width);
    return info;
}

void TovikText::UpdateView(bool requestCharacters) {
    // Returns with the flags still set, so the work waits until there is a font.
    if (!_font) return;
    if (requestCharacters) _font->RequestCharactersInTexture(_text, _fontSize);
    // On a first build RebuildMesh also sets the material itself, because it needs the texture.
    if (IsMarked(DirtyFlags::Material)) UpdateMaterial();
    if (IsMarked(DirtyFlags::Mesh)) RebuildMesh();
    _dirty = static_cast<std::int32_t>(DirtyFlags::None);
}

struct TovikText::Buffers {
    static constexpr std::size_t Ascii = 128;
    std::array<CharacterInfo, Ascii> ascii{};
    std::array<bool, Ascii> known{};
    std::unordered_map<char32_t, CharacterInfo> others;
    // Filled, then exchanged with the mesh's arrays, which come back for the next rebuild.
    std::vector<Vector3> vertices, uvs;
    std::vector<Platform::Color> colors;
    std::vector<int> triangles;
};

// The returned reference stays valid while other glyphs are added, since the array is fixed and an
// unordered map does not move its elements. ForgetGlyphs ends that for characters outside ASCII.
const CharacterInfo& TovikText::Glyph(char32_t c) {
    if (!_buffers) _buffers = std::make_unique<Buffers>();
    auto& b = *_buffers;
    if (c < Buffers::Ascii) {
        if (!b.known[c]) {
            // Cleared first, because an entry forgotten earlier still holds its old values.
            b.ascii[c] = {};
            _font->GetCharacterInfo(c, b.ascii[c], _fontSize);
            b.known[c] = true;
        }
        return b.ascii[c];
    }
    const auto [found, added] = b.others.try_emplace(c);
    if (added) _font->GetCharacterInfo(c, found->second, _fontSize);
    return found->second;
}

void TovikText::ForgetGlyphs() {
    if (!_buffers) return;
    _buffers->known.fill(false);
    _buffers->others.clear();
}

// Lays the quads out in blocks of one quad per character: the shadow, then eight outline copies,
// then the fill. Later blocks come later in the index order.
void TovikText::RebuildMesh() {
    if (!_mesh) {
        _mesh = std::make_shared<Platform::Mesh>("TovikText");
        if (auto* filter = GetComponent<Platform::MeshFilter>()) filter->SetSharedMesh(_mesh);
        UpdateMaterial();
    }
    const auto info = GetWrappedText();
    // With nothing to lay out the mesh is emptied but kept, so the filter's reference stays good.
    if (!info) {
        _mesh->SetVertices({});
        _mesh->SetTriangles({});
        _mesh->SetColors({});
        _mesh->SetUv({});
        _size = Vector2::zero;
        return;
    }
    if (!_buffers) _buffers = std::make_unique<Buffers>();
    auto& b = *_buffers;
    const bool outline = IsOutlineActive(), shadow = IsShadowActive();
    const int total = info->TotalCount();
    const int blocks = 1 + (outline ? 8 : 0) + (shadow ? 1 : 0);
    const auto quads = static_cast<std::size_t>(total) * static_cast<std::size_t>(blocks);
    // The arrays come back from the mesh with old contents and resize does not clear them, so
    // every quad must be written below, spaces included. Ten characters with both effects take 100
    // quads, 400 vertices and 600 indices.
    b.vertices.resize(quads * 4);
    b.colors.resize(quads * 4);
    b.uvs.resize(quads * 4);
    b.triangles.resize(quads * 6);

    float h = 0, v = 0;
    auto* renderer = Renderer();
    const auto material = renderer ? renderer->SharedMaterial() : nullptr;
    if (const auto texture = material ? material->MainTexture() : nullptr; texture && texture->Width() > 0 && texture->Height() > 0) {
        // Half a texel, to match the half unit by which each quad is widened on every side.
        h = 0.5f / static_cast<float>(texture->Width());
        v = 0.5f / static_cast<float>(texture->Height());
    }
    const float ascent = Ascent(), lineStep = LineStep();
    const auto lines = static_cast<float>(info->String.size());
    float y = 0;
    // This is the first line's baseline. For 3 lines, a step of 20 and an ascent of 16, Center
    // gives 12, so the text spans 28 to -28. Top gives 40, with the last baseline on the origin,
    // and Bottom gives -16, with the text hanging below it.
    switch (_vertical) {
        case VerticalAlignment::Center: y = lineStep * (lines - 1) * 0.5f - ascent * 0.5f; break;
        case VerticalAlignment::Top: y = lineStep * (lines - 1); break;
        case VerticalAlignment::Bottom: y = -ascent; break;
    }
    const Platform::Color solid = SolidColor();
    const float s = _outlineSize, k = _characterSize;
    const Vector2 outlineOffsets[8] = {{s, 0}, {0, s}, {-s, 0}, {0, -s}, {s, s}, {s, -s}, {-s, s}, {-s, -s}};
    const std::size_t blockQuads = static_cast<std::size_t>(total);
    // Taken after the resizing, which could move the storage; the vectors must not grow while
    // these are in use.
    Vector3* const vertices = b.vertices.data();
    Vector3* const uvs = b.uvs.data();
    Platform::Color* const colors = b.colors.data();
    int* const triangles = b.triangles.data();
    // The glyph's texture corners, the same in each of its quads.
    Vector3 corners[4];
    // Offsets are added before the scaling by the character size, so outline, shadow and depth
    // shift grow with the text.
    const auto quad = [&](std::size_t at, const CharacterInfo& g, float x, float yy, float z, float x0, Platform::Color color) {
        const std::size_t base = at * 4;
        const float left = (x + x0 + static_cast<float>(g.minX) - 0.5f) * k, right = (x + x0 + static_cast<float>(g.maxX) + 0.5f) * k;
        const float top = (yy + static_cast<float>(g.maxY) + 0.5f) * k, bottom = (yy + static_cast<float>(g.minY) - 0.5f) * k;
        vertices[base + 0] = Vector3{left, top, z * k};
        vertices[base + 1] = Vector3{right, top, z * k};
        vertices[base + 2] = Vector3{right, bottom, z * k};
        vertices[base + 3] = Vector3{left, bottom, z * k};
        for (std::size_t c = 0; c < 4; ++c) {
            uvs[base + c] = corners[c];
            colors[base + c] = color;
        }
        int* t = triangles + at * 6;
        const int first = static_cast<int>(base);
        t[0] = first;
        t[1] = first + 1;
        t[2] = first + 2;
        t[3] = first;
        t[4] = first + 2;
        t[5] = first + 3;
    };
    // A space keeps its quads, empty, in every block.
    const auto blank = [&](std::size_t at) {
        std::fill_n(vertices + at * 4, 4, Vector3{});
        std::fill_n(uvs + at * 4, 4, Vector3{});
        std::fill_n(colors + at * 4, 4, Platform::Color{});
        // Six equal indices make triangles without area, which draw nothing.
        std::fill_n(triangles + at * 6, 6, 0);
    };
    std::size_t glyphIndex = 0;
    for (std::size_t line = 0; line < info->String.size(); ++line) {
        const float lineWidth = info->Length[line];
        // Left starts the line at the origin and Right ends it there.
        const float x0 = _horizontal == HorizontalAlignment::Center ? -lineWidth / 2 : _horizontal == HorizontalAlignment::Right ? -lineWidth : 0;
        float x = 0;
        for (const char32_t c : info->String[line]) {
            const CharacterInfo& g = Glyph(c);
            if (c != U' ') {
                // A glyph stored flipped moves its corners the other way.
                const bool flipped = g.uvTopLeft.x > g.uvBottomRight.x || g.uvTopLeft.y > g.uvBottomRight.y;
                const float sign = flipped ? -1.0f : 1.0f;
                const Vector2 uv[4] = {g.uvTopLeft + Vector2{-h * sign, -v * sign}, g.uvTopRight + Vector2{h, -v},
                                       g.uvBottomRight + Vector2{h * sign, v * sign}, g.uvBottomLeft + Vector2{-h, v}};
                for (std::size_t corner = 0; corner < 4; ++corner) corners[corner] = Vector3{uv[corner].x, uv[corner].y, 0.0f};
                std::size_t next = 0;
                if (shadow)
                    quad(next++ * blockQuads + glyphIndex, g, x + _shadowOffset.x, y + _shadowOffset.y, 2 * _effectsShiftZ, x0, _shadowColor);
                if (outline)
                    for (const auto& offset : outlineOffsets)
                        quad(next++ * blockQuads + glyphIndex, g, x + offset.x, y + offset.y, _effectsShiftZ, x0, _outlineColor);
                // With 5 characters and both effects, the character at index 2 has its shadow in
                // quad 2, its outline in quads 7 to 42 in steps of 5, and its fill in quad 47.
                quad(next * blockQuads + glyphIndex, g, x, y, 0, x0, solid);
            } else {
                for (std::size_t block = 0; block < static_cast<std::size_t>(blocks); ++block) blank(block * blockQuads + glyphIndex);
            }
            ++glyphIndex;
            x += static_cast<float>(g.advance + _spacingX);
        }
        y -= lineStep;
    }
    // In font units, without the character size that the vertices carry.
    _size = {info->MaxLength(), ascent + lineStep * (lines - 1)};
    _mesh->SwapVertices(b.vertices);
    _mesh->SwapTriangles(b.triangles);
    _mesh->SwapColors(b.colors);
    _mesh->SwapUv(b.uvs);
}

std::shared_ptr<Platform::Material> TovikText::MakeMaterial(bool shared) const {
    auto material = std::make_shared<Platform::Material>(std::make_shared<const Platform::Shader>(Shader));
    if (const auto& fontMaterial = _font ? _font->GetMaterial() : nullptr) material->SetMainTexture(fontMaterial->MainTexture());
    // The name tells the two kinds apart: UpdateMaterial and OnDestroy take an empty one for
    // private. This relies on fonts having a name.
    material->SetName(shared && _font ? _font->Name() : std::string());
    return material;
}

void TovikText::UpdateMaterial() {
    auto* renderer = Renderer();
    if (!renderer || !_font) return;
    const auto current = renderer->SharedMaterial();
    const bool isShared = current && !current->Name().empty();
    if (_color.a == 1.0f) {
        if (isShared) return;
        const auto texture = _font->GetMaterial() ? _font->GetMaterial()->MainTexture() : nullptr;
        auto& cache = MaterialsCache();
        std::shared_ptr<Platform::Material> found;
        // The walk goes on after a match so that all expired entries are removed.
        for (auto it = cache.begin(); it != cache.end();) {
            auto material = it->lock();
            if (!material) {
                it = cache.erase(it);
                continue;
            }
            if (!found && material->MainTexture() == texture) found = material;
            ++it;
        }
        if (!found) {
            found = MakeMaterial(true);
            cache.push_back(found);
        }
        renderer->SetSharedMaterial(found);
        // Leaves before the alpha is written, as the material may be used by other texts.
        return;
    }
    // A private material already in place is reused, so a fade does not create one per step.
    if (_color.a < 1.0f && (isShared || !current)) renderer->SetSharedMaterial(MakeMaterial(false));
    if (const auto material = renderer->SharedMaterial()) material->SetFloat(AlphaColorId(), _color.a);
}

void TovikText::Awake() {
    // The event covers all fonts, hence the check for this text's own. The callback holds a bare
    // pointer to the text, so the subscription must end before the text does.
    _fontRebuilt = Platform::GlyphFont::TextureRebuilt().Subscribe([this](Platform::GlyphFont& font) {
        if (&font != _font.get()) return;
        Mark(DirtyFlags::Mesh);
        UpdateView(false);
    });
}

void TovikText::Update() { UpdateView(true); }

void TovikText::OnDestroy() {
    _fontRebuilt.Reset();
    // A mesh that something else put on the filter is left alone.
    if (auto* filter = GetComponent<Platform::MeshFilter>(); filter && filter->SharedMesh() == _mesh) filter->SetSharedMesh(nullptr);
    _mesh.reset();
    if (auto* renderer = Renderer()) {
        // A private material goes with the text; the shared ones stay with their font.
        if (const auto material = renderer->SharedMaterial(); material && material->Name().empty()) renderer->SetSharedMaterial(nullptr);
    }
}

}  // namespace Tovik
