#pragma once
// A material: a named set of shader settings, compared by identity.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace Platform {

/// Shared by the renderers that draw with it (hold it by shared_ptr). Headless it has a name and
/// the object hash that tells materials apart. Main thread.
class Material {
public:
    explicit Material(std::string name = "New Material");
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The engine object hash: a number of its own for every material made in this process.
    std::int32_t GetHashCode() const { return _hash; }

private:
    std::string _name;
    std::int32_t _hash;
};

/// The asset kind "Material" of the asset store: {"Name": "..."}.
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
