#pragma once
// The content catalogue: every asset's key, guid, type, bundle, labels and dependencies, and every
// bundle's size and SHA-256. Written by CatalogBuilder at build time, read by the asset system.
//
// Document: {"Version": 3,
//            "Bundles": [{"Name": "Music", "Remote": true, "Size": 1234, "Sha256": "<64 hex>"}],
//            "Assets": [{"Key": "music_map", "Guid": "…", "Type": "Text", "Bundle": "Music",
//                        "Labels": ["Music"], "Dependencies": []}]}
// Keys, guids, labels, types and bundle names are plain names (AsciiText::IsPlainName).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform::Assets {

struct CatalogBundle {
    std::string Name;
    /// Remote bundles are downloaded into the cache; local ones ship with the application.
    bool Remote = false;
    std::int64_t Size = 0;
    std::string Sha256;
};

struct CatalogAsset {
    std::string Key;
    /// The asset references' key; may be empty.
    std::string Guid;
    /// The asset type its bytes are read as (AssetTypes).
    std::string Type;
    std::string Bundle;
    std::vector<std::string> Labels;
    /// Keys of the assets this one needs loaded with it.
    std::vector<std::string> Dependencies;
};

class AssetCatalog {
public:
    /// Id of the one catalogue, as catalogue checks report it.
    static constexpr const char* Id = "ContentCatalog";
    static constexpr const char* FileName = "catalog.json";
    static constexpr const char* HashFileName = "catalog.hash";

    /// AssetFormatException "The content catalogue '<source>' is not valid: <reason>." for
    /// anything but a document as described above.
    static AssetCatalog Parse(std::string_view text, const std::string& source = "catalog.json");
    std::string ToJson() const;
    /// Checks the members as Parse does and indexes them; Parse calls it.
    void Validate(const std::string& source = "catalog.json");

    /// Newer catalogues carry a higher version.
    int Version = 0;
    std::vector<CatalogBundle> Bundles;
    std::vector<CatalogAsset> Assets;

    const CatalogBundle* FindBundle(std::string_view name) const;
    /// The assets a key names, in catalogue order: the asset with that key or guid, else every
    /// asset with that label; empty for an unknown key.
    std::vector<const CatalogAsset*> Resolve(const std::string& key) const;
    bool Contains(const std::string& key) const { return !Resolve(key).empty(); }
    /// Every key once, in catalogue order: each asset's key, guid and labels.
    std::vector<std::string> Keys() const;
    /// The bundles holding the assets and, transitively, their dependencies; each once, in
    /// catalogue order.
    std::vector<const CatalogBundle*> BundlesOf(const std::vector<const CatalogAsset*>& assets) const;

private:
    static AssetCatalog ParseDocument(std::string_view text);
    void Index();

    std::unordered_map<std::string, std::size_t> _byKey;  // keys and guids
    std::unordered_map<std::string, std::vector<std::size_t>> _byLabel;
    std::unordered_map<std::string, std::size_t> _bundleByName;
};

}  // namespace Platform::Assets
