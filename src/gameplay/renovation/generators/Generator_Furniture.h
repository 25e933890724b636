#pragma once
// The furniture generator, in its least form: the furniture pins are editable with the Furniture
// task. The sale choice and the dirty windows' hidden window pins come with its own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// Draws on every load, recording nothing.
class Generator_Furniture : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
