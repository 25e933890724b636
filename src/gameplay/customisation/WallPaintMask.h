#pragma once
// Where a wall's tiles lie in the one paint mask every paint overlay shares: a 1024 x 1024 texture
// of 20 x 20 cells of 0.05 in texture coordinates. The first 20 wall columns take mask rows from 0,
// the next 20 the band from mask row 8; a wall beyond 40 columns or 8 rows, which would share
// cells, gets bands as high as its rows instead. Also the brush's geometry: the stamps of a finger
// move and which neighbouring tiles a touch reaches.
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"

namespace Game {

/// Plain value; main thread.
class WallPaintMask {
public:
    static constexpr std::int32_t TextureSize = 1024;
    static constexpr std::int32_t CellsPerSide = 20;
    static constexpr float CellSize = 0.05f;
    static constexpr std::int32_t MaxWallColumnsPerRow = 20;
    /// The band height of the standard layout: the second band starts at mask row 8.
    static constexpr std::int32_t StandardBandHeight = 8;
    /// Erased around a stamp, in texture coordinates (two fifths of a cell).
    static constexpr float EraseRadius = 0.02f;
    /// A move longer than this (in mask coordinates) is not filled in.
    static constexpr float MaxFilledMove = 0.5f;
    /// The stamp spacing used when the settings give none above 0.
    static constexpr float DefaultBrushDensity = 0.01f;

    /// One tile's cell.
    struct Cell {
        std::int32_t column = 0;
        std::int32_t row = 0;
        std::int32_t band = 0;

        Platform::Vector2 BottomLeft() const { return {static_cast<float>(column) * CellSize, static_cast<float>(row) * CellSize}; }
        Platform::Vector2 TopRight() const { return {static_cast<float>(column + 1) * CellSize, static_cast<float>(row + 1) * CellSize}; }
        /// The texture coordinate of a point of the overlay (a unit quad, −0.5 to 0.5) at local (x, y).
        Platform::Vector2 TextureCoordinate(Platform::Vector2 local) const;
        /// The same point in the mask's coordinates, −1 to 1.
        Platform::Vector2 MaskPosition(Platform::Vector2 local) const { return ToMask(TextureCoordinate(local)); }
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    /// The layout of a wall of `columnCount` columns (spacers counted) and at most `rowCount` rows.
    static WallPaintMask ForWall(std::int32_t columnCount, std::int32_t rowCount);
    std::int32_t BandHeight() const { return _bandHeight; }
    /// The cell of wall column `wallColumn`, row `row`.
    Cell CellOf(std::int32_t wallColumn, std::int32_t row) const;

    static Platform::Vector2 ToMask(Platform::Vector2 textureCoordinate) { return {textureCoordinate.x * 2 - 1, textureCoordinate.y * 2 - 1}; }
    static Platform::Vector2 ToTexture(Platform::Vector2 maskPosition) { return {(maskPosition.x + 1) * 0.5f, (maskPosition.y + 1) * 0.5f}; }

    /// The stamps of a move from `last` to `to` (mask coordinates): none when shorter than
    /// `density`; else the end stamp, then, unless longer than MaxFilledMove, n = len / density
    /// (nearest, halves to even) stamps at i / (n + 1) of the way. A density of 0 or less is
    /// DefaultBrushDensity.
    static std::vector<Platform::Vector2> MoveStamps(Platform::Vector2 last, Platform::Vector2 to, float density);
    /// A touch at local (x, y) of `touched` reaches `other`: another cell of the same band whose
    /// column and row lie within one, the lower one only at x (y) ≤ −0.25, the upper at ≥ 0.25.
    static bool Reaches(const Cell& touched, Platform::Vector2 local, const Cell& other);

private:
    std::int32_t _bandHeight = StandardBandHeight;
};

}  // namespace Game
