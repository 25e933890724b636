#pragma once
// Material values of one renderer that override its shared materials without copying them.
#include <map>
#include <memory>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/Texture.h"

namespace Platform {

/// A value set of floats, colours, vectors and textures by shader property id (Material::PropertyToID).
/// Renderers hand out copies (Renderer::GetPropertyBlock) and take them back whole
/// (SetPropertyBlock), so a change shows only once it is written back.
class MaterialPropertyBlock {
public:
    bool IsEmpty() const { return _floats.empty() && _colors.empty() && _vectors.empty() && _textures.empty(); }
    void Clear();

    void SetFloat(int id, float value) { _floats[id] = value; }
    void SetFloat(std::string_view name, float value);
    /// 0 for a property never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    bool HasFloat(int id) const { return _floats.contains(id); }

    void SetColor(int id, Color value) { _colors[id] = value; }
    void SetColor(std::string_view name, Color value);
    /// Clear (all zero) for a property never set.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    bool HasColor(int id) const { return _colors.contains(id); }

    void SetVector(int id, Vector4 value) { _vectors[id] = value; }
    void SetVector(std::string_view name, Vector4 value);
    /// Zero for a property never set.
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    bool HasVector(int id) const { return _vectors.contains(id); }

    /// A picture or a render target.
    void SetTexture(int id, std::shared_ptr<const Texture> value) { _textures[id] = std::move(value); }
    /// Null for a property never set.
    std::shared_ptr<const Texture> GetTexture(int id) const;
    bool HasTexture(int id) const { return _textures.contains(id); }

    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    std::map<int, float> _floats;
    std::map<int, Color> _colors;
    std::map<int, Vector4> _vectors;
    std::map<int, std::shared_ptr<const Texture>> _textures;
};

}  // namespace Platform
