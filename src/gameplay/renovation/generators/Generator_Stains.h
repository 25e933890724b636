#pragma once
// The stain generator, in its least form: without the Stains task the room shows no stain. The
// generated wall and floor stains come with its own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// Without the Stains task every stain of the stage is switched off.
class Generator_Stains : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
