/*
 * Registers the component types that a vehicles document uses and builds such a document's roots
 * into a scene, turning a failure into a log entry and a false result.
 */
#include "recycling/RecyclingVehiclesContent.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetErrors.h"
#include "platform/core/Console.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/storage/Resources.h"
#include "recycling/RecyclingMapObjects.h"

namespace Game::RecyclingVehiclesContent {

void RegisterSceneTypes() {
    using Platform::ReadOnlyMembers;
    Platform::ComponentTypes::Register<RecyclingMapObjectsController>("RecyclingMapObjectsController");
    // The strings are the names registered for the type and its members; they are separate from
    // the C++ identifiers, so renaming a member here does not rename its key.
    Platform::ComponentTypes::Register<RecyclingMapObject>("RecyclingMapObject", [](ReadOnlyMembers<RecyclingMapObject>& m) {
        m.Field("_view", &RecyclingMapObject::_view)
            .Field("_timeline", &RecyclingMapObject::_timeline)
            .Field("_moveAnimationDuration", &RecyclingMapObject::_moveAnimationDuration);
    });
}

bool Build(Platform::Scene& scene, const std::string& documentPath) {
    try {
        const auto text = Platform::Resources::LoadText(documentPath);
        // Thrown rather than returned, so that missing text shares the catch below with errors
        // from reading the asset. CreateRoots is not reached then and the scene stays untouched.
        if (!text) throw Platform::Assets::AssetFormatException("There is no document '" + documentPath + "'.");
        const Platform::Assets::SceneAsset asset(documentPath, std::vector<std::uint8_t>(text->begin(), text->end()));
        asset.CreateRoots(scene);
        return true;
    } catch (const std::exception& error) {
        Platform::Console::LogError("The recycling vehicles " + documentPath + " could not be added to the map; it opens without them: " +
                                    error.what());
        return false;
    }
}

}  // namespace Game::RecyclingVehiclesContent
