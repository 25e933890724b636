#pragma once
// The floor generator, in its least form: the stage's first floor is editable with the Floor
// task. The starting floor skin comes with its own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// The stage's first floor is editable with the Floor task.
class Generator_Floor : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
