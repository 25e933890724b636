#pragma once
// The house-unpacking generator, in its least form: its task step switches nothing off. The
// stored decoration boxes of a house room come with its own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

class Generator_HouseUnpacking : public RenovationGenerator {
protected:
    /// Its task step switches nothing off; the stored decoration boxes come with its own work.
    void Generate() override {}
};

}  // namespace Game
