#pragma once
// A material: a named set of shader settings, compared by identity.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Vector4.h"

namespace Platform {

class Shader;
class Texture2D;

/// Shared by the renderers and graphics that draw with it (hold it by shared_ptr), so a change
/// shows on all of them; one that must change alone takes a copy of its own. Headless it has a
/// name, the object hash that tells materials apart and its shader's float, colour and integer
/// properties. Main thread.
class Material {
public:
    explicit Material(std::string name = "New Material");
    /// A material of the shader, named after it.
    explicit Material(std::shared_ptr<const Shader> shader);
    /// A new material with the settings of `source` (and a hash of its own).
    explicit Material(const Material& source);
    Material& operator=(const Material&) = delete;

    /// The process-wide id of a shader property name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    /// The material every graphic without one of its own is drawn with.
    static const std::shared_ptr<Material>& Default();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The engine object hash: a number of its own for every material made in this process.
    std::int32_t GetHashCode() const { return _hash; }

    bool HasProperty(int id) const { return _floats.contains(id); }
    /// 0 for a property never set.
    float GetFloat(int id) const;
    void SetFloat(int id, float value) { _floats[id] = value; }
    bool HasVector(int id) const { return _vectors.contains(id); }
    /// (0, 0, 0, 0) for a vector never set.
    Vector4 GetVector(int id) const;
    void SetVector(int id, Vector4 value) { _vectors[id] = value; }
    /// The shader it was made from; null for a material made by name.
    const std::shared_ptr<const Shader>& GetShader() const { return _shader; }
    bool HasColor(int id) const { return _colors.contains(id); }
    /// Transparent black for a property never set.
    Color GetColor(int id) const;
    void SetColor(int id, Color value) { _colors[id] = value; }
    bool HasInt(int id) const { return _ints.contains(id); }
    /// 0 for a property never set.
    int GetInt(int id) const;
    void SetInt(int id, int value) { _ints[id] = value; }
    /// The shader's main texture, or null.
    const std::shared_ptr<const Texture2D>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<const Texture2D> texture) { _mainTexture = std::move(texture); }
    /// The draw order bucket: opaque geometry 2000 (the default), transparent from 3000 on.
    /// Copies, from `source`, each property whose name this material's shader reads (none
    /// without a shader); the main texture goes with "_MainTex".
    void CopyMatchingPropertiesFromMaterial(const Material& source);

    /// Local shader keywords: named variants of the shader switched on for this material.
    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.contains(keyword); }
    /// The enabled keywords in name order.
    std::vector<std::string> ShaderKeywords() const { return {_keywords.begin(), _keywords.end()}; }

    static constexpr int GeometryQueue = 2000;
    static constexpr int TransparentQueue = 3000;
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    /// Every material here has the one pass 0.
    int PassCount() const { return 1; }
    /// Makes the pass the one immediate drawing (GL) uses from now on; false, changing nothing,
    /// for a pass the material does not have.
    bool SetPass(int pass) const;

private:
    std::string _name;
    std::int32_t _hash;
    std::map<int, float> _floats;
    std::map<int, Vector4> _vectors;
    std::map<int, Color> _colors;
    std::map<int, int> _ints;
    std::shared_ptr<const Texture2D> _mainTexture;
    std::shared_ptr<const Shader> _shader;
    std::set<std::string> _keywords;
    int _renderQueue = GeometryQueue;
};

/// The asset kind "Material" of the asset store: {"Name": "...", "RenderQueue": 3000, "Color": [r, g,
/// b, a]}; the queue is optional (2000), and so is the colour ("_Color", alpha 1 when left out; a
/// colour of another shape is left unset).
class MaterialAsset final : public Assets::Asset {
public:
    MaterialAsset(std::string key, std::vector<std::uint8_t> bytes);
    const std::shared_ptr<Platform::Material>& Material() const { return _material; }

    /// Registers the kind with the asset store (once is enough; later calls do nothing).
    static void RegisterAssetType();

private:
    std::shared_ptr<Platform::Material> _material;
};

}  // namespace Platform
