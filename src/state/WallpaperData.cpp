/*
 * Stores nothing beyond its base: Describe forwards to PositionedGuidData and adds no field.
 */
#include "state/WallpaperData.h"

#include "platform/data/Members.h"

namespace Game {

void WallpaperData::Describe(Platform::Members<WallpaperData>& m) { m.Base<PositionedGuidData>(); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::WallpaperData);
