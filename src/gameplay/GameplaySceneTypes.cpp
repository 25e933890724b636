#include "gameplay/GameplaySceneTypes.h"

#include <string>
#include <vector>

#include "game/level/LevelSceneTypes.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/SkipMarker.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/LineShelf.h"
#include "gameplay/unpacking/shelves/PointShelf.h"
#include "gameplay/unpacking/shelves/ShelfArea.h"
#include "gameplay/unpacking/shelves/ShelfHole.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/animation/AnimationSceneTypes.h"
#include "platform/audio/AudioSceneTypes.h"
#include "platform/physics/PhysicsSceneTypes.h"
#include "platform/render/RenderSceneTypes.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/UiSceneTypes.h"
#include "ui/kit/KitSceneTypes.h"

namespace Game::GameplaySceneTypes {

namespace {

using Platform::ComponentTypes;
using Platform::Members;

/// One way an item stands, as a document gives it; its index is its place in the list.
struct RotationEntry {
    ShelfOrientation Orientation = ShelfOrientation::Floor;
    Platform::Vector3 Angles;
    Platform::Vector3 Size;
    ShelfOrientation SideOrientation = ShelfOrientation::None;

    static void Describe(Members<RotationEntry>& m) {
        m.Field("Orientation", &RotationEntry::Orientation)
            .Field("Angles", &RotationEntry::Angles)
            .Field("Size", &RotationEntry::Size)
            .Field("SideOrientation", &RotationEntry::SideOrientation);
    }
};

template <class T>
void DescribePlace(Members<T>& m) {
    m.Field("AllowTags", &AbstractTargetPlace::AllowTags);
}

template <class T>
void DescribeShelf(Members<T>& m) {
    DescribePlace(m);
    m.Field("RespectVisibilty", &AbstractShelf::RespectVisibilty).Field("LockedWhileDoorIsClosed", &AbstractShelf::LockedWhileDoorIsClosed);
}

void RegisterShelves() {
    ComponentTypes::Register<GridShelf>("GridShelf", [](Members<GridShelf>& m) {
        DescribeShelf(m);
        m.Property<std::vector<std::string>>(
             "StackableMeshes",
             [](const GridShelf& shelf) {
                 std::vector<std::string> names;
                 for (const auto& mesh : shelf.StackableMeshes) names.push_back(mesh.String());
                 return names;
             },
             [](GridShelf& shelf, std::vector<std::string> names) {
                 shelf.StackableMeshes.clear();
                 for (auto& name : names) shelf.StackableMeshes.emplace_back(std::move(name));
             })
            .Field("StackableIDs", &GridShelf::StackableIDs)
            .Field("ShelfOrientation", &GridShelf::ShelfOrientation)
            .Field("StuffOrientation", &GridShelf::StuffOrientation)
            .Field("SideOrientation", &GridShelf::SideOrientation)
            .Field("MaxHeight", &GridShelf::MaxHeight)
            .Field("Quality_SameMesh", &GridShelf::Quality_SameMesh)
            .Field("Quality_SamePrefix", &GridShelf::Quality_SamePrefix)
            .Field("DoNotCountForStuffGeneration", &GridShelf::DoNotCountForStuffGeneration)
            .Field("ManuallyVerified", &GridShelf::ManuallyVerified)
            .Field("CantBeOccupied", &GridShelf::CantBeOccupied);
    });
    ComponentTypes::Register<PointShelf>("PointShelf", [](Members<PointShelf>& m) {
        DescribeShelf(m);
        m.Field("StuffTag", &PointShelf::StuffTag)
            .Field("ForOrientation", &PointShelf::ForOrientation)
            .Field("ForSideOrientation", &PointShelf::ForSideOrientation)
            .Field("PlaceOnTop", &PointShelf::PlaceOnTop)
            .Field("CheckOverlaps", &PointShelf::CheckOverlaps)
            .Field("MaximumStuffSize", &PointShelf::MaximumStuffSize);
    });
    ComponentTypes::Register<LineShelf>("LineShelf", [](Members<LineShelf>& m) {
        DescribeShelf(m);
        m.Field("SideOrientation", &LineShelf::SideOrientation).Field("cellLength", &LineShelf::cellLength);
    });
    ComponentTypes::Register<ShelfArea>("ShelfArea", [](Members<ShelfArea>& m) { DescribeShelf(m); });
    ComponentTypes::Register<ShelfHole>("ShelfHole");
    ComponentTypes::Register<TrashShelf>("TrashShelf");
}

void RegisterFurniture() {
    ComponentTypes::Register<Furniture>("Furniture", [](Members<Furniture>& m) {
        DescribePlace(m);
        m.Field("_occupyShelf", &Furniture::_occupyShelf)
            .Field("_occupyWallShelf", &Furniture::_occupyWallShelf)
            .Field("_occupyUsingSelfCollider", &Furniture::_occupyUsingSelfCollider);
    });
    ComponentTypes::Register<StaticFurniture>("StaticFurniture",
                                              [](Members<StaticFurniture>& m) { m.Field("Orientation", &StaticFurniture::Orientation); });
    ComponentTypes::Register<Door>("Door", [](Members<Door>& m) {
        m.Field("closePosition", &Door::closePosition)
            .Field("closeRotation", &Door::closeRotation)
            .Field("closeScale", &Door::closeScale)
            .Field("openPosition", &Door::openPosition)
            .Field("openRotation", &Door::openRotation)
            .Field("openScale", &Door::openScale)
            .Field("_autoAddLockDoors", &Door::_autoAddLockDoors)
            .Field("_currentState", &Door::_currentState);
    });
    ComponentTypes::Register<RedecorModel>("RedecorModel", [](Members<RedecorModel>& m) {
        m.Field("CategoryType", &RedecorModel::CategoryType).Field("_defaultRotation", &RedecorModel::_defaultRotation);
    });
}

void RegisterItems() {
    ComponentTypes::Register<Stuff>("Stuff", [](Members<Stuff>& m) {
        m.Field("ForWall", &Stuff::ForWall)
            .Field("AllowSideRotation", &Stuff::AllowSideRotation)
            .Field("Quality_AllowFloor", &Stuff::Quality_AllowFloor)
            .Field("Quality_OnlyFloor", &Stuff::Quality_OnlyFloor)
            .Field("PremiumStuff", &Stuff::PremiumStuff)
            .Property<std::vector<std::string>>("Tags", &Stuff::Tags, &Stuff::SetTags)
            .Property<StackableID>("StackableID", &Stuff::StackableID, &Stuff::SetStackableID)
            .Property<std::vector<RotationEntry>>("PossibleRotations", nullptr, [](Stuff& stuff, std::vector<RotationEntry> entries) {
                stuff.PossibleRotations.clear();
                for (const auto& entry : entries)
                    stuff.PossibleRotations.emplace_back(static_cast<std::int32_t>(stuff.PossibleRotations.size()), entry.Orientation,
                                                         entry.Angles, entry.Size, entry.SideOrientation);
            });
    });
    ComponentTypes::Register<HangableStuff>("HangableStuff", [](Members<HangableStuff>& m) { m.Field("HangerOffset", &HangableStuff::HangerOffset); });
    ComponentTypes::Register<SkipMarker>("SkipMarker");
    ComponentTypes::Register<SkipForBounds>("SkipForBounds");
}

}  // namespace

void Register() {
    RegisterShelves();
    RegisterFurniture();
    RegisterItems();
}

void RegisterWithLowerLayers() {
    Platform::RenderSceneTypes::Register();
    Platform::PhysicsSceneTypes::Register();
    Platform::AudioSceneTypes::Register();
    Platform::AnimationSceneTypes::Register();
    Platform::UiSceneTypes::Register();
    Wendax::UI::KitSceneTypes::Register();
    LevelSceneTypes::Register();
    Register();
}

}  // namespace Game::GameplaySceneTypes
