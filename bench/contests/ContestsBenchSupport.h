#pragma once
// What the contest benchmarks share: an asset store over a built-in bundle of one prefab (and the
// scenes a benchmark names, each made by the scene builder registered under its key) and the
// furniture and item libraries whose entries all instantiate that prefab.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/CatalogBuilder.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"

namespace ContestsBench {

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// Starts the asset store (a fresh frame loop first) over the prefab "model" and, for each of
/// `scenes`, a scene asset of that key.
inline void StartAssets(const std::string& folderPrefix, const std::vector<std::string>& scenes = {}) {
    Platform::FrameLoop::Reset(false);
    const auto root = Platform::FileSystem::CreateTemporaryFolder(folderPrefix);
    Platform::FileSystem::CreateFolders(root + "/source/Local");
    std::ofstream(root + "/source/Local/model.json") << R"({"Name": "Model"})";
    std::string assets = R"({"Key": "model", "Type": "Prefab", "File": "Local/model.json"})";
    for (const auto& scene : scenes) {
        std::ofstream(root + "/source/Local/" + scene + ".json") << R"({"Roots": []})";
        assets += R"(, {"Key": ")" + scene + R"(", "Type": "Scene", "File": "Local/)" + scene + R"(.json"})";
    }
    std::ofstream(root + "/source/catalog-source.json") << R"({"Version": 1, "Bundles": [{"Name": "Local", "Remote": false, "Assets": [)" +
                                                               assets + "]}]}";
    Platform::Assets::CatalogBuilder::Build(root + "/source", root + "/out");
    Platform::Assets::AssetSystem::ResetForTests();
    Platform::Assets::AssetSystemSettings settings;
    settings.BuiltInFolder = root + "/out";
    settings.CacheFolder = root + "/cache";
    Platform::Assets::AssetSystem::Configure(settings);
    Platform::Assets::AssetSystem::InitializeAsync().WaitForCompletion();
}

/// Library entries "<prefix>0" … of one category kind, each instantiating "model".
inline std::string Entries(const std::string& prefix, Game::RedecorCategoryType type, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string(R"({"_guidString": ")") + prefix + std::to_string(i) + R"(", "_bundleID": 1, "_categoryType": )" +
                std::to_string(static_cast<int>(type)) + R"(, "_assetRef": "model"})";
    return text;
}

/// The furniture library of walls "wall_N", floors "floor_N" and sofas "sofa_N", and the item
/// library of "item_N".
inline void SetLibraries(int walls, int floors, int sofas, int items) {
    using Game::RedecorCategoryType;
    const std::string furniture = R"({"_categories": [{"_name": "Walls", "_caterogyType": 101, "_objects": [)" +
                                  Entries("wall_", RedecorCategoryType::Wall, walls) +
                                  R"(]}, {"_name": "Floors", "_caterogyType": 100, "_objects": [)" +
                                  Entries("floor_", RedecorCategoryType::Floor, floors) +
                                  R"(]}, {"_name": "Sofas", "_caterogyType": 19, "_objects": [)" +
                                  Entries("sofa_", RedecorCategoryType::Sofa, sofas) + "]}]}";
    Game::RedecorLibrary::SetInstance(std::make_shared<Game::RedecorLibrary>("RedecorLibrary", Bytes(furniture)));
    std::string stuff = R"({"_categories": [{"_name": "Items", "_objects": [)";
    for (int i = 0; i < items; ++i)
        stuff += (i ? "," : "") + std::string(R"({"_guidString": "item_)") + std::to_string(i) + R"(", "_bundleID": 1, "_assetRef": "model"})";
    stuff += "]}]}";
    Game::StuffLibrary::SetInstance(std::make_shared<Game::StuffLibrary>("StuffLibrary", Bytes(stuff)));
}

}  // namespace ContestsBench
