/*
 * Holds what the generators share: the recycle settings, the record key of a scene object, the
 * rebuilding of a recorded box and the list of all generators. Generator_Walls stores its data
 * under IdHash, and Generator_Unpacking passes each box it instantiates through PlaceRecordedBox.
 */
#include "gameplay/renovation/generators/RenovationGenerator.h"

#include "economy/Utils.h"
#include "game/level/Level.h"
#include "gameplay/renovation/generators/Generator_Floor.h"
#include "gameplay/renovation/generators/Generator_Furniture.h"
#include "gameplay/renovation/generators/Generator_HiddenStuff.h"
#include "gameplay/renovation/generators/Generator_HouseUnpacking.h"
#include "gameplay/renovation/generators/Generator_Stains.h"
#include "gameplay/renovation/generators/Generator_TrashFurniture.h"
#include "gameplay/renovation/generators/Generator_TrashStuff.h"
#include "gameplay/renovation/generators/Generator_Unpacking.h"
#include "gameplay/renovation/generators/Generator_Walls.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"

namespace Game {

const RecycleSettings& RenovationGenerator::Recycling() {
    static const RecycleSettings defaults;
    const auto* settings = GameSettings::NullableInstance();
    return settings ? settings->RecycleSettings() : defaults;
}

// The key comes from the object's path in the level, so an object renamed or moved to another
// parent no longer finds its recorded data.
std::int32_t RenovationGenerator::IdHash(const Platform::Component& object) {
    return HashedString(Utils::GetObjectPath<Level, Stuff>(object.GetGameObject())).HashCode();
}

void RenovationGenerator::PlaceRecordedBox(Box& box, const BoxData& data, Platform::GameObject& contentParent) {
    const auto& node = data.BoxNode;
    auto& object = box.GetGameObject();
    // The recorded name must be restored, since Generator_Unpacking later hashes it to find the
    // box's entry.
    object.SetName(node.Name());
    auto& t = object.GetTransform();
    t.SetPosition(node.Placement().Position());
    t.SetLocalScale(node.Placement().Scale());
    t.SetRotation(Platform::Quaternion::Euler(node.Placement().Rotation()));
    auto& content = Platform::GameObject::Create(node.Name() + "_content");
    // The content hangs under contentParent and not under the box, so the box's own scale and
    // rotation do not distort the items.
    content.SetParent(&contentParent, false);
    // Set after parenting, so the container ends up at the origin without rotation wherever the
    // parent stands.
    content.GetTransform().SetPosition({});
    content.GetTransform().SetRotation(Platform::Quaternion::identity);
    content.GetTransform().SetLocalScale(Platform::Vector3::one);
    box.contentContainer = &content;
    // Comes after SetLocalScale, so the recorded scale is already in place when the default is
    // saved.
    box.SaveDefaultScale();
}

// Each call makes a new set owned by the caller, so state such as the boxes and the chosen flag of
// Generator_Unpacking starts out empty.
std::vector<std::unique_ptr<IRenovationGenerator>> RenovationGenerators::CreateAll() {
    std::vector<std::unique_ptr<IRenovationGenerator>> generators;
    generators.push_back(std::make_unique<Generator_Walls>());
    generators.push_back(std::make_unique<Generator_Floor>());
    generators.push_back(std::make_unique<Generator_TrashFurniture>());
    generators.push_back(std::make_unique<Generator_Stains>());
    generators.push_back(std::make_unique<Generator_Furniture>());
    generators.push_back(std::make_unique<Generator_TrashStuff>());
    generators.push_back(std::make_unique<Generator_Unpacking>());
    generators.push_back(std::make_unique<Generator_HouseUnpacking>());
    generators.push_back(std::make_unique<Generator_HiddenStuff>());
    return generators;
}

}  // namespace Game
