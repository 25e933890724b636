/*
 * Holds shader settings in maps keyed by the integer ids that PropertyToID hands out per name, so
 * a setter and a getter meet only through the same id. Materials are built by name, from a shader,
 * as a copy, or from the JSON description MaterialAsset reads, and each takes a fresh hash. The id
 * table, the hash counter and the default material are shared by the whole process.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <unordered_map>

#include "platform/core/ProcessState.h"
#include "platform/data/JsonText.h"
#include "platform/render/GL.h"
#include "platform/render/GpuResources.h"

namespace Platform {

namespace {
std::int32_t NextHash() {
    // Object hashes of the engine are instance ids: never 0 and unique while the process runs.
    static std::atomic<std::int32_t> next{0};
    // Counter values 0, 1, 2 give -2, -4, -6.
    return next.fetch_add(1) * -2 - 2;
}
}  // namespace

Material::Material(std::string name) : _name(std::move(name)), _hash(NextHash()) {}

// _name is declared before _shader, so the shader's name is read before the pointer is moved away.
Material::Material(std::shared_ptr<const Shader> shader)
    : _name(shader ? shader->Name() : std::string("New Material")), _hash(NextHash()), _shader(std::move(shader)) {}

// The maps and keywords are copied, while texture and shader stay shared; the new hash makes the
// copy count as another material.
Material::Material(const Material& source)
    : _name(source._name), _hash(NextHash()), _floats(source._floats), _vectors(source._vectors), _colors(source._colors),
      _ints(source._ints), _mainTexture(source._mainTexture), _shader(source._shader), _keywords(source._keywords), _renderQueue(source._renderQueue) {}

void Material::CopyMatchingPropertiesFromMaterial(const Material& source) {
    if (!_shader) return;
    const auto copy = [](const auto& from, auto& to, int id) {
        // A value the source never set leaves this material's own in place instead of writing a
        // default over it.
        if (auto it = from.find(id); it != from.end()) to[id] = it->second;
    };
    for (const auto& name : _shader->Properties()) {
        const int id = PropertyToID(name);
        copy(source._floats, _floats, id);
        copy(source._vectors, _vectors, id);
        copy(source._colors, _colors, id);
        copy(source._ints, _ints, id);
        if (name == "_MainTex" && source._mainTexture) _mainTexture = source._mainTexture;
    }
}

int Material::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    // The size is read before the insertion, so the first name gets 1 and the second 2; a known
    // name keeps its old id and adds nothing.
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

// The reset callback swaps in a new object: a caller that copied the shared_ptr keeps the old
// material, while the returned reference shows the new one.
const std::shared_ptr<Material>& Material::Default() {
    static std::shared_ptr<Material> material = std::make_shared<Material>("Default UI Material");
    // Property ids stay: they are a fixed naming, and statics hold them.
    static const ProcessStateRegistration reset(ProcessLayer::Platform,
                                                [] { material = std::make_shared<Material>("Default UI Material"); });
    return material;
}

float Material::GetFloat(int id) const {
    auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(int id) const {
    auto it = _vectors.find(id);
    return it == _vectors.end() ? Vector4::zero : it->second;
}

Color Material::GetColor(int id) const {
    auto it = _colors.find(id);
    return it == _colors.end() ? Color(0, 0, 0, 0) : it->second;
}

int Material::GetInt(int id) const {
    auto it = _ints.find(id);
    return it == _ints.end() ? 0 : it->second;
}

MaterialAsset::MaterialAsset(std::string key, std::vector<std::uint8_t> bytes) : Asset(key, "Material") {
    std::string name = key;
    int queue = Platform::Material::GeometryQueue;
    std::optional<Color> colour;
    try {
        auto document = JsonText::Parse(std::string(bytes.begin(), bytes.end()));
        if (document.is_object() && document.contains("Name") && document["Name"].is_string())
            name = document["Name"].get<std::string>();
        if (document.is_object() && document.contains("RenderQueue") && document["RenderQueue"].is_number_integer())
            queue = document["RenderQueue"].get<int>();
        if (document.is_object() && document.contains("Color") && document["Color"].is_array()) {
            const auto& channels = document["Color"];
            // An empty array passes this test, as all_of is true for it, and is turned away by the
            // size check.
            const bool numbers = std::all_of(channels.begin(), channels.end(), [](const auto& v) { return v.is_number(); });
            if (numbers && (channels.size() == 3 || channels.size() == 4))
                colour = Color(channels[0].template get<float>(), channels[1].template get<float>(), channels[2].template get<float>(),
                               channels.size() == 4 ? channels[3].template get<float>() : 1.0f);
        }
    } catch (const std::exception&) {
        // A material without a readable description keeps its key as name.
    }
    _material = std::make_shared<Platform::Material>(std::move(name));
    _material->SetRenderQueue(queue);
    // Without a usable colour nothing is stored, so HasColor stays false.
    if (colour) _material->SetColor(Platform::Material::PropertyToID("_Color"), *colour);
}

void MaterialAsset::RegisterAssetType() { Assets::AssetTypes::RegisterOnce<MaterialAsset>("Material"); }

bool Material::SetPass(int pass) const {
    // With one pass only 0 gets through; -1 or 1 returns before GL is touched.
    if (pass < 0 || pass >= PassCount()) return false;
    GL::SetPass(*this, pass);
    return true;
}

}  // namespace Platform
