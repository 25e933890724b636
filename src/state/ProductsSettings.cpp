#include "state/ProductsSettings.h"

namespace Game {

void ProductsSettings::Describe(Platform::Members<ProductsSettings>&) {}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ProductsSettings);
