/*
 * Ties the names used in authored scene data to C++ component classes and their members. A
 * registration gives a name and, where the component takes authored values, a lambda listing them;
 * the Describe helpers hold lists that several classes share. Values authored in another shape
 * than the stored one pass through Property setters, some by way of small Entry structs. Register
 * enters four groups of types, and RegisterWithLowerLayers enters the platform, UI kit, level and
 * catalogue types before them. The type table is shared, so registration has to come before
 * reading a scene that names these components.
 */
#include "gameplay/GameplaySceneTypes.h"

#include <string>
#include <vector>

#include "catalogue/CatalogueSceneTypes.h"
#include "economy/PrefabTemplates.h"
#include "economy/RewardViews.h"
#include "game/level/LevelSceneTypes.h"
#include "gameplay/customisation/AbstractRedecorItem.h"
#include "gameplay/customisation/MaterialBox.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/SortingStage.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/LinkedPlaceholders.h"
#include "gameplay/customisation/RedecorBox.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/customisation/WallBrushTile.h"
#include "gameplay/customisation/WallPlaceholder.h"
#include "gameplay/renovation/cleaning/CleanBrush.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RecycleFurniture.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/generators/RandomVersion.h"
#include "gameplay/renovation/generators/RecyclePlaceholder.h"
#include "gameplay/renovation/hud/MissionCards.h"
#include "gameplay/renovation/hud/RenovationStageBudgetUI.h"
#include "gameplay/renovation/hud/RenovationTaskItemsListUI.h"
#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "gameplay/renovation/hud/HouseRoomProgress.h"
#include "gameplay/renovation/hud/InvalidStuffBadge.h"
#include "gameplay/renovation/hud/RoomEditControls.h"
#include "gameplay/renovation/hud/RoomStarsProgress.h"
#include "gameplay/renovation/stage/ActivateAfterFloorAndWalls.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/DecorationBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/shelves/AnimatedRecycleFurniture.h"
#include "gameplay/unpacking/shelves/ContainerShelf.h"
#include "gameplay/unpacking/shelves/PhysicsContainerShelf.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/items/HangableStuff.h"
#include "gameplay/unpacking/items/PhysicsStuff.h"
#include "gameplay/unpacking/items/SkipMarker.h"
#include "gameplay/unpacking/items/StackableStuff.h"
#include "gameplay/unpacking/items/StuffHint.h"
#include "gameplay/unpacking/items/StuffLine.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/items/StuffTargetPlaces.h"
#include "gameplay/unpacking/items/StuffView.h"
#include "gameplay/unpacking/shelves/Furniture.h"
#include "gameplay/unpacking/shelves/GridShelf.h"
#include "gameplay/unpacking/shelves/LineShelf.h"
#include "gameplay/unpacking/shelves/PointShelf.h"
#include "gameplay/unpacking/shelves/ShelfArea.h"
#include "gameplay/unpacking/shelves/ShelfHole.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/animation/AnimationSceneTypes.h"
#include "platform/audio/AudioSceneTypes.h"
#include "platform/physics/Collider.h"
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
using Platform::ReadOnlyMembers;

/// A container slot as authored: the slot object and the name of its mesh (empty: the mesh the
/// object shows, taken when the shelf is created).
struct ContainerSlotEntry {
    // Copied as a reference into `transfrom` of the shelf's own slot. Nothing in the copying
    // resolves it to an object.
    Platform::ObjectRef<Platform::GameObject> Slot;
    // Plain text, because the data carries names. The shelf keeps a HashedString instead, made
    // from this text when the entry becomes a slot.
    std::string Mesh;

    // The element type supplies its own list of names, which is what lets a vector of entries be
    // read as one property. A member added to the struct but not listed here keeps its initial
    // value, and the setter would pass that on.
    static void Describe(Members<ContainerSlotEntry>& m) { m.Field("Slot", &ContainerSlotEntry::Slot).Field("Mesh", &ContainerSlotEntry::Mesh); }
};

// A quality group in the shape the data gives it. The `qualtyGroups` setter builds a
// ContainerShelf::QualityGroup from it by position, so a change to either struct has to be carried
// over to the other and to that setter.
struct QualityGroupEntry {
    std::vector<Platform::ObjectRef<Platform::GameObject>> Slots;
    // The initialisers here and below are what a group carries until its fields are filled: type
    // SameMesh, with the validation mode off.
    ContainerShelf::QualityGroup::Type Type = ContainerShelf::QualityGroup::Type::SameMesh;
    bool AllGroupValidationMode = false;

    static void Describe(Members<QualityGroupEntry>& m) {
        m.Field("Slots", &QualityGroupEntry::Slots).Field("Type", &QualityGroupEntry::Type).Field("AllGroupValidationMode", &QualityGroupEntry::AllGroupValidationMode);
    }
};

/// A breaking step of old furniture as authored: its clip by name, its shelf, its collider and the
/// part it breaks away.
struct BreakStepEntry {
    // The `_steps` setter moves this handle on into the furniture's own step, while the three
    // references below it are copied.
    std::shared_ptr<Platform::AnimationClip> Animation;
    Platform::ObjectRef<GridShelf> Shelf;
    Platform::ObjectRef<Platform::Collider> DisableCollider;
    Platform::ObjectRef<Platform::GameObject> BrokenPart;

    // Lists the members in declaration order, which is also the order in which the `_steps` setter
    // hands them on. The names here are matched as text, but that setter works by position, so
    // only the setter depends on the order.
    static void Describe(Members<BreakStepEntry>& m) {
        m.Field("Animation", &BreakStepEntry::Animation)
            .Field("Shelf", &BreakStepEntry::Shelf)
            .Field("DisableCollider", &BreakStepEntry::DisableCollider)
            .Field("BrokenPart", &BreakStepEntry::BrokenPart);
    }
};

/// A piece of a dirt sheet as authored: its lower-left and upper-right texture coordinates.
struct DirtTileEntry {
    // Both corners have the same type, so mixing them up still compiles. The `tiles` setter passes
    // them on by position, lower-left first.
    Platform::Vector2 uvBL, uvTR;

    static void Describe(Members<DirtTileEntry>& m) { m.Field("uvBL", &DirtTileEntry::uvBL).Field("uvTR", &DirtTileEntry::uvTR); }
};

