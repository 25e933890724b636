#pragma once
// The old-furniture generator, in its least form: without the Trash task the room shows no
// recycle placeholder and no old furniture. Filling the placeholders with old furniture, dirty
// windows and curtains comes with its own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// Old furniture, dirty windows and curtains in the room's recycle placeholders.
class Generator_TrashFurniture : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
