#pragma once
// The wall generator, in its least form: the stage's first wall is editable with a paint or
// wallpaper task. The trash skin and torn wallpaper come with its own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// The stage's first wall is editable with a paint or wallpaper task.
class Generator_Walls : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
