#pragma once
// What scene documents name of the gameplay library: the shelves, furniture, doors and items of a
// room. Enumerations are stored as their numbers.
namespace Game::GameplaySceneTypes {

/// Registers, for scene documents (main thread; again after a process reset); every place has
/// "AllowTags", every cell-based shelf also "RespectVisibilty" and "LockedWhileDoorIsClosed":
///   GridShelf        "StackableMeshes" (mesh names), "StackableIDs", "ShelfOrientation",
///                    "StuffOrientation", "SideOrientation", "MaxHeight", "Quality_SameMesh",
///                    "Quality_SamePrefix", "DoNotCountForStuffGeneration", "ManuallyVerified",
///                    "CantBeOccupied"
///   PointShelf       "StuffTag", "ForOrientation", "ForSideOrientation", "PlaceOnTop",
///                    "CheckOverlaps", "MaximumStuffSize"
///   LineShelf        "SideOrientation", "cellLength"
///   ShelfArea, ShelfHole, TrashShelf, SkipMarker, SkipForBounds
///   Furniture        "_occupyShelf", "_occupyWallShelf", "_occupyUsingSelfCollider"
///   StaticFurniture  "Orientation"
///   Door             "closePosition", "closeRotation", "closeScale", "openPosition",
///                    "openRotation", "openScale", "_autoAddLockDoors", "_currentState"
///   Stuff            "_tier", "_bundleID", "_useTag", "UseColliderForVisibleBounds", "NoRotation", "ForWall",
///                    "AllowSideRotation", "AllowPhysics", "Quality_AllowFloor", "Quality_OnlyFloor",
///                    "Quality_AllowDoorShelf", "Quality_AllowDrawerShelf", "Quality_OnlyDrawer",
///                    "Quality_OnlyLineShelf", "_tags", "_stackableId", "_guid", "PremiumStuff",
///                    "Box", "PackBox", "HiddenBox", "SearchShelfRaycastOffsetsHorizontalView",
///                    "SearchShelfRaycastOffsetsVerticalView", "UseFingerOffset", "UseBounce",
///                    "EmulateBottomPivot", "_defaultRotation", "AlwaysCanBeDragged", "DisableDrag",
///                    "DraggedWithRootStuff" (its ways to stand are measured from its views)
///   StuffTargetPlaces "shelves", "forbiddenShelves", "_qualitySameMeshStack",
///                    "_qualitySameMaterialStack", "_pair", "_group"
///   StuffView        "UseColliderForVisibleBounds", "IsYellowOutline"
///   HangableStuff    "HangerOffset"
///   PhysicsStuff, Box, PackBox, RenovationStage
///   HiddenStuffBox   "_insideMaxY", "_insideMinY", "openInside", "covers", "coversOpenRotation",
///                    "HiddenStuffContainer", "OtherStuffContainer"
///   AnimatedRecycleFurniture "Resource", "_animationSpeed", "_enableOccupyShelfs", "_steps":
///                    [{"Animation": clip, "Shelf": grid shelf, "DisableCollider": collider}, ...]
///   RedecorModel     the catalogue item's "_tier", "_bundleID", "_useTag", "_price",
///                    "_firstUseForAd", "_categoryName", "_categoryType", "_guid", "NoRotation",
///                    "_tags", "_connectedGuids"; "verticalAlignment", "horizontalAlignment",
///                    "_defaultRotation", "_defaultScale", "EnableTapAndHold"
///   RedecorMaterial  the catalogue item's, "TileColumn", "TileRow"; RedecorSprite the item's
///   RedecorCategorySettings "CaterogyType", "ShowInCatalog", "IsObjectShadowAvailable"
///   RedecorSubcategoriesSettings "_subcategories"
///   RandomVersion, RecyclePlaceholder "_forbiddenPrefixes"
///   RemovableStain   "Orientation"; FloorPlaceholder "DoNotCountForCompletion"; FloorTile
///   RecycleFurniture "Resource", "FreeGemReward", "_enableOccupyShelfs"
///   DirtyWindow; DirtyWindowTile "_wallShelf" (a grid shelf); DirtyWindowTexture "tileWidth",
///                    "tileHeight", "paddingX", "paddingY", "marginX", "marginY", "tiles":
///                    [{"uvBL": [u, v], "uvTR": [u, v]}, ...]
/// and registers the shader programs the objects draw with (the dirty windows' brush).
void Register();

/// Register after every library's registration below it that a room document names: the
/// platform's kinds (render, physics, audio, animation, UI), the UI kit's and the level runtime's.
/// The composition root registers this way.
void RegisterWithLowerLayers();

}  // namespace Game::GameplaySceneTypes