// Shared by Box and RedecorBox, so a field added here is read for both. The pointers are written
// through T, so a class can use this list if it has or inherits members with these names. PackBox
// and HiddenStuffBox have lists of their own and share just a few names with it.
template <class T>
void DescribeBox(ReadOnlyMembers<T>& m) {
    // The string is the name the data uses and the pointer is where the value goes. A member can
    // be renamed freely while its string stays; changing the string cuts the link to values
    // already authored under the old name.
    m.Field("OpenAnimations", &T::OpenAnimations)
        .Field("CloseAnimation", &T::CloseAnimation)
        .Field("IdleAnimation", &T::IdleAnimation)
        .Field("openInside", &T::openInside)
        .Field("contentContainer", &T::contentContainer)
        .Field("_insideLocalMax", &T::_insideLocalMax)
        .Field("_insideLocalMin", &T::_insideLocalMin)
        .Field("_showInOrder", &T::_showInOrder)
        .Field("_animateInsideInterval", &T::_animateInsideInterval)
        .Field("PremiumBox", &T::PremiumBox)
        .Field("FurnitureBox", &T::FurnitureBox)
        .Field("_newPosition", &T::_newPosition)
        .Field("_premiumBoxTargetPosition", &T::_premiumBoxTargetPosition)
        .Field("_ignoreVisibilityForPlacing", &T::_ignoreVisibilityForPlacing)
        .Field("_fixedPlace", &T::_fixedPlace);
}

// The frame that two mission cards have in common. MissionSortingFullView reads this list and
// nothing else, while MissionDefaultFullView adds its own fields after it.
template <class T>
void DescribeCard(ReadOnlyMembers<T>& m) {
    // The authored name starts with a capital and the member does not. The string decides what the
    // data must say, so the two should not be made alike without changing the data as well.
    m.Field("MissionType", &T::missionType)
        .Field("root", &T::root)
        .Field("touchBlocker", &T::touchBlocker)
        .Field("closeButton", &T::closeButton)
        .Field("startButton", &T::startButton)
        .Field("startText", &T::startText)
        .Field("description", &T::description);
}

// Used by RedecorModel, RedecorMaterial and RedecorSprite ahead of any fields of their own. Stuff
// has several of the same names, such as `_tier`, `_bundleID` and `_guid`, but lists them itself,
// so a change here does not reach Stuff.
template <class T>
void DescribeRedecorItem(ReadOnlyMembers<T>& m) {
    m.Field("_tier", &T::_tier)
        .Field("_bundleID", &T::_bundleID)
        .Field("_useTag", &T::_useTag)
        .Field("_price", &T::_price)
        .Field("_firstUseForAd", &T::_firstUseForAd)
        .Field("_categoryName", &T::_categoryName)
        .Field("_categoryType", &T::_categoryType)
        .Field("_guid", &T::_guid)
        .Field("NoRotation", &T::NoRotation)
        .Field("_tags", &T::_tags)
        .Field("_connectedGuids", &T::_connectedGuids);
}

/// Walls, floors and furniture slots: the pin's point and the designer's variants.
template <class T>
void DescribePinObject(ReadOnlyMembers<T>& m) {
    // Called for RedecorWall, RedecorFloor and RenovationPlaceholder before their own fields. A
    // name added here must therefore exist as a member on all three.
    m.Field("OverridePinPosition", &T::OverridePinPosition).Field("PinLocalPos", &T::PinLocalPos).Field("_predefinedVariants", &T::_predefinedVariants);
}

// The pointer names AbstractTargetPlace and not T, so T has to derive from that class. Shelves
// arrive here through DescribeShelf, while Furniture calls it directly, and both read the same
// field under the same name.
template <class T>
void DescribePlace(ReadOnlyMembers<T>& m) {
    m.Field("AllowTags", &AbstractTargetPlace::AllowTags);
}

// Puts the shelf settings on top of the place setting. T needs both AbstractShelf and
// AbstractTargetPlace among its bases, since the pointers name those classes.
template <class T>
void DescribeShelf(ReadOnlyMembers<T>& m) {
    DescribePlace(m);
    m.Field("RespectVisibilty", &AbstractShelf::RespectVisibilty).Field("LockedWhileDoorIsClosed", &AbstractShelf::LockedWhileDoorIsClosed);
}

