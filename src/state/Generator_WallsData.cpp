/*
 * Maps the wall generator's three optional results to saved elements of the same names; each can
 * be null without the others.
 */
#include "state/Generator_WallsData.h"

#include "platform/data/Members.h"

namespace Game {

void Generator_WallsData::Describe(Platform::Members<Generator_WallsData>& m) {
    m.Field("TrashWalls", &Generator_WallsData::TrashWalls)
        .Field("TrashWallpaperSkin", &Generator_WallsData::TrashWallpaperSkin)
        .Field("TrashWallpapers", &Generator_WallsData::TrashWallpapers);
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::Generator_WallsData);
