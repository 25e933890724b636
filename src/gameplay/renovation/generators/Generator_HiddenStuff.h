#pragma once
// The hidden-item generator: the hidden-object boxes authored in the scene take their items, or,
// without the HiddenStuff task, the room shows none. Nothing is drawn or stored.
#include <vector>

#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

class GridShelf;

/// With the HiddenStuff task each hidden-item box takes its items, the furniture its cells and the
/// input shows invalid items; without it every hidden-item box is switched off.
class Generator_HiddenStuff : public RenovationGenerator {
public:
    /// Dormant: the boxes are authored, so nothing is made.
    void GenerateBoxAndStuff() {}
    /// Dormant: the active grid shelves under the stage.
    std::vector<GridShelf*> GetPossibleShelfsForTrashStuff() const;

protected:
    void Generate() override;
};

}  // namespace Game
