#pragma once
// The furniture generator: the furniture pins are editable with the Furniture task; in a sale
// level (Sell_Furniture without Trash) pins whose category has cheap pieces get one of them and a
// few are marked to sell; the window pins of sizes 2 and 4 give way to a dirty window.
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

class RedecorLibrary;

/// Draws on every load, recording nothing: the pins' own saves carry what was sold.
class Generator_Furniture : public RenovationGenerator {
public:
    /// The furniture library the cheap pieces come from (the game's unless set).
    RedecorLibrary* Library = nullptr;

protected:
    void Generate() override;
};

}  // namespace Game
