#pragma once
// The trash generators, in their least form: without the Trash task the room shows no recycle
// placeholder, old furniture or trash box. Filling the placeholders and the boxes comes with these
// generators' own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// Old furniture, dirty windows and curtains in the room's recycle placeholders.
class Generator_TrashFurniture : public RenovationGenerator {
protected:
    void Generate() override;
};

/// Trash items on the shelves, assigned to the trash boxes. A house room already finished counts
/// as a room without the Trash task.
class Generator_TrashStuff : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
