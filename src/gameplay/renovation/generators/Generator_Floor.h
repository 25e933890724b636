#pragma once
// The floor generator: with the Floor task the stage's first floor gets a worn starting skin from
// the recycle library (unless it keeps its authored one), drawn on a fresh record and replayed from
// it; the floor is editable with the Floor task.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

class Generator_Floor : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
