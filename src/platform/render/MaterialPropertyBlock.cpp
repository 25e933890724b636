/*
 * Keeps floats, colours, vectors and textures in separate maps keyed by property id. The overloads
 * taking a name get the id from Material::PropertyToID, so a value set by name can be read by id,
 * and the ids match those of materials. Clear drops the values but not the ids, which stay good
 * for later calls.
 */
#include "platform/render/MaterialPropertyBlock.h"

#include "platform/render/Material.h"

namespace Platform {

namespace {

// Without a fallback, a missing entry gives the mapped type's empty value, such as 0 for a float
// or null for a texture pointer.
template <class Map>
typename Map::mapped_type Lookup(const Map& values, int id, typename Map::mapped_type fallback = {}) {
    auto found = values.find(id);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

void MaterialPropertyBlock::Clear() {
    _floats.clear();
    _colors.clear();
    _vectors.clear();
    _textures.clear();
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { SetFloat(Material::PropertyToID(name), value); }
float MaterialPropertyBlock::GetFloat(int id) const { return Lookup(_floats, id); }
// Reading a name not seen before also gives it an id.
float MaterialPropertyBlock::GetFloat(std::string_view name) const { return GetFloat(Material::PropertyToID(name)); }

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) { SetColor(Material::PropertyToID(name), value); }
Color MaterialPropertyBlock::GetColor(int id) const { return Lookup(_colors, id, Color::clear); }
Color MaterialPropertyBlock::GetColor(std::string_view name) const { return GetColor(Material::PropertyToID(name)); }

void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) { SetVector(Material::PropertyToID(name), value); }
Vector4 MaterialPropertyBlock::GetVector(int id) const { return Lookup(_vectors, id); }
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const { return GetVector(Material::PropertyToID(name)); }

std::shared_ptr<const Texture> MaterialPropertyBlock::GetTexture(int id) const { return Lookup(_textures, id); }

}  // namespace Platform
