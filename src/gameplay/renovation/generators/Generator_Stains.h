#pragma once
// The stain generator: without the Stains task the room shows no stain; a stage with stains of its
// own keeps them; otherwise the stage's first wall and floor get stains of the recycle library
// ("Stain_Wall" / "Stain_Floor" objects) on free tiles, drawn on a fresh record and recreated from
// it afterwards.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

class RedecorMaterial;
class StainData;

class Generator_Stains : public RenovationGenerator {
public:
    using Grid = std::vector<std::vector<RedecorMaterial*>>;
    /// World size of one wall or floor tile.
    static constexpr float TileSize = 2.0f;

    /// Every place a stain of `size` (columns × rows) fits on free tiles: (column, lowest row)
    /// with its tiles column by column. A top stain lies in the top rows of its columns, a bottom
    /// one starts in the lowest `size.second` rows.
    std::vector<std::vector<RedecorMaterial*>> FindAllPossiblePlacesForStain(const Grid& grid, std::pair<int, int> size, bool top,
                                                                             bool bottom) const;
    /// A random place of FindAllPossiblePlacesForStain, its tiles then used; empty for none.
    std::vector<RedecorMaterial*> FindTilesForStain(const Grid& grid, std::pair<int, int> size, bool top, bool bottom);
    /// Tiles left out of completion and tiles already stained.
    std::set<const RedecorMaterial*>& UsedTiles() { return _usedTiles; }

protected:
    void Generate() override;

private:
    struct Surface {
        const Grid* grid = nullptr;
        std::int32_t key = 0;
        const char* tag = nullptr;
        std::int32_t count = 0;
        bool wall = false;
    };
    void AddStains(const Surface& surface);
    /// Parents the stain to the stage, places it by orientation and sets the orientation.
    void AddStain(RemovableStain& stain, Platform::Vector3 pos, StainOrientation orientation);
    void Replay(const std::vector<StainData>& stains);

    std::set<const RedecorMaterial*> _usedTiles;
};

}  // namespace Game
