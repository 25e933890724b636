#include "platform/render/Material.h"

#include <atomic>

#include "platform/data/JsonText.h"

namespace Platform {

namespace {
std::int32_t NextHash() {
    // Object hashes of the engine are instance ids: never 0 and unique while the process runs.
    static std::atomic<std::int32_t> next{0};
    return next.fetch_add(1) * -2 - 2;
}
}  // namespace

Material::Material(std::string name) : _name(std::move(name)), _hash(NextHash()) {}

MaterialAsset::MaterialAsset(std::string key, std::vector<std::uint8_t> bytes) : Asset(key, "Material") {
    std::string name = key;
    try {
        auto document = JsonText::Parse(std::string(bytes.begin(), bytes.end()));
        if (document.is_object() && document.contains("Name") && document["Name"].is_string())
            name = document["Name"].get<std::string>();
    } catch (const std::exception&) {
        // A material without a readable description keeps its key as name.
    }
    _material = std::make_shared<Platform::Material>(std::move(name));
}

void MaterialAsset::RegisterAssetType() {
    static const bool registered = [] {
        Assets::AssetTypes::Register("Material", [](const std::string& key, std::vector<std::uint8_t> bytes) {
            return std::make_shared<MaterialAsset>(key, std::move(bytes));
        });
        return true;
    }();
    (void)registered;
}

}  // namespace Platform
