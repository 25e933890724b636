/*
 * Rebuilds the decoration boxes from the generation record on each run. Generate finds the room's
 * decoration object, picks the entries recorded under its path, and for each one has CreateBox
 * make the box, fills it with items and hands it to the decoration.
 */
#include "gameplay/renovation/generators/Generator_HouseUnpacking.h"

#include "decor/StuffLibrary.h"
#include "economy/PrefabTemplates.h"
#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

DecorationBox* Generator_HouseUnpacking::CreateBox(const BoxData& data, Platform::GameObject& decoration) {
    auto* templates = PrefabTemplates::Instance();
    auto* object = templates ? templates->InstantiatePrefab(BoxTemplate, &decoration.GetTransform()) : nullptr;
    auto* box = object ? object->GetComponent<DecorationBox>() : nullptr;
    auto* parts = object ? object->GetComponent<Box>() : nullptr;
    // Both components are needed, so a template lacking either is destroyed again instead of
    // leaving a half-made box in the room.
    if (!box || !parts) {
        Platform::Console::LogError(std::string("Generator_HouseUnpacking: no template \"") + BoxTemplate + "\" with a decoration box; the box " +
                                    data.BoxNode.Name() + " is not made");
        if (object) Platform::Object::Destroy(object);
        return nullptr;
    }
    PlaceRecordedBox(*parts, data, decoration);
    box->BoxIndex = data.Index;
    box->DecorSlotsCount = data.DecorSlotsCount;
    return box;
}

void Generator_HouseUnpacking::Generate() {
    auto& stage = Stage();
    const bool liveOps = stage.IsLiveOpsLevel();
    if (!stage.IsHouseLevel() && !liveOps) return;
    IHouseRoomDecoration* decoration = stage.GetLevelObject<IHouseRoomDecoration>();
    // Only a live-ops level gets a decoration object added; a house level without one generates
    // nothing.
    if (!decoration && liveOps) decoration = dynamic_cast<IHouseRoomDecoration*>(stage.AddHouseRoomDecorationObject());
    auto* component = dynamic_cast<Platform::Component*>(decoration);
    if (!decoration || !component) return;
    auto& object = component->GetGameObject();
    const auto path = Utils::GetObjectPath<Level, Stuff>(object);
    auto* library = StuffLibrary::Instance();
    for (const auto& [key, data] : GenSave().DecorationBoxes) {
        // The parent path ties an entry to this decoration object; unnamed entries and those
        // recorded under another path are passed over.
        if (data.BoxNode.Name().empty() || data.BoxNode.ParentPath() != path) continue;
        auto* box = CreateBox(data, object);
        if (!box) continue;
        auto* parts = box->Box();
        auto* content = parts ? parts->contentContainer.Get() : nullptr;
        std::int32_t k = 1;
        for (const auto& stuff : data.Stuff) {
            // The running number keeps two items of the same guid apart: in a stage named Room,
            // the first item of box 2 is called Room_2_1_ followed by its guid.
            const auto name = stage.GetGameObject().Name() + "_" + std::to_string(box->BoxIndex) + "_" + std::to_string(k++) + "_" + stuff.Guid();
            if (library) library->CreateStuffObject(stuff.Guid(), name, content ? &content->GetTransform() : nullptr);
        }
        // Runs after the items were created under the container, and only for a box with recorded
        // items. AddBox comes last, so the decoration receives the box already filled.
        if (!data.Stuff.empty() && parts) parts->InitBox();
        decoration->AddBox(*box);
    }
}

}  // namespace Game
