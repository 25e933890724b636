#pragma once
// The hidden-item generator, in its least form: without the HiddenStuff task the room shows no
// hidden-item box. Setting the boxes up comes with its own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// Without the HiddenStuff task every hidden-item box of the stage is switched off.
class Generator_HiddenStuff : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
