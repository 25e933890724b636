/*
 * Hands out process-wide property ids and one shared default material, and reads a material's
 * floats by those ids.
 */
#include "platform/ui/Material.h"

#include <unordered_map>

#include "platform/core/ProcessState.h"

namespace Platform {

int Material::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    // Ids count up from 1, so 0 is never given; a known name leaves the map unchanged and returns
    // its first id.
    auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

const std::shared_ptr<Material>& Material::Default() {
    static std::shared_ptr<Material> material = std::make_shared<Material>("Default UI Material");
    // Property ids stay: they are a fixed naming, and statics hold them.
    static const ProcessStateRegistration reset(ProcessLayer::Platform,
                                                [] { material = std::make_shared<Material>("Default UI Material"); });
    return material;
}

float Material::GetFloat(int id) const {
    // Looked up without inserting, so reading an unset property leaves HasProperty false.
    auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

}  // namespace Platform