// The shelf kinds differ in how much they read. ShelfHole and TrashShelf are registered by name
// alone, so not even the shared shelf settings are listed for them. ContainerShelf is at the other
// end: its authored lists have another shape than its members and need converting setters.
void RegisterShelves() {
    ComponentTypes::Register<GridShelf>("GridShelf", [](ReadOnlyMembers<GridShelf>& m) {
        DescribeShelf(m);
        // The data has plain strings, but the shelf holds another element type, so this goes
        // through a getter and a setter where the fields after it are bound directly. The getter
        // turns the held values back into text, which lets the property be read as well as
        // written. The list properties of ContainerShelf pass a null getter instead.
        m.Property<std::vector<std::string>>(
             "StackableMeshes",
             [](const GridShelf& shelf) {
                 // Built anew on each read, so a caller that changes the returned list does not
                 // change the shelf.
                 std::vector<std::string> names;
                 for (const auto& mesh : shelf.StackableMeshes) names.push_back(mesh.String());
                 return names;
             },
             [](GridShelf& shelf, std::vector<std::string> names) {
                 // Clearing first makes a set replace the list. Setting "cup" on a shelf that
                 // holds "plate" and "bowl" leaves just "cup", and setting an empty list leaves
                 // none.
                 shelf.StackableMeshes.clear();
                 // The vector was passed by value and belongs to this call, so its strings can be
                 // moved out instead of copied.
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
    ComponentTypes::Register<PointShelf>("PointShelf", [](ReadOnlyMembers<PointShelf>& m) {
        DescribeShelf(m);
        m.Field("StuffTag", &PointShelf::StuffTag)
            .Field("ForOrientation", &PointShelf::ForOrientation)
            .Field("ForSideOrientation", &PointShelf::ForSideOrientation)
            .Field("PlaceOnTop", &PointShelf::PlaceOnTop)
            .Field("CheckOverlaps", &PointShelf::CheckOverlaps)
            .Field("MaximumStuffSize", &PointShelf::MaximumStuffSize);
    });
    ComponentTypes::Register<LineShelf>("LineShelf", [](ReadOnlyMembers<LineShelf>& m) {
        DescribeShelf(m);
        m.Field("SideOrientation", &LineShelf::SideOrientation).Field("cellLength", &LineShelf::cellLength);
    });
    // ShelfArea adds nothing of its own, yet it still needs the lambda. Without one it would be
    // registered like ShelfHole below, and the shared shelf fields would not be listed for it.
    ComponentTypes::Register<ShelfArea>("ShelfArea", [](ReadOnlyMembers<ShelfArea>& m) { DescribeShelf(m); });
    ComponentTypes::Register<ShelfHole>("ShelfHole");
    ComponentTypes::Register<TrashShelf>("TrashShelf");
    // Mixes direct fields with converted lists. `contents`, `allowMeshes` and `qualtyGroups` have
    // no getter, so they go one way, from the data into the shelf. `allowStackableIds` needs no
    // conversion and stays a plain field.
    ComponentTypes::Register<ContainerShelf>("ContainerShelf", [](ReadOnlyMembers<ContainerShelf>& m) {
        DescribeShelf(m);
        m.Field("FX", &ContainerShelf::FX)
            .Field("StuffCountToPlayFx", &ContainerShelf::StuffCountToPlayFx)
            .Field("StuffIdxToPlayFx", &ContainerShelf::StuffIdxToPlayFx)
            .Field("AllowUserChoice", &ContainerShelf::AllowUserChoice)
            .Field("RespectContentScale", &ContainerShelf::RespectContentScale)
            .Field("UserCanDragContent", &ContainerShelf::UserCanDragContent)
            .Field("AdaptPositionBy", &ContainerShelf::AdaptPositionBy)
            .Field("DisableOverlappedShelfs", &ContainerShelf::DisableOverlappedShelfs)
            .Property<std::vector<ContainerSlotEntry>>("contents", nullptr,
                                                       [](ContainerShelf& shelf, std::vector<ContainerSlotEntry> slots) {
                                                           // Makes one slot from one entry and appends it, so
                                                           // slots follow the authored order: entries A, B and
                                                           // C are added as A, B and C. Just the object
                                                           // reference and the mesh name are filled in;
                                                           // anything else a Content holds keeps its default.
                                                           for (auto& entry : slots) {
                                                               ContainerShelf::Content slot;
                                                               slot.transfrom = entry.Slot;
                                                               // The conversion happens once, while the data is
                                                               // being applied, so the slot never holds the raw
                                                               // string.
                                                               slot.meshNameHash = HashedString(entry.Mesh);
                                                               shelf.contents.push_back(std::move(slot));
                                                           }
                                                       })
            .Property<std::vector<std::string>>("allowMeshes", nullptr,
                                                [](ContainerShelf& shelf, std::vector<std::string> meshes) {
                                                    // Builds the stored elements in place from the
                                                    // authored names, again in authored order. Moving is
                                                    // fine because the setter received its own vector.
                                                    for (auto& mesh : meshes) shelf.allowMeshes.emplace_back(std::move(mesh));
                                                })
            .Field("allowStackableIds", &ContainerShelf::allowStackableIds)
            .Property<std::vector<QualityGroupEntry>>("qualtyGroups", nullptr, [](ContainerShelf& shelf, std::vector<QualityGroupEntry> groups) {
                // Filled by position as slots, type and mode, which must be the member order of
                // ContainerShelf::QualityGroup. The slot list is moved because the entry is not
                // used again; the type and the flag are small and simply copied.
                for (auto& entry : groups) shelf.qualtyGroups.push_back({std::move(entry.Slots), entry.Type, entry.AllGroupValidationMode});
            });
    });
    // Has a list of its own in spite of the name it shares with ContainerShelf: the common shelf
    // settings and one quality flag. `Quality_SameMesh` is also an authored name on GridShelf,
    // where it fills that class's member.
    ComponentTypes::Register<PhysicsContainerShelf>("PhysicsContainerShelf", [](ReadOnlyMembers<PhysicsContainerShelf>& m) {
        DescribeShelf(m);
        m.Field("Quality_SameMesh", &PhysicsContainerShelf::Quality_SameMesh);
    });
}

// Takes in furniture, doors and the pieces used for redecorating. The grouping is for the reader:
// the types go into the same table as the shelves and items, so a name must not be used twice
// across the groups.
void RegisterFurniture() {
    // Furniture is a target place but is not described as a shelf. It reads `AllowTags` through
    // DescribePlace and does without the two switches that DescribeShelf adds.
    ComponentTypes::Register<Furniture>("Furniture", [](ReadOnlyMembers<Furniture>& m) {
        DescribePlace(m);
        m.Field("_occupyShelf", &Furniture::_occupyShelf)
            .Field("_occupyWallShelf", &Furniture::_occupyWallShelf)
            .Field("_occupyUsingSelfCollider", &Furniture::_occupyUsingSelfCollider);
    });
    // Lists its orientation and nothing more. Neither `AllowTags` nor the occupy settings of
    // Furniture are listed for it, so a setting meant for both classes has to be added in both
    // places.
    ComponentTypes::Register<StaticFurniture>("StaticFurniture",
                                              [](ReadOnlyMembers<StaticFurniture>& m) { m.Field("Orientation", &StaticFurniture::Orientation); });
    ComponentTypes::Register<Door>("Door", [](ReadOnlyMembers<Door>& m) {
        // The two ends of the movement are authored as whole poses, with position, rotation and
        // scale, and each end has its own time and easing. Opening and closing can therefore be
        // tuned apart. `_currentState` is authored too, so the data can say which state a door
        // starts in.
        m.Field("closePosition", &Door::closePosition)
            .Field("closeRotation", &Door::closeRotation)
            .Field("closeScale", &Door::closeScale)
            .Field("openPosition", &Door::openPosition)
            .Field("openRotation", &Door::openRotation)
            .Field("openScale", &Door::openScale)
            .Field("openTime", &Door::openTime)
            .Field("closeTime", &Door::closeTime)
            .Field("openEasing", &Door::openEasing)
            .Field("closeEasing", &Door::closeEasing)
            .Field("Transparent", &Door::Transparent)
            .Field("_autoAddLockDoors", &Door::_autoAddLockDoors)
            .Field("CanBeBlockedByStuffAndBox", &Door::CanBeBlockedByStuffAndBox)
            .Field("DoNotCheckCollisionsToOpenClose", &Door::DoNotCheckCollisionsToOpenClose)
            .Field("EnableTapAndHold", &Door::EnableTapAndHold)
            .Field("_currentState", &Door::_currentState)
            .Property<std::vector<Platform::ObjectRef<Door>>>("lockDoors", nullptr,
                                                              [](Door& door, std::vector<Platform::ObjectRef<Door>> doors) {
                                                                  // AddLockDoor takes a Door, so the references are
                                                                  // resolved here, as the property is set. One that
                                                                  // gives no door is skipped and not kept for later:
                                                                  // of three references with one empty, two doors are
                                                                  // added. The other doors must therefore be reachable
                                                                  // by this time. The key hole below is resolved at
                                                                  // the same moment, but its pointer is handed on even
                                                                  // when it is null.
                                                                  for (const auto& other : doors)
                                                                      if (Door* d = other.Get()) door.AddLockDoor(*d);
                                                              })
            .Property<Platform::ObjectRef<ContainerShelf>>("_keyHole", nullptr,
                                                           [](Door& door, Platform::ObjectRef<ContainerShelf> keyHole) { door.SetKeyHole(keyHole.Get()); });
    });
    // Reads the shared redecor list first and then what a placed model needs besides: its
    // alignment, default rotation and default scale. Materials and sprites do not list these.
    ComponentTypes::Register<RedecorModel>("RedecorModel", [](ReadOnlyMembers<RedecorModel>& m) {
        DescribeRedecorItem(m);
        m.Field("verticalAlignment", &RedecorModel::verticalAlignment)
            .Field("horizontalAlignment", &RedecorModel::horizontalAlignment)
            .Field("_defaultRotation", &RedecorModel::_defaultRotation)
            .Field("_defaultScale", &RedecorModel::_defaultScale)
            .Field("EnableTapAndHold", &RedecorModel::EnableTapAndHold);
    });
    ComponentTypes::Register<RedecorMaterial>("RedecorMaterial", [](ReadOnlyMembers<RedecorMaterial>& m) {
        DescribeRedecorItem(m);
        m.Field("TileColumn", &RedecorMaterial::TileColumn).Field("TileRow", &RedecorMaterial::TileRow);
    });
    // Wall and floor placeholders both read `DoNotCountForCompletion` but have no common helper. A
    // setting meant for both has to be written in this lambda and in the next one.
    ComponentTypes::Register<WallPlaceholder>("WallPlaceholder", [](ReadOnlyMembers<WallPlaceholder>& m) {
        m.Field("DoNotCountForCompletion", &WallPlaceholder::DoNotCountForCompletion)
            .Field("ManuallyVerified", &WallPlaceholder::ManuallyVerified)
            .Field("InternalWall", &WallPlaceholder::InternalWall);
    });
    ComponentTypes::Register<FloorPlaceholder>("FloorPlaceholder", [](ReadOnlyMembers<FloorPlaceholder>& m) {
        m.Field("DoNotCountForCompletion", &FloorPlaceholder::DoNotCountForCompletion);
    });
    // The shared redecor list is enough for a sprite. The lambda is there to pass the members on
    // to the helper, since a registration by name alone would list no fields.
    ComponentTypes::Register<RedecorSprite>("RedecorSprite", [](ReadOnlyMembers<RedecorSprite>& m) { DescribeRedecorItem(m); });
    // The name is spelled `CaterogyType` here but `CategoryType` in DecorationCategoryInfo, walls,
    // floors and renovation placeholders. Making them alike would change the text that the data is
    // matched by, so the spelling has to stay as long as the data uses it.
    ComponentTypes::Register<RedecorCategorySettings>("RedecorCategorySettings", [](ReadOnlyMembers<RedecorCategorySettings>& m) {
        m.Field("CaterogyType", &RedecorCategorySettings::CaterogyType)
            .Field("ShowInCatalog", &RedecorCategorySettings::ShowInCatalog)
            .Field("IsObjectShadowAvailable", &RedecorCategorySettings::IsObjectShadowAvailable);
    });
    ComponentTypes::Register<RedecorSubcategoriesSettings>("RedecorSubcategoriesSettings", [](ReadOnlyMembers<RedecorSubcategoriesSettings>& m) {
        m.Field("_subcategories", &RedecorSubcategoriesSettings::_subcategories);
    });
}

// Covers the items, what they need for placing and stacking, and the boxes they come in. The box
// classes fall into two families here: Box and RedecorBox share DescribeBox, while PackBox and
// HiddenStuffBox are listed field by field.
void RegisterItems() {
    ComponentTypes::Register<Stuff>("Stuff", [](ReadOnlyMembers<Stuff>& m) {
        // Most values are written straight into members, but `_tags` and `_stackableId` go through
        // SetTags and SetStackableID, so what those setters do also happens for authored values.
        // Replacing them with plain fields would bypass that. The last name,
        // `DraggedWithRootStuff`, fills a member called DraggedWithRootStuffFlag.
        m.Field("_tier", &Stuff::_tier)
            .Field("_bundleID", &Stuff::_bundleID)
            .Field("_useTag", &Stuff::_useTag)
            .Field("UseColliderForVisibleBounds", &Stuff::UseColliderForVisibleBounds)
            .Field("NoRotation", &Stuff::NoRotation)
            .Field("ForWall", &Stuff::ForWall)
            .Field("AllowSideRotation", &Stuff::AllowSideRotation)
            .Field("AllowPhysics", &Stuff::AllowPhysics)
            .Field("Quality_AllowFloor", &Stuff::Quality_AllowFloor)
            .Field("Quality_OnlyFloor", &Stuff::Quality_OnlyFloor)
            .Field("Quality_AllowDoorShelf", &Stuff::Quality_AllowDoorShelf)
            .Field("Quality_AllowDrawerShelf", &Stuff::Quality_AllowDrawerShelf)
            .Field("Quality_OnlyDrawer", &Stuff::Quality_OnlyDrawer)
            .Field("Quality_OnlyLineShelf", &Stuff::Quality_OnlyLineShelf)
            .Property<std::vector<std::string>>("_tags", &Stuff::Tags, &Stuff::SetTags)
            .Property<StackableID>("_stackableId", &Stuff::StackableID, &Stuff::SetStackableID)
            .Field("_guid", &Stuff::_guid)
            .Field("PremiumStuff", &Stuff::PremiumStuff)
            .Field("Box", &Stuff::Box)
            .Field("PackBox", &Stuff::PackBox)
            .Field("HiddenBox", &Stuff::HiddenBox)
            .Field("SearchShelfRaycastOffsetsHorizontalView", &Stuff::SearchShelfRaycastOffsetsHorizontalView)
            .Field("SearchShelfRaycastOffsetsVerticalView", &Stuff::SearchShelfRaycastOffsetsVerticalView)
            .Field("UseFingerOffset", &Stuff::UseFingerOffset)
            .Field("UseBounce", &Stuff::UseBounce)
            .Field("EmulateBottomPivot", &Stuff::EmulateBottomPivot)
            .Field("_defaultRotation", &Stuff::_defaultRotation)
            .Field("AlwaysCanBeDragged", &Stuff::AlwaysCanBeDragged)
            .Field("DisableDrag", &Stuff::DisableDrag)
            .Field("DraggedWithRootStuff", &Stuff::DraggedWithRootStuffFlag);
    });
    ComponentTypes::Register<StuffTargetPlaces>("StuffTargetPlaces", [](ReadOnlyMembers<StuffTargetPlaces>& m) {
        // The authored names and the members differ more than elsewhere: `_pair` fills Pair, and
        // `_qualitySameMeshStack` fills Quality_SameMeshStack. To follow a value from the data
        // into the code, look up the string here first and then search for the member.
        m.Field("shelves", &StuffTargetPlaces::Shelves)
            .Field("forbiddenShelves", &StuffTargetPlaces::ForbiddenShelves)
            .Field("_qualitySameMeshStack", &StuffTargetPlaces::Quality_SameMeshStack)
            .Field("_qualitySameMaterialStack", &StuffTargetPlaces::Quality_SameMaterialStack)
            .Field("_pair", &StuffTargetPlaces::Pair)
            .Field("_group", &StuffTargetPlaces::Group);
    });
    ComponentTypes::Register<StuffView>("StuffView", [](ReadOnlyMembers<StuffView>& m) {
        // `UseColliderForVisibleBounds` is also listed for Stuff. The two are separate
        // registrations with separate values, so setting it on one component in the data does not
        // set it on the other.
        m.Field("UseColliderForVisibleBounds", &StuffView::UseColliderForVisibleBounds).Field("IsYellowOutline", &StuffView::IsYellowOutline);
    });
    ComponentTypes::Register<HangableStuff>("HangableStuff", [](ReadOnlyMembers<HangableStuff>& m) { m.Field("HangerOffset", &HangableStuff::HangerOffset); });
    ComponentTypes::Register<PhysicsStuff>("PhysicsStuff");
    ComponentTypes::Register<StackableStuff>("StackableStuff", [](ReadOnlyMembers<StackableStuff>& m) {
        // The two quality flags fill members named like those of StuffTargetPlaces, but the
        // authored names are not the same: `Quality_SameMeshStack` here and
        // `_qualitySameMeshStack` there. Data written for one component will not match the other.
        m.Field("_maxStackSize", &StackableStuff::_maxStackSize)
            .Field("StackableType", &StackableStuff::StackableType)
            .Field("StackToCenter", &StackableStuff::StackToCenter)
            .Field("ForceToStack", &StackableStuff::ForceToStack)
            .Field("YOffset", &StackableStuff::YOffset)
            .Field("Quality_SameMeshStack", &StackableStuff::Quality_SameMeshStack)
            .Field("Quality_SameMaterialStack", &StackableStuff::Quality_SameMaterialStack);
    });
    ComponentTypes::Register<StuffHint>("StuffHint", [](ReadOnlyMembers<StuffHint>& m) {
        m.Field("hintMark", &StuffHint::hintMark)
            .Field("animationSpeed", &StuffHint::animationSpeed)
            .Field("curvePoints", &StuffHint::curvePoints)
            .Field("curveHeight", &StuffHint::curveHeight)
            .Field("_textureSt", &StuffHint::_textureSt);
    });
    ComponentTypes::Register<PrefabTemplates>("PrefabTemplates");
    ComponentTypes::Register<AvatarRewardView>("AvatarRewardView", [](ReadOnlyMembers<AvatarRewardView>& m) { m.Field("_avatar", &AvatarRewardView::_avatar); });
    ComponentTypes::Register<StuffLine>("StuffLine");
    // This type and the two after it take no values from the data. What they contribute is their
    // presence on an object, so the registered name is the whole of what a scene has to state.
    ComponentTypes::Register<SkipMarker>("SkipMarker");
    ComponentTypes::Register<SkipForBounds>("SkipForBounds");
    ComponentTypes::Register<NoColliderMarker>("NoColliderMarker");
    ComponentTypes::Register<DecorationCategoryInfo>("DecorationCategoryInfo",
                                                     [](ReadOnlyMembers<DecorationCategoryInfo>& m) { m.Field("CategoryType", &DecorationCategoryInfo::CategoryType); });
    // Box is fully covered by the shared list. RedecorBox below starts from the same list and then
    // adds its plank steps and renderer, so box settings common to both belong in DescribeBox.
    ComponentTypes::Register<Box>("Box", [](ReadOnlyMembers<Box>& m) { DescribeBox(m); });
    ComponentTypes::Register<RedecorBox>("RedecorBox", [](ReadOnlyMembers<RedecorBox>& m) {
        DescribeBox(m);
        m.Field("_planksSteps", &RedecorBox::_planksSteps).Field("_boxRenderer", &RedecorBox::_boxRenderer);
    });
    ComponentTypes::Register<PackBox>("PackBox", [](ReadOnlyMembers<PackBox>& m) {
        // `_labelID` is read and written through BoxLabel and SetBoxLabel, while the label texts
        // and icons are bound as plain fields. Keep the accessors when changing this list, since a
        // direct binding would skip whatever the setter does besides storing the id.
        m.Field("contentContainer", &PackBox::contentContainer)
            .Property<PackBoxLabels::LabelID>("_labelID", &PackBox::BoxLabel, &PackBox::SetBoxLabel)
            .Field("_outlineTargetStuff", &PackBox::_outlineTargetStuff)
            .Field("_insideMaxY", &PackBox::_insideMaxY)
            .Field("_insideMinY", &PackBox::_insideMinY)
            .Field("openInside", &PackBox::openInside)
            .Field("_labelTexts", &PackBox::_labelTexts)
            .Field("_labelIcons", &PackBox::_labelIcons)
            .Field("covers", &PackBox::covers)
            .Field("coversOpenRotation", &PackBox::coversOpenRotation);
    });
    ComponentTypes::Register<HiddenStuffBox>("HiddenStuffBox", [](ReadOnlyMembers<HiddenStuffBox>& m) {
        // The first three pointers name BasePackBox, a base of HiddenStuffBox, and the rest name
        // the class itself. PackBox lists the same three names through its own class. Where
        // PackBox has a single `contentContainer`, this box has two, one for the hidden things and
        // one for the others, so code that handles both kinds cannot rely on one shared container
        // field.
        m.Field("_insideMaxY", &BasePackBox::_insideMaxY)
            .Field("_insideMinY", &BasePackBox::_insideMinY)
            .Field("openInside", &BasePackBox::openInside)
            .Field("covers", &HiddenStuffBox::covers)
            .Field("coversOpenRotation", &HiddenStuffBox::coversOpenRotation)
            .Field("HiddenStuffContainer", &HiddenStuffBox::HiddenStuffContainer)
            .Field("OtherStuffContainer", &HiddenStuffBox::OtherStuffContainer);
    });
}

// Takes in stages, task and mission UI, cleaning, work on walls and floors, and placeholders. It
// is more than a list of component types: the brush shaders are registered here too, so dropping
// this call would also leave those unregistered.
void RegisterRenovation() {
    ComponentTypes::Register<RenovationStage>("RenovationStage", [](ReadOnlyMembers<RenovationStage>& m) {
        m.Field("_tasks", &RenovationStage::_tasks).Field("HideTasksMenu", &RenovationStage::HideTasksMenu);
    });
    ComponentTypes::Register<SortingStage>("SortingStage", [](ReadOnlyMembers<SortingStage>& m) {
        m.Field("_items", &SortingStage::_items).Field("_static", &SortingStage::_static).Field("_stuffLine", &SortingStage::_stuffLine);
    });
    ComponentTypes::Register<ActivateAfterFloorAndWalls>("ActivateAfterFloorAndWalls");
    ComponentTypes::Register<RenovationTasksMenu>("RenovationTasksMenu");
    ComponentTypes::Register<RenovationTaskUI>("RenovationTaskUI", [](ReadOnlyMembers<RenovationTaskUI>& m) {
        // The icon background has an authored colour for both the normal and the completed state.
        // The main background has one for the completed state alone, so its normal colour does not
        // come from this list. The full and short views differ in background size, and both sizes
        // are authored.
        m.Field("button", &RenovationTaskUI::button)
            .Field("background", &RenovationTaskUI::background)
            .Field("iconBackground", &RenovationTaskUI::iconBackground)
            .Field("icon", &RenovationTaskUI::icon)
            .Field("completedMark", &RenovationTaskUI::completedMark)
            .Field("title", &RenovationTaskUI::title)
            .Field("count", &RenovationTaskUI::count)
            .Field("completedBackgroundColor", &RenovationTaskUI::completedBackgroundColor)
            .Field("iconBackgroundColor", &RenovationTaskUI::iconBackgroundColor)
            .Field("completedIconBackgroundColor", &RenovationTaskUI::completedIconBackgroundColor)
            .Field("fullViewBackgroundSize", &RenovationTaskUI::fullViewBackgroundSize)
            .Field("shortViewBackgroundSize", &RenovationTaskUI::shortViewBackgroundSize);
    });
    ComponentTypes::Register<RenovationTaskCompletionsUIController>("RenovationTaskCompletionsUIController");
    ComponentTypes::Register<RenovationRoomProgressItem>("RenovationRoomProgressItem", [](ReadOnlyMembers<RenovationRoomProgressItem>& m) {
        // The cast states the registered class in the pointer's type. In C++ the address of an
        // inherited member keeps the base class in its type even when it is written through the
        // derived name, which matters where a template deduces the class from the pointer. The
        // cast changes the type of the pointer and not the member it refers to.
        m.Field("fillImage", static_cast<Platform::ObjectRef<Platform::Image> RenovationRoomProgressItem::*>(&RenovationRoomProgressItem::_fillImage));
    });
    ComponentTypes::Register<RoomStarsProgress>("RoomStarsProgress", [](ReadOnlyMembers<RoomStarsProgress>& m) {
        using Bar = RoomStarsProgress;
        // Cast to the registered class as for `fillImage` above. The casts also spell out the
        // value types, so changing a member to an unrelated type stops compiling here and does not
        // go unnoticed. The authored names are shorter than the members: `itemsRoot` fills
        // _progressItemsRoot.
        m.Field("itemsRoot", static_cast<Platform::ObjectRef<Platform::RectTransform> Bar::*>(&Bar::_progressItemsRoot))
            .Field("itemTemplate", static_cast<Platform::ObjectRef<Wendax::UI::StarsProgressItem> Bar::*>(&Bar::_progressItemTemplate))
            .Field("itemsCount", static_cast<std::int32_t Bar::*>(&Bar::_itemsCount));
    });
    ComponentTypes::Register<HouseRoom_TaskProgress>("HouseRoom_TaskProgress", [](ReadOnlyMembers<HouseRoom_TaskProgress>& m) {
        // The progress panels reuse names without sharing a helper: `percentage` is listed here
        // and for the furniture panel, `fill` here and for the decoration panel. They are separate
        // members, so a new field or a renamed string in one panel leaves the others as they were.
        m.Field("trashIcon", &HouseRoom_TaskProgress::trashIcon)
            .Field("trashTitle", &HouseRoom_TaskProgress::trashTitle)
            .Field("stainIcon", &HouseRoom_TaskProgress::stainIcon)
            .Field("stainTitle", &HouseRoom_TaskProgress::stainTitle)
            .Field("fill", &HouseRoom_TaskProgress::fill)
            .Field("percentage", &HouseRoom_TaskProgress::percentage);
    });
    ComponentTypes::Register<HouseRoom_FurnitureProgress>("HouseRoom_FurnitureProgress", [](ReadOnlyMembers<HouseRoom_FurnitureProgress>& m) {
        m.Field("finishBackground", &HouseRoom_FurnitureProgress::finishBackground)
            .Field("roomIcon", &HouseRoom_FurnitureProgress::roomIcon)
            .Field("percentage", &HouseRoom_FurnitureProgress::percentage)
            .Field("bar", &HouseRoom_FurnitureProgress::bar)
            .Field("fullWidth", &HouseRoom_FurnitureProgress::fullWidth);
    });
    ComponentTypes::Register<HouseRoom_DecorationProgress>("HouseRoom_DecorationProgress", [](ReadOnlyMembers<HouseRoom_DecorationProgress>& m) {
        m.Field("fill", &HouseRoom_DecorationProgress::fill)
            .Field("checkMark", &HouseRoom_DecorationProgress::checkMark)
            .Field("extraFill", &HouseRoom_DecorationProgress::extraFill)
            .Field("extraCheckMark", &HouseRoom_DecorationProgress::extraCheckMark);
    });
    ComponentTypes::Register<HouseRoomProgress>("HouseRoomProgress", [](ReadOnlyMembers<HouseRoomProgress>& m) {
        // Gathers the pieces of a room's progress display: one member for each of the three panels
        // registered just above, and a timer. The panels' own images and texts are not repeated
        // here, so a change to a panel's content belongs in that panel's registration.
        m.Field("taskProgress", &HouseRoomProgress::taskProgress)
            .Field("furnitureProgress", &HouseRoomProgress::furnitureProgress)
            .Field("decorationProgress", &HouseRoomProgress::decorationProgress)
            .Field("liveopsTimer", &HouseRoomProgress::liveopsTimer);
    });
    ComponentTypes::Register<DecorationControls>("DecorationControls", [](ReadOnlyMembers<DecorationControls>& m) {
        m.Field("decorationsButton", &DecorationControls::decorationsButton)
            .Field("addDecorButton", &DecorationControls::addDecorButton)
            .Field("finishRoomButton", &DecorationControls::finishRoomButton)
            .Field("padding", &DecorationControls::padding)
            .Field("goodJob", &DecorationControls::goodJob);
    });
    ComponentTypes::Register<MoveFurnitureControls>("MoveFurnitureControls", [](ReadOnlyMembers<MoveFurnitureControls>& m) {
        m.Field("leftButton", &MoveFurnitureControls::leftButton)
            .Field("rightButton", &MoveFurnitureControls::rightButton)
            .Field("closeButton", &MoveFurnitureControls::closeButton)
            .Field("doneButton", &MoveFurnitureControls::doneButton);
    });
    ComponentTypes::Register<InvalidStuffBadge>("InvalidStuffBadge", [](ReadOnlyMembers<InvalidStuffBadge>& m) {
        m.Field("image", &InvalidStuffBadge::image).Field("text", &InvalidStuffBadge::text).Field("tapDetector", &InvalidStuffBadge::tapDetector);
    });
    ComponentTypes::Register<RenovationStageBudgetUI>("RenovationStageBudgetUI", [](ReadOnlyMembers<RenovationStageBudgetUI>& m) {
        using B = RenovationStageBudgetUI;
        // `B` is an alias local to this lambda and keeps the long list readable; other
        // registrations cannot see it. The three colours at the end are authored values, so a
        // change of look can be made in the data without touching the code.
        m.Field("screenRoot", &B::screenRoot)
            .Field("shade", &B::shade)
            .Field("hideHelpButton", &B::hideHelpButton)
            .Field("currencyIcon", &B::currencyIcon)
            .Field("rewardAmountText", &B::rewardAmountText)
            .Field("budgetContainer", &B::budgetContainer)
            .Field("budgetAmountText", &B::budgetAmountText)
            .Field("currentBudgetCounter", &B::currentBudgetCounter)
            .Field("currentBudgetText", &B::currentBudgetText)
            .Field("descriptionContainer", &B::descriptionContainer)
            .Field("purchaseContainer", &B::purchaseContainer)
            .Field("tapToContinueContainer", &B::tapToContinueContainer)
            .Field("descriptionButton", &B::descriptionButton)
            .Field("defaultColor", &B::defaultColor)
            .Field("mixedColor", &B::mixedColor)
            .Field("notEnoughColor", &B::notEnoughColor);
    });
    ComponentTypes::Register<MissionViews>("MissionViews");
    ComponentTypes::Register<MissionTaskView>("MissionTaskView", [](ReadOnlyMembers<MissionTaskView>& m) { m.Field("icon", &MissionTaskView::icon); });
    ComponentTypes::Register<MissionSortingFullView>("MissionSortingFullView", [](ReadOnlyMembers<MissionSortingFullView>& m) { DescribeCard(m); });
    ComponentTypes::Register<MissionDefaultFullView>("MissionDefaultFullView", [](ReadOnlyMembers<MissionDefaultFullView>& m) {
        // The helper comes first and supplies the buttons, root and texts of the card frame. What
        // follows is what the sorting card does without, among it the budget container and the
        // root and template for the task rows. `shortDescription` is listed next to the frame's
        // `description` and does not replace it.
        DescribeCard(m);
        m.Field("icon", &MissionDefaultFullView::icon)
            .Field("title", &MissionDefaultFullView::title)
            .Field("shortDescription", &MissionDefaultFullView::shortDescription)
            .Field("budgetContainer", &MissionDefaultFullView::budgetContainer)
            .Field("tasksRoot", &MissionDefaultFullView::tasksRoot)
            .Field("taskTemplate", &MissionDefaultFullView::taskTemplate);
    });
    ComponentTypes::Register<RenovationTaskItemsListUI>("RenovationTaskItemsListUI", [](ReadOnlyMembers<RenovationTaskItemsListUI>& m) {
        m.Field("scrollView", &RenovationTaskItemsListUI::scrollView)
            .Field("grid", &RenovationTaskItemsListUI::grid)
            .Field("cellTemplate", &RenovationTaskItemsListUI::cellTemplate);
    });
    ComponentTypes::Register<RenovationTaskGridItemUI>("RenovationTaskGridItemUI", [](ReadOnlyMembers<RenovationTaskGridItemUI>& m) {
        m.Field("roundedBackground", &RenovationTaskGridItemUI::roundedBackground)
            .Field("iconRect", &RenovationTaskGridItemUI::iconRect)
            .Field("completedIcon", &RenovationTaskGridItemUI::completedIcon)
            .Field("normalColor", &RenovationTaskGridItemUI::normalColor)
            .Field("completedColor", &RenovationTaskGridItemUI::completedColor);
    });
    ComponentTypes::Register<TrashBox>("TrashBox");
    // `BoxIndex` is listed separately for this box and for DecorationBox below, while TrashBox
    // above reads no values. The two fields are set independently, and nothing in these
    // registrations compares the indices.
    ComponentTypes::Register<UnpackingBox>("UnpackingBox", [](ReadOnlyMembers<UnpackingBox>& m) { m.Field("BoxIndex", &UnpackingBox::BoxIndex); });
    ComponentTypes::Register<DecorationBox>("DecorationBox", [](ReadOnlyMembers<DecorationBox>& m) {
        m.Field("BoxIndex", &DecorationBox::BoxIndex).Field("DecorSlotsCount", &DecorationBox::DecorSlotsCount);
    });
    ComponentTypes::Register<RemovableStain>("RemovableStain", [](ReadOnlyMembers<RemovableStain>& m) { m.Field("Orientation", &RemovableStain::Orientation); });
    ComponentTypes::Register<RecycleFurniture>("RecycleFurniture", [](ReadOnlyMembers<RecycleFurniture>& m) {
        // AnimatedRecycleFurniture below repeats `Resource` and `_enableOccupyShelfs` but has no
        // entry for `FreeGemReward`. A setting that should work for both kinds of old furniture
        // has to be listed in both lambdas.
        m.Field("Resource", &RecycleFurniture::Resource)
            .Field("FreeGemReward", &RecycleFurniture::FreeGemReward)
            .Field("_enableOccupyShelfs", &RecycleFurniture::_enableOccupyShelfs);
    });
    ComponentTypes::Register<AnimatedRecycleFurniture>("AnimatedRecycleFurniture", [](ReadOnlyMembers<AnimatedRecycleFurniture>& m) {
        m.Field("Resource", &AnimatedRecycleFurniture::Resource)
            .Field("_animationSpeed", &AnimatedRecycleFurniture::_animationSpeed)
            .Field("_enableOccupyShelfs", &AnimatedRecycleFurniture::_enableOccupyShelfs)
            .Property<std::vector<BreakStepEntry>>("_steps", nullptr, [](AnimatedRecycleFurniture& piece, std::vector<BreakStepEntry> steps) {
                // A set replaces the earlier steps. Without the clear, setting two steps on a
                // piece that already had three would leave five, and the breaking sequence would
                // run through the old ones first.
                piece._steps.clear();
                // The values go in by position as clip, shelf, collider and part, which must be
                // the member order of the furniture's own step type. The steps keep the authored
                // order. The clip handle is moved since the entry is done with, and the references
                // are copied.
                for (auto& step : steps) piece._steps.push_back({std::move(step.Animation), step.Shelf, step.DisableCollider, step.BrokenPart});
            });
    });
    ComponentTypes::Register<DirtyWindow>("DirtyWindow");
    ComponentTypes::Register<DirtyWindowTile>("DirtyWindowTile", [](ReadOnlyMembers<DirtyWindowTile>& m) { m.Field("_wallShelf", &DirtyWindowTile::_wallShelf); });
    ComponentTypes::Register<DirtyWindowTexture>("DirtyWindowTexture", [](ReadOnlyMembers<DirtyWindowTexture>& m) {
        // The sizes, paddings and margins are stored as they are authored, and nothing is worked
        // out from them here. The `tiles` list carries its own corner coordinates, so changing
        // `tileWidth` in the data does not move any corner in that list.
        m.Field("tileWidth", &DirtyWindowTexture::tileWidth)
            .Field("tileHeight", &DirtyWindowTexture::tileHeight)
            .Field("paddingX", &DirtyWindowTexture::paddingX)
            .Field("paddingY", &DirtyWindowTexture::paddingY)
            .Field("marginX", &DirtyWindowTexture::marginX)
            .Field("marginY", &DirtyWindowTexture::marginY)
            .Property<std::vector<DirtTileEntry>>("tiles", nullptr, [](DirtyWindowTexture& sheet, std::vector<DirtTileEntry> tiles) {
                // The authored tiles replace whatever the sheet held before, so a tile's index in
                // the sheet equals its index in the data. Appending would shift those indices.
                sheet.tiles.clear();
                // Lower-left goes first and upper-right second, by position. With texture
                // coordinates from 0 to 1, an entry with corners (0, 0) and (0.5, 0.5) becomes the
                // lower-left quarter of the sheet.
                for (const auto& tile : tiles) sheet.tiles.push_back({tile.uvBL, tile.uvTR});
            });
    });
    // This call and the next register shaders and not component types. They sit in this group so
    // that whoever registers the renovation types gets the shaders of both brushes as well, with
    // no second call to remember.
    CleanBrush::RegisterShader();
    WallBrushTile::RegisterShaders();
    ComponentTypes::Register<WallBrushTile>("WallBrushTile");
    // Of the three boxes listed together here, PaintBox is the one with authored values: two
    // colours and the highest and lowest paint level. WallpaperBox and FloorBox are registered by
    // name alone.
    ComponentTypes::Register<PaintBox>("PaintBox", [](ReadOnlyMembers<PaintBox>& m) {
        m.Field("_boxColor", &PaintBox::_boxColor)
            .Field("_paintColor", &PaintBox::_paintColor)
            .Field("_maxBoxPaintLevel", &PaintBox::_maxBoxPaintLevel)
            .Field("_minBoxPaintLevel", &PaintBox::_minBoxPaintLevel);
    });
    ComponentTypes::Register<WallpaperBox>("WallpaperBox");
    ComponentTypes::Register<FloorBox>("FloorBox");
    ComponentTypes::Register<RedecorWall>("RedecorWall", [](ReadOnlyMembers<RedecorWall>& m) {
        DescribePinObject(m);
        // `TilesCount` goes through RedecorWall's getter and setter, so the class can react when
        // the count is set from the data. `CategoryType` is written directly into `_categoryType`.
        m.Property<std::int32_t>("TilesCount", &RedecorWall::TilesCount, &RedecorWall::SetTilesCount)
            .Field("CategoryType", &RedecorWall::_categoryType);
    });
    ComponentTypes::Register<RedecorFloor>("RedecorFloor", [](ReadOnlyMembers<RedecorFloor>& m) {
        // Repeats what the wall reads and adds `KeepPredefinedFloor`. A setting for both surfaces
        // has to go into both lambdas; DescribePinObject is the right place just when
        // RenovationPlaceholder has that member too.
        DescribePinObject(m);
        m.Property<std::int32_t>("TilesCount", &RedecorFloor::TilesCount, &RedecorFloor::SetTilesCount)
            .Field("CategoryType", &RedecorFloor::_categoryType)
            .Field("KeepPredefinedFloor", &RedecorFloor::KeepPredefinedFloor);
    });
    ComponentTypes::Register<FloorTile>("FloorTile");
    ComponentTypes::Register<RenovationPlaceholder>("RenovationPlaceholder", [](ReadOnlyMembers<RenovationPlaceholder>& m) {
        DescribePinObject(m);
        // A furniture slot has no `TilesCount`, unlike walls and floors, but it uses the same
        // authored name `CategoryType` for its `_categoryType`. Beside the variants read by the
        // helper it can name one predefined object by its guid, and these are two separate values
        // in the data.
        m.Field("NeedToSell", &RenovationPlaceholder::NeedToSell)
            .Field("AllowSell", &RenovationPlaceholder::AllowSell)
            .Field("PredefinedObjectGuid", &RenovationPlaceholder::PredefinedObjectGuid)
            .Field("ShowFromBox", &RenovationPlaceholder::ShowFromBox)
            .Field("WindowSize", &RenovationPlaceholder::WindowSize)
            .Field("CategoryType", &RenovationPlaceholder::_categoryType);
    });
    // This type and the next three are registered without a field list, so no authored values are
    // bound to them here. A setting added to one of these classes stays at its default until a
    // lambda is added that lists it.
    ComponentTypes::Register<ConnectedPlaceholders>("ConnectedPlaceholders");
    ComponentTypes::Register<CompoundPlaceholder>("CompoundPlaceholder");
    ComponentTypes::Register<SequencePlaceholders>("SequencePlaceholders");
    ComponentTypes::Register<RandomVersion>("RandomVersion");
    ComponentTypes::Register<RecyclePlaceholder>("RecyclePlaceholder",
                                                 [](ReadOnlyMembers<RecyclePlaceholder>& m) { m.Field("_forbiddenPrefixes", &RecyclePlaceholder::_forbiddenPrefixes); });
}

}  // namespace

// Enough by itself when the platform, UI kit, level and catalogue types are registered elsewhere.
// The four groups do not use one another's results, so a new component can go into whichever one
// suits it.
void Register() {
    RegisterShelves();
    RegisterFurniture();
    RegisterItems();
    RegisterRenovation();
}

// The single call for a caller that has registered nothing yet. Components here refer to types
// such as GameObject, Collider and Image, so scenes that use them need the other layers registered
// as well. Since this already ends with Register, calling both would run this layer's
// registrations twice.
void RegisterWithLowerLayers() {
    Platform::RenderSceneTypes::Register();
    Platform::PhysicsSceneTypes::Register();
    Platform::AudioSceneTypes::Register();
    Platform::AnimationSceneTypes::Register();
    Platform::UiSceneTypes::Register();
    Wendax::UI::KitSceneTypes::Register();
    LevelSceneTypes::Register();
    CatalogueSceneTypes::Register();
    // Without a qualifier this is the Register defined just above, in this namespace. The calls
    // before it are qualified because the other layers use the same function name.
    Register();
}

}  // namespace Game::GameplaySceneTypes
