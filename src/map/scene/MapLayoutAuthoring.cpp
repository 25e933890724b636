/*
 * Parses the layout text twice: into a JSON document to edit and into a scratch scene to compute
 * on. The map in that scene recomputes neighbours, parents and camera limits, and WriteBack then
 * walks the document's tree, finds the matching scene object by path and overwrites only the
 * computed fields. The computing must be finished before the walk, which merely reads its results.
 */
#include "map/scene/MapLayoutAuthoring.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "map/scene/MapCameraController.h"
#include "map/scene/MapObjects.h"
#include "map/scene/RenovationMap.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Game::MapLayoutAuthoring {

namespace {

/// Stored values keep two decimals (the rays start 1000 units away, which costs float precision
/// well below that), so that a rewrite of a rewritten layout changes nothing.
double Stored(float value) {
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // Rounding -0.004 yields negative zero, which would be written with a minus sign; this turns
    // it into plain zero.
    return rounded == 0.0 ? 0.0 : rounded;
}

Platform::JsonValue PathOrNull(const Platform::GameObject* object) {
    return object ? Platform::JsonValue(Platform::ScenePathOf(*object)) : Platform::JsonValue(nullptr);
}

/// Writes the computed values of the object at `path` (and below) into its document node.
void WriteBack(Platform::JsonValue& node, const std::string& path, const Platform::GameObject& root) {
    // Find takes a path below the root, so the root's name and the slash are cut off:
    // "Map/City/House" under root "Map" becomes "City/House".
    const auto* object = root.Name() == path ? &root : root.Find(path.substr(root.Name().size() + 1));
    // A node without a scene object is left as it was, together with everything below it.
    if (!object || !node.is_object()) return;
    if (auto components = node.find("Components"); components != node.end() && components->is_array())
        for (auto& component : *components) {
            const auto type = component.value("Type", std::string());
            if (type == "MapObject") {
                const auto* mapObject = object->GetComponent<MapObject>();
                Platform::JsonValue neighbours = Platform::JsonValue::array();
                for (const auto& neighbour : mapObject->Neighbours())
                    if (const auto* found = neighbour.Get()) neighbours.push_back(Platform::ScenePathOf(found->GetGameObject()));
                component["_parent"] = PathOrNull(mapObject->Parent() ? &mapObject->Parent()->GetGameObject() : nullptr);
                component["_neighbours"] = std::move(neighbours);
            } else if (type == "MapCameraController") {
                const auto& limits = object->GetComponent<MapCameraController>()->_cameraLimits;
                component["_cameraLimits"] = {Stored(limits.x), Stored(limits.y), Stored(limits.width), Stored(limits.height)};
                const auto position = object->GetTransform().LocalPosition();
                // UpdateLimits also moved the rig, so its position goes out with the limits. It
                // belongs to the object's node, not to the component.
                node["Position"] = {Stored(position.x), Stored(position.y), Stored(position.z)};
            }
        }
    if (auto children = node.find("Children"); children != node.end() && children->is_array())
        for (auto& child : *children) WriteBack(child, path + "/" + child.value("Name", std::string()), root);
}

}  // namespace

std::string Rewrite(const std::string& documentText, const std::string& documentName) {
    Platform::JsonValue document;
    try {
        document = Platform::JsonText::Parse(documentText);
    } catch (const std::exception& error) {
        throw Platform::Assets::AssetFormatException("The map layout '" + documentName + "' is not valid: " + error.what());
    }
    auto& scene = Platform::SceneManager::CreateScene("MapLayoutAuthoring");
    struct Unload {
        Platform::Scene& scene;
        // As a destructor this also unloads the scratch scene when a later step throws.
        ~Unload() { Platform::SceneManager::UnloadScene(scene); }
    } unload{scene};
    const Platform::Assets::SceneAsset asset(documentName, std::vector<std::uint8_t>(documentText.begin(), documentText.end()));
    const auto roots = asset.CreateRoots(scene);
    RenovationMap* map = nullptr;
    for (auto* root : roots)
        if (!map) map = root->GetComponent<RenovationMap>();
    if (!map) throw Platform::Assets::AssetFormatException("The map layout '" + documentName + "' has no RenovationMap at a root.");
    map->CollectNeighbours();
    map->UpdateObjectParents();
    // Without a camera controller this step is skipped and no limits are computed.
    if (auto* camera = map->GetMapCameraController()) camera->UpdateLimits();

    auto& trees = document["Roots"];
    // Trees and scene roots are paired by index, so both must be in the same order; the shorter
    // list ends the loop.
    for (std::size_t i = 0; i < roots.size() && i < trees.size(); ++i) WriteBack(trees[i], roots[i]->Name(), *roots[i]);
    return Platform::JsonText::Write(document, 2) + "\n";
}

}  // namespace Game::MapLayoutAuthoring
