#pragma once
// The unpacking generator, in its least form: its task step switches nothing off. The unpacking
// boxes it makes and fills, which reach it through the stage, come with its own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

class Generator_Unpacking : public RenovationGenerator {
protected:
    /// Its task step switches nothing off; the generated boxes come with its own work.
    void Generate() override {}
};

}  // namespace Game
