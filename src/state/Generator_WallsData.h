#pragma once
// What the wall generator decided for one wall.
#include <optional>
#include <string>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/WallpaperData.h"

namespace Game {

/// All members null until the generator sets them.
struct Generator_WallsData {
    std::optional<std::string> TrashWalls;
    std::optional<std::string> TrashWallpaperSkin;
    std::optional<std::vector<WallpaperData>> TrashWallpapers;

    static void Describe(Platform::Members<Generator_WallsData>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::Generator_WallsData);
