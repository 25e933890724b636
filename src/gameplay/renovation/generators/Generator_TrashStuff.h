#pragma once
// The trash-items generator, in its least form: without the Trash task, or in a house room
// already finished, the room shows no trash box. Spreading trash items over the shelves and into
// the boxes comes with its own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// Trash items on the shelves, assigned to the trash boxes. A house room already finished counts
/// as a room without the Trash task.
class Generator_TrashStuff : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
