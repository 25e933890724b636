#pragma once
// Builds the content catalogue and the bundle files from the content's catalogue source (the
// build runs it through the asset-catalog tool; tests run it on content of their own).
//
// Source: <source>/catalog-source.json:
//   {"Version": 3, "Bundles": [{"Name": "Music", "Remote": true,
//     "Assets": [{"Key": "music_map", "Type": "Text", "File": "Music/music_map.json",
//                 "Guid": "…", "Labels": ["map"], "Dependencies": []}]}]}
// "File" is a path below the source folder. Every asset also carries its bundle's name as a
// label, so the bundle's name is a key for all of its assets.
//
// Output (ContentLayout): <out>/catalog.json and catalog.hash, <out>/local/<Name>.bundle for the
// bundles that ship with the application, and what a content server serves in <out>/remote/:
// catalog.json, catalog.hash and bundles/<Name>.bundle.
#include <string>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/ContentLayout.h"

namespace Platform::Assets {

class CatalogBuilder {
public:
    /// Writes the output and returns its catalogue. AssetFormatException for a source that is not
    /// as described (a file outside the source folder included), IOException for files that
    /// cannot be read or written.
    static AssetCatalog Build(const std::string& sourceFolder, const std::string& outputFolder);
    /// Writes catalog.json and catalog.hash (the SHA-256 of the former) into the folder.
    static void WriteCatalog(const AssetCatalog& catalog, const std::string& folder);
};

}  // namespace Platform::Assets
