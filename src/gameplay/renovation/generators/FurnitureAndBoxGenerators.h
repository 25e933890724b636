#pragma once
// The furniture-sale, box and hidden-item generators, in their least form: the furniture pins are
// editable with the Furniture task and hidden-item boxes take part only with the HiddenStuff task.
// The sale choice, the unpacking and decoration boxes and the hidden items come with these
// generators' own work; the unpacking boxes reach their generator through the stage.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

class Generator_Furniture : public RenovationGenerator {
protected:
    void Generate() override;
};

class Generator_Unpacking : public RenovationGenerator {
protected:
    /// Its task step switches nothing off; the generated boxes come with its own work.
    void Generate() override {}
};

class Generator_HouseUnpacking : public RenovationGenerator {
protected:
    /// Its task step switches nothing off; the stored decoration boxes come with its own work.
    void Generate() override {}
};

class Generator_HiddenStuff : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
