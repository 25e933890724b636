#pragma once
// What scene documents name of the level runtime: the components of a level scene's own objects.
namespace Game::LevelSceneTypes {

/// Registers, for scene documents (main thread; again after a process reset):
///   Level                "CellSize", "_bgMusicPlaylist", "_bgMusicLoopCount", "AllowHouseEdit",
///                        "_copySaveToUserOffice"
///   EmptyStage           (no fields)
///   RoomBounds           (no fields; the box collider on its object gives the box)
///   RoomCamera           "distanceFromRoomCenter", "StaticCamera", "AdaptToFixWidth",
///                        "ExtraVisibleAreaWhileZoomInProgress", "DefaultExtraVisibleArea",
///                        "ExtraVisibleArea", "_realCamera" (a camera of the document)
///   UserInputController  "camera" (a camera of the document), "EnableTouchBlockers", "ShowSponge"
///   FXManager            (no fields; its pools are the objects below it)
///   LateClickHandler     "EnableLateClick" (a tap receiver for what listens to its late clicks)
void Register();

}  // namespace Game::LevelSceneTypes
