#pragma once
// The settings hub's block "_productsSettings": the store products. It declares no member yet, so
// it keeps its whole document, and remote configuration joins into it (see OpenRecord).
#include "state/OpenRecord.h"

namespace Game {

class ProductsSettings : public OpenRecord<ProductsSettings> {
public:
    static void Describe(Platform::Members<ProductsSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ProductsSettings);
