#include "state/WallpaperData.h"

namespace Game {

void WallpaperData::Describe(Platform::Members<WallpaperData>& m) { m.Base<PositionedGuidData>(); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::WallpaperData);
