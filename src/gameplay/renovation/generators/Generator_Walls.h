#pragma once
// The wall generator: the stage's first wall gets a worn starting skin from the recycle library
// and, by chance, torn wallpaper pieces at the bottom of its tall columns, drawn on a fresh record
// and replayed from it afterwards. The wall is editable with a paint or wallpaper task.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/renovation/generators/RenovationGenerator.h"

namespace Game {

struct Generator_WallsData;

class Generator_Walls : public RenovationGenerator {
public:
    /// Columns this tall or taller may lose a wallpaper piece at the bottom.
    static constexpr std::size_t MinWallpaperColumnTiles = 6;
    /// How far a piece lies in front of its tile.
    static constexpr float WallpaperOffset = 0.01f;

    /// The bottom tile of each column of at least MinWallpaperColumnTiles tiles, none of them
    /// left out of the wall's completion.
    static std::vector<RedecorMaterial*> GetPossibleWallpaperTiles(const std::vector<RedecorWall::Column>& columns);
    /// possible × percent / 100 in single precision, rounded half to even.
    static std::int32_t WallpaperPiecesCount(std::size_t possibleTiles, std::int32_t percent);
    /// The expected piece count of the wall with the settings' area range (half to even).
    static float GetAverageGeneratedWallpapersCount(RedecorWall& wall);

protected:
    void Generate() override;

private:
    void AddTrashWallpapers(const std::vector<RedecorWall::Column>& columns, Generator_WallsData& data);
};

}  // namespace Game
