#include "state/ResourcesSettings.h"

namespace Game {

void ResourcesSettings::Describe(Platform::Members<ResourcesSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ResourcesSettings);
