#pragma once
// Transparent copies of item materials for the floating look, shared by every item.
#include <cstdint>
#include <map>
#include <memory>

namespace Platform {
class Material;
}

namespace Game {

/// One per process, made on first use; its fallback is the transparent material resource
/// "StuffTransparent", read once (a missing one is logged once, and then no material gets a
/// transparent copy). Main thread.
class StuffMaterials {
public:
    static constexpr const char* FallbackMaterialName = "StuffTransparent";

    static StuffMaterials& Instance();

    /// None for none; a material drawn as transparent already (queue 3000 or above) itself; else
    /// its cached copy, made on first ask from the fallback, named "<fallback>(transparent)", with
    /// the material's main texture. None without a fallback.
    std::shared_ptr<Platform::Material> GetTransparentMaterial(const std::shared_ptr<Platform::Material>& material);

    /// Replaces the fallback and forgets the copies made from the old one.
    void SetFallbackMaterial(std::shared_ptr<Platform::Material> fallback);

private:
    const std::shared_ptr<Platform::Material>& Fallback();

    std::shared_ptr<Platform::Material> _fallbackMat;
    bool _fallbackRead = false;
    // By the source material's object hash, which no other material of the process shares.
    std::map<std::int32_t, std::shared_ptr<Platform::Material>> _materialsCache;
};

}  // namespace Game
