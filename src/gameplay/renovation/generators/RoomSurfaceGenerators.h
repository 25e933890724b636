#pragma once
// The wall, floor and stain generators, in their least form: each settles from the level's task
// flags whether its objects take part. The trash skins, torn wallpaper and generated stains come
// with these generators' own work.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

/// The stage's first wall is editable with a paint or wallpaper task.
class Generator_Walls : public RenovationGenerator {
protected:
    void Generate() override;
};

/// The stage's first floor is editable with the Floor task.
class Generator_Floor : public RenovationGenerator {
protected:
    void Generate() override;
};

/// Without the Stains task every stain of the stage is switched off.
class Generator_Stains : public RenovationGenerator {
protected:
    void Generate() override;
};

}  // namespace Game
